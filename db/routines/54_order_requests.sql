-- Deletion requests of orders. A branch files one; a manager grants or refuses it, and a granted request deletes
-- the order. The request outlives the order.

-- What keeps an order from being deleted: something the branch must undo first, or a record that another
-- department keeps of it. Null when nothing does.
create or replace function order_deletion_blocker(order_key integer) returns text
language sql stable as $$
    select case
        when exists (select from funFaturaOS V join cntFatura F on F.idFatura = V.idFatura
                     where V.idOS = order_key and not F.flExcluida) then 'parcelas lançadas'
        when exists (select from estMovimento where idOS = order_key) then 'itens baixados do estoque'
        when exists (select from funAcordoOS where idOS = order_key) then 'um acordo'
        when exists (select from funVenda where idOS = order_key) then 'uma venda'
        when exists (select from funAnaliseSinistro where idOS = order_key) then 'uma análise de sinistro'
        when exists (select from funAnaliseOS where idOS = order_key) then 'uma solicitação de análise'
    end
$$;

-- One pending request per order, and none while the order has live instalments or stock write-offs. The request
-- keeps the order's number.
create procedure SPIfunSolicitacao(inout "@idSolicitacao" integer default null, "@idOS" integer default null,
                                   "@dtSolicitacao" timestamp default null,
                                   "@idUsuarioSolicitacao" integer default null, "@dsMotivo" text default null,
                                   inout "@Retorno" integer default null)
language plpgsql as $$
declare
    code integer;
begin
    select cdOS into code from funOS where idOS = "@idOS" for no key update;
    if not found or nullif(btrim("@dsMotivo"), '') is null
       or exists (select from funSolicitacao where idOS = "@idOS" and dtAtendida is null)
       or exists (select from funFaturaOS V join cntFatura F on F.idFatura = V.idFatura
                  where V.idOS = "@idOS" and not F.flExcluida)
       or exists (select from estMovimento where idOS = "@idOS" and idTipoMovimento = 12) then
        "@Retorno" := -1;
        return;
    end if;
    insert into funSolicitacao (idOS, cdOS, dtSolicitacao, idUsuarioSolicitacao, dsMotivo)
    values ("@idOS", code, coalesce("@dtSolicitacao", getdate()), "@idUsuarioSolicitacao", btrim("@dsMotivo"))
    returning idSolicitacao into "@idSolicitacao";
    "@Retorno" := 1;
end $$;

-- Answers a pending request. Granting deletes the order with all that hangs on it: its own lists go by their
-- cascades, and its excluded instalments' links, collection notes, follow-up call, recorded ceremonials and wake
-- bookings here. Refused (-1): a request already answered, or an order that can no longer be deleted.
create procedure SP_Deleta_OS("@idOS" integer default null, "@idSolicitacao" integer default null,
                              "@idusuario" integer default null, "@nmLoginConectado" varchar default null,
                              "@flDeferido" boolean default false, "@dsJustificativa" text default null,
                              inout "@Retorno" integer default null)
language plpgsql as $$
declare
    request funSolicitacao;
begin
    select * into request from funSolicitacao
    where idSolicitacao = "@idSolicitacao" and idOS = "@idOS"
    for update;
    if not found or request.dtAtendida is not null then
        "@Retorno" := -1;
        return;
    end if;

    if coalesce("@flDeferido", false) then
        perform from funOS where idOS = "@idOS" for update;
        if not found or order_deletion_blocker("@idOS") is not null then
            "@Retorno" := -1;
            return;
        end if;
        delete from funFaturaOS where idOS = "@idOS";
        delete from funHistoricoCobrancaOS where idOS = "@idOS";
        delete from funPosOS where idOS = "@idOS";
        delete from cerCerimonial where idOS = "@idOS";
        delete from funAutoAtendimento where idSalaOS in (select idSalaOS from funSalaOS where idOS = "@idOS");
        delete from funSalaOS where idOS = "@idOS";
        delete from funOS where idOS = "@idOS";
    end if;

    update funSolicitacao
    set dtAtendida = getdate(), idUsuarioAtende = "@idusuario", idStatus = 2,
        dsAtendimento = case when "@flDeferido" then 'OS REMOVIDA' else "@dsJustificativa" end
    where idSolicitacao = "@idSolicitacao";
    "@Retorno" := 1;
end $$;
