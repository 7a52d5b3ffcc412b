-- Agreements on an order's debt.

-- An agreement takes the place of the order's unpaid invoices: they are excluded, and recorded so that they can come
-- back. It is refused when there is none. Its branch, for which commission is counted, is by default the executor's.
create procedure SPIfunAcordoOS2(inout "@idAcordo" integer default null, "@dtAcordo" timestamp default null,
                                 "@dsAcordo" text default null, "@dsObservacao" text default null,
                                 "@idUsuario" integer default null, "@idFuncionarioExecutante" integer default null,
                                 "@idUsuarioGerente" integer default null, "@idUsuarioGeare" integer default null,
                                 "@idUsuarioSuperintendente" integer default null,
                                 "@idFilialExecutante" integer default null, "@idOS" integer default null,
                                 "@vlDesconto" numeric default null, inout "@Retorno" integer default null)
language plpgsql as $$
declare
    unpaid integer[];
begin
    perform from funOS where idOS = "@idOS" for update;
    unpaid := array(select F.idFatura
                    from cntFatura F
                    join funFaturaOS FO on FO.idFatura = F.idFatura
                    where FO.idOS = "@idOS" and F.dtPago is null and not F.flExcluida
                    for no key update of F);
    if cardinality(unpaid) = 0 then
        "@Retorno" := -1;
        return;
    end if;

    insert into funAcordoOS (idOS, idStatusAcordo, dtAcordo, dsAcordo, dsObservacao, vlDesconto, idUsuario,
                             idFuncionarioExecutante, idFilialExecutante, idUsuarioGerente, idUsuarioGeare,
                             idUsuarioSuperintendente)
    values ("@idOS", 1, "@dtAcordo", left("@dsAcordo", 250), left("@dsObservacao", 250), "@vlDesconto", "@idUsuario",
            "@idFuncionarioExecutante",
            coalesce("@idFilialExecutante", (select min(idFilial) from dbFolha.vwCarreiraAtiva
                                             where idFuncionario = "@idFuncionarioExecutante")),
            "@idUsuarioGerente", "@idUsuarioGeare", "@idUsuarioSuperintendente")
    returning idAcordo into "@idAcordo";

    insert into funFaturaSubstituidaAcordoOS (idFatura, idAcordo) select unnest(unpaid), "@idAcordo";
    update cntFatura
    set flExcluida = true, nmLoginConectado = (select nmLogin from segUsuario where idPessoa = "@idUsuario")
    where idFatura = any(unpaid);
    "@Retorno" := 1;
end $$;

call plain_insert('SPIfunFaturaAcordoOS', 'funFaturaAcordoOS');

-- Undoes an agreement, wholly or not at all: its invoices are excluded and those that it replaced come back.
-- Answers -1 when an instalment is paid or has gone into a later agreement, -2 when the agreement cannot be deleted,
-- -3 when the history line cannot be written and -4 when the invoices cannot be changed.
create procedure sssExcluiAcordoOS("@idOS" integer default null, "@idAcordo" integer default null,
                                   "@idPessoa" integer default null, "@nmLoginConectado" text default null,
                                   inout "@Retorno" integer default null)
language plpgsql as $$
declare
    login constant text := left("@nmLoginConectado", 50);
    agreed timestamp;
begin
    perform from funOS where idOS = "@idOS" for update;
    perform from cntFatura where idAcordo = "@idAcordo" for no key update;

    -- Each step sets the answer for its own failure.
    "@Retorno" := -2;
    select dtAcordo into agreed from funAcordoOS where idAcordo = "@idAcordo" and idOS = "@idOS";
    if not found then
        return;
    end if;

    "@Retorno" := -1;
    if exists (select from cntFatura F
               where F.idAcordo = "@idAcordo"
                 and (F.dtPago is not null or F.vlPago is not null
                      or F.idFatura in (select idFatura from funFaturaSubstituidaAcordoOS))) then
        return;
    end if;
    delete from funFaturaAcordoOS where idAcordo = "@idAcordo";

    "@Retorno" := -4;
    update cntFatura set flExcluida = true, idAcordo = null, nmLoginConectado = login where idAcordo = "@idAcordo";
    with replaced as (delete from funFaturaSubstituidaAcordoOS where idAcordo = "@idAcordo" returning idFatura)
    update cntFatura set flExcluida = false, nmLoginConectado = login where idFatura in (select idFatura from replaced);

    "@Retorno" := -2;
    delete from funAcordoOS where idAcordo = "@idAcordo";

    "@Retorno" := -3;
    insert into funHistoricoOS (idOS, idPessoa, dsHistorico)
    values ("@idOS", "@idPessoa", 'Exclusão do Acordo de OS de ' || to_char(agreed, 'DD/MM/YYYY'));
    "@Retorno" := 1;
exception when integrity_constraint_violation then
    return;
end $$;
