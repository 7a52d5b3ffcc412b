-- The work done for a sale, its notes and files, the requests to delete it, and the recipients of the service
-- invoices of sales and orders.

call plain_procedures('funServicoPrestadoVenda');
call plain_insert('SPIfunObsDetalhamentoVenda', 'funObsDetalhamentoVenda');
call plain_delete('SPDfunObsDetalhamentoVenda', 'funObsDetalhamentoVenda');
call plain_insert('SPIfunArquivoVenda', 'funArquivoVenda');
call plain_delete('SPDfunArquivoVenda', 'funArquivoVenda');

-- A daily rate takes the place of the work that it pays for, as in an order: the row's executor earns nothing more
-- for it, and its mark says why.
create procedure SPUfunServicoPrestadoVendaValorComisao("@idServicoPrestadoVenda" integer default null,
                                                        inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funServicoPrestadoVenda
    set flComissaoZerada = true, vlComissaoExecutante = 0
    where idServicoPrestadoVenda = "@idServicoPrestadoVenda";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- What keeps a sale from being deleted: what the branch must undo first, or a record that another department keeps
-- of it. Null when nothing does.
create or replace function sale_deletion_blocker(sale_key integer) returns text
language sql stable as $$
    select case
        when exists (select from funComponenteVenda where idVenda = sale_key) then 'componentes lançados'
        when exists (select from funFaturaVenda V join cntFatura F on F.idFatura = V.idFatura
                     where V.idVenda = sale_key and not F.flExcluida) then 'parcelas lançadas'
        when exists (select from cerCerimonial where idVenda = sale_key) then 'um cerimonial registrado'
        when exists (select from funVendaOSCreditoFuturo where idVenda = sale_key) then 'o crédito usado por uma OS'
    end
$$;

-- One pending request per sale, and only while the sale is empty. The request keeps the sale's number.
create procedure SPIfunSolicitacaoVenda(inout "@idSolicitacaoVenda" integer default null,
                                        "@idVenda" integer default null, "@idUsuarioSolicitacao" integer default null,
                                        "@dsMotivo" text default null, "@dtSolicitacao" timestamp default null,
                                        "@idStatus" integer default null, "@idUsuarioAtende" integer default null,
                                        "@dtAtendida" timestamp default null, "@dsAtendimento" text default null,
                                        inout "@Retorno" integer default null)
language plpgsql as $$
declare
    code integer;
begin
    select cdVenda into code from funVenda where idVenda = "@idVenda" for no key update;
    if not found or nullif(btrim("@dsMotivo"), '') is null
       or exists (select from funSolicitacaoVenda where idVenda = "@idVenda" and dtAtendida is null)
       or sale_deletion_blocker("@idVenda") is not null then
        "@Retorno" := -1;
        return;
    end if;
    insert into funSolicitacaoVenda (idVenda, cdVenda, dtSolicitacao, idUsuarioSolicitacao, dsMotivo, idStatus)
    values ("@idVenda", code, coalesce("@dtSolicitacao", getdate()), "@idUsuarioSolicitacao",
            left(btrim("@dsMotivo"), 255), 1)
    returning idSolicitacaoVenda into "@idSolicitacaoVenda";
    "@Retorno" := 1;
end $$;

-- Answers a pending request. Granting deletes the sale with its services, notes, attachment rows, recipients and
-- history, which go by their cascades, and the links of its excluded instalments, whose invoices stay excluded.
-- Refused (-1): a request already answered, or a sale that has gained what keeps it (sale_deletion_blocker).
create procedure SP_Deleta_VendaComponente("@idVenda" integer default null,
                                           "@idSolicitacaoVenda" integer default null,
                                           "@idUsuario" integer default null,
                                           "@nmLoginConectado" varchar default null,
                                           "@flDeferido" boolean default false,
                                           "@dsJustificativa" text default null,
                                           inout "@Retorno" integer default null)
language plpgsql as $$
declare
    request funSolicitacaoVenda;
begin
    select * into request from funSolicitacaoVenda
    where idSolicitacaoVenda = "@idSolicitacaoVenda" and idVenda = "@idVenda"
    for update;
    if not found or request.dtAtendida is not null then
        "@Retorno" := -1;
        return;
    end if;

    if coalesce("@flDeferido", false) then
        perform from funVenda where idVenda = "@idVenda" for update;
        if not found or sale_deletion_blocker("@idVenda") is not null then
            "@Retorno" := -1;
            return;
        end if;
        delete from funFaturaVenda where idVenda = "@idVenda";
        delete from funVenda where idVenda = "@idVenda";
    end if;

    update funSolicitacaoVenda
    set dtAtendida = getdate(), idUsuarioAtende = "@idUsuario", idStatus = 2,
        dsAtendimento = case when "@flDeferido" then 'VENDA REMOVIDA' else left("@dsJustificativa", 255) end
    where idSolicitacaoVenda = "@idSolicitacaoVenda";
    "@Retorno" := 1;
end $$;

-- Corrects the recipient of a service invoice that has not been issued; an issued one stays as it was issued (-1).
create procedure SPUfisDestinatarioNFSe("@idDestinatarioNFSe" integer default null,
                                        "@idPessoaNFSe" integer default null,
                                        "@idLogradouroNFSe" integer default null,
                                        "@nnEnderecoNFSe" text default null, "@dsComplementoNFSe" text default null,
                                        "@dsPontoRefNFSe" text default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update fisDestinatarioNFSe
    set idPessoaNFSe = "@idPessoaNFSe", idLogradouroNFSe = optional_key("@idLogradouroNFSe"),
        nnEnderecoNFSe = left(nullif(btrim("@nnEnderecoNFSe"), ''), 10),
        dsComplementoNFSe = left(nullif(btrim("@dsComplementoNFSe"), ''), 100),
        dsPontoRefNFSe = left(nullif(btrim("@dsPontoRefNFSe"), ''), 100)
    where idDestinatarioNFSe = "@idDestinatarioNFSe" and not flEmitida;
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Marks the service invoice issued, by whom, or not issued.
create procedure SPUfisDestinatarioNFSe_Emitida("@idDestinatarioNFSe" integer default null,
                                                "@flEmitida" boolean default null,
                                                "@idUsuarioEmitiu" integer default null,
                                                inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update fisDestinatarioNFSe
    set flEmitida = coalesce("@flEmitida", false),
        idUsuarioEmitiu = case when "@flEmitida" then optional_key("@idUsuarioEmitiu") end
    where idDestinatarioNFSe = "@idDestinatarioNFSe";
    "@Retorno" := case when found then 1 else -1 end;
end $$;
