-- An exemption request. Its requester is written once; its links, checks and attachment rows go with it.
call plain_insert('SPIaudDispensa', 'audDispensa');
call plain_update('SPUaudDispensa', 'audDispensa',
                  '{dtDispensa,dtAdesao,dtConcluida,dsObservacao,dsObservacaoAuditoria,idContrato,idStatusDispensa,
                    idMotivo,idFuncionarioComissao,idUsuarioAprovouNegou,qtdReceber}');
call plain_delete('SPDaudDispensa', 'audDispensa');
call plain_update('SPUaudDispensa_idStatus', 'audDispensa', '{idStatusDispensa}');
call plain_update('SPUaudAutorizacaoEspecialDispensa', 'audDispensa',
                  '{flAutorizacaoEspecial,dsObservacaoAutorizacaoEspecial,idUsuarioAutorizacaoEspecial}');

call plain_insert('SPIaudFaturaDispensa', 'audFaturaDispensa');
call plain_delete('SPDaudFaturaDispensa', 'audFaturaDispensa', key => '{idFatura,idDispensa}');
call plain_insert('SPIaudVariavelDispensa', 'audVariavelDispensa');
call plain_insert('SPIaudArquivoDispensa', 'audArquivoDispensa');
call plain_delete('SPDaudArquivoDispensa', 'audArquivoDispensa');
call plain_insert('SPIcomHistoricoCobranca', 'comHistoricoCobranca');

-- A waived invoice counts as paid. One that is paid already is refused, and keeps its payment.
create procedure SPaudDispensaFatura("@idFatura" integer default null, "@dtPago" timestamp default null,
                                     "@vlPago" numeric default 0, "@idPessoaBaixa" integer default null,
                                     "@idFilialBaixa" integer default null, "@nmLoginConectado" varchar default null,
                                     inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update cntFatura
    set dtPago = "@dtPago", vlPago = "@vlPago", idPessoaBaixa = "@idPessoaBaixa", idFilialBaixa = "@idFilialBaixa",
        nmLoginConectado = left("@nmLoginConectado", 50)
    where idFatura = "@idFatura" and dtPago is null and "@dtPago" is not null;
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- The end of a waiting period that starts again on a later day, with the length that it had.
create or replace function restarted_wait(began timestamp, ends timestamp, restart timestamp) returns timestamp
language sql immutable parallel safe
return case when began < restart then restart + age(date_trunc('day', ends), date_trunc('day', began)) else ends end;

-- The waiting periods of a contract, its dependants, its services and their adhesions start again on the day of
-- the exemption. Each began with the contract, or later if the member or the service came later.
create procedure SPUaudDispensa_AlteraCarencia2("@dtDispensa" timestamp default null, "@idContrato" integer default null,
                                                inout "@Retorno" integer default null)
language plpgsql as $$
declare
    began timestamp;
begin
    select greatest(coalesce(dtNovaAdesao, dtAdesao), dtReinicioCarencia) into began
    from cntContrato where idContrato = "@idContrato" for no key update;
    if not found then
        "@Retorno" := -1;
        return;
    end if;

    update cntAdesoesServicoCliente A
    set dtCarencia = restarted_wait(
            greatest(began,
                     (select dtAdesao from cntServicoContrato where idServicoContrato = A.idServicoContrato),
                     (select dtInclusao from cntDependente where idContrato = A.idContrato and idPessoa = A.idPessoa)),
            A.dtCarencia, "@dtDispensa")
    where A.idContrato = "@idContrato" and not A.flExcluido;

    update cntServicoContrato set dtCarencia = restarted_wait(greatest(began, dtAdesao), dtCarencia, "@dtDispensa")
    where idContrato = "@idContrato";

    update cntDependente set dtCarencia = restarted_wait(greatest(began, dtInclusao), dtCarencia, "@dtDispensa")
    where idContrato = "@idContrato";

    update cntContrato
    set dtCarencia = restarted_wait(began, dtCarencia, "@dtDispensa"),
        dtReinicioCarencia = greatest(dtReinicioCarencia, "@dtDispensa")
    where idContrato = "@idContrato";
    "@Retorno" := 1;
end $$;
