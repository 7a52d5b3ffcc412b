-- Analysis requests of out-of-area orders, and the claims of insured orders.

call plain_insert('SPIfunAnaliseOS2', 'funAnaliseOS',
                  '{idOS,idUsuarioSolicita,dtSolicitacao,idStatus,dsPrioridade,flPrioridade,TipoSolicitado}');

-- A request is decided once: only while it is not attended (status 1). Putting it back to 1 is always accepted.
create procedure SPUFunAnaliseOS("@idAnalise" integer default null, "@idUsuarioAtende" integer default null,
                                 "@dtAtendida" timestamp default null, "@flRejeitada" boolean default false,
                                 "@idStatus" integer default null, "@dsSUPER" varchar default null,
                                 "@nmLoginConectado" varchar default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funAnaliseOS
    set idUsuarioAtende = "@idUsuarioAtende", dtAtendida = "@dtAtendida", flRejeitada = "@flRejeitada",
        idStatus = "@idStatus", dsSUPER = left("@dsSUPER", 250)
    where idAnalise = "@idAnalise" and 1 in (idStatus, "@idStatus");
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_update('SPUFunAuditaAnaliseOS', 'funAnaliseOS', '{idUsuarioAudita,dtAuditado,dsAuditoria}');

-- The branch sends a refused request (status 4) again, and it waits for a decision like a new one.
create procedure SPUFunRetornoAnaliseOS("@idOS" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funAnaliseOS
    set idStatus = 1, idUsuarioAtende = null, dtAtendida = null, flRejeitada = false, dsSUPER = null
    where idOS = "@idOS" and idStatus = 4;
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_insert('SPIfunAnaliseSinistro', 'funAnaliseSinistro', '{idOS,idStatus,idUsuarioAtualiza}');

-- Whoever sends a claim again becomes its filer. A finished one (status 5) is not sent again.
create procedure SPUfunAnaliseSinistro("@idOS" integer default null, "@idUsuarioAtualiza" integer default null,
                                       "@idStatus" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funAnaliseSinistro
    set idStatus = "@idStatus", idUsuarioAtualiza = "@idUsuarioAtualiza", dtAtualizado = getdate()
    where idOS = "@idOS" and idStatus <> 5;
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Stamps the claim with the time. The user who filed it stays, since it is they who confirm the card's delivery.
create procedure SPUfunAnalise_Status_descricao("@idAnaliseSinistro" integer default null,
                                                "@idStatus" integer default null, "@dsDescricao" varchar default null,
                                                inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funAnaliseSinistro
    set idStatus = "@idStatus", dsDescricao = left("@dsDescricao", 300), dtAtualizado = getdate()
    where idAnaliseSinistro = "@idAnaliseSinistro";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_insert('SPIfunHistoricoAnaliseSinistro', 'funHistoricoAnaliseSinistro',
                  '{idAnaliseSinistro,idStatusAnterior,idStatusNovo,dsHistorico,idUsuario}');
