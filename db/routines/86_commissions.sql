-- Redemptions of promissory notes, the agreement commission table, commission groups and collection goals.

call plain_procedures('funResgatePromissoria');
call plain_insert('SPIfunFaturaResgate', 'funFaturaResgate');
call plain_delete('SPDfunFaturaResgatePorFatura', 'funFaturaResgate', key => '{idFatura}');

-- The reports read the groups of assistants, performers, attendants and embalmers by these keys.
call plain_procedures('funGrupoComissao', keep => '{1,2,3,4}');

-- The commission report looks a payment up in exactly one band of days late. So a band ends where or after it starts,
-- and overlaps no other. The table is locked, so that two users cannot each add half of an overlap.
--
-- The band, other than band id, that one from de to ate days would overlap: the first by its days, for the form to
-- name when the procedures refuse.
create or replace function faixa_de_comissao_sobreposta(id integer, de integer, ate integer)
returns setof funComissaoAcordo
language sql stable as $$
    select * from funComissaoAcordo
    where idComissaoAcordo is distinct from id and qtdDe <= ate and de <= qtdAte
    order by qtdDe, qtdAte, idComissaoAcordo
    limit 1
$$;

create or replace function faixa_de_comissao_aceita(id integer, de integer, ate integer) returns boolean
language sql stable
return de is not null and ate is not null and de <= ate
   and not exists (select from faixa_de_comissao_sobreposta(id, de, ate));

create procedure SPIfunComissaoAcordo(inout "@idComissaoAcordo" integer default null,
                                      "@dsComissaoAcordo" text default null,
                                      "@vlPercentualExecutante" numeric default null,
                                      "@vlPercentualGerente" numeric default null,
                                      "@vlPercentualGeare" numeric default null,
                                      "@vlCustoOperacional" numeric default null,
                                      "@idUsuarioComissionado" integer default null, "@qtdDe" integer default null,
                                      "@qtdAte" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    lock table funComissaoAcordo in share row exclusive mode;
    if not faixa_de_comissao_aceita(null, "@qtdDe", "@qtdAte") then
        "@Retorno" := -1;
        return;
    end if;
    insert into funComissaoAcordo (dsComissaoAcordo, qtdDe, qtdAte, vlPercentualExecutante, vlPercentualGerente,
                                   vlPercentualGeare, vlCustoOperacional, idUsuarioComissionado)
    values (left("@dsComissaoAcordo", 250), "@qtdDe", "@qtdAte", "@vlPercentualExecutante", "@vlPercentualGerente",
            "@vlPercentualGeare", "@vlCustoOperacional", optional_key("@idUsuarioComissionado"))
    returning idComissaoAcordo into "@idComissaoAcordo";
    "@Retorno" := 1;
exception when foreign_key_violation then
    "@Retorno" := -1;
end $$;

create procedure SPUfunComissaoAcordo("@idComissaoAcordo" integer default null, "@dsComissaoAcordo" text default null,
                                      "@vlPercentualExecutante" numeric default null,
                                      "@vlPercentualGerente" numeric default null,
                                      "@vlPercentualGeare" numeric default null,
                                      "@vlCustoOperacional" numeric default null,
                                      "@idUsuarioComissionado" integer default null, "@qtdDe" integer default null,
                                      "@qtdAte" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    lock table funComissaoAcordo in share row exclusive mode;
    if not faixa_de_comissao_aceita("@idComissaoAcordo", "@qtdDe", "@qtdAte") then
        "@Retorno" := -1;
        return;
    end if;
    update funComissaoAcordo
    set dsComissaoAcordo = left("@dsComissaoAcordo", 250), qtdDe = "@qtdDe", qtdAte = "@qtdAte",
        vlPercentualExecutante = "@vlPercentualExecutante", vlPercentualGerente = "@vlPercentualGerente",
        vlPercentualGeare = "@vlPercentualGeare", vlCustoOperacional = "@vlCustoOperacional",
        idUsuarioComissionado = optional_key("@idUsuarioComissionado")
    where idComissaoAcordo = "@idComissaoAcordo";
    "@Retorno" := case when found then 1 else -1 end;
exception when foreign_key_violation then
    "@Retorno" := -1;
end $$;

call plain_delete('SPDfunComissaoAcordo', 'funComissaoAcordo');

-- The award of a regional for a month, as the firm recorded it; 0 when it has recorded none.
create or replace function fnRetornaValorPremiacaoAcordoOS(competencia date, regional integer) returns numeric
language sql stable
return coalesce((select vlPremiacao from funPremiacaoAcordoOS
                 where dtCompetencia = date_trunc('month', competencia) and idRegional = regional), 0);

-- A month has one competence, whose date is the month's first day.
create procedure SPIfunCompetenciaComissaoInadimplencia(inout "@idCompetencia" integer default null,
                                                        "@dtCompetencia" timestamp default null,
                                                        "@idUsuario" integer default null,
                                                        inout "@Retorno" integer default null)
language plpgsql as $$
begin
    insert into funCompetenciaComissaoInadimplencia (dtCompetencia, idUsuario)
    values (date_trunc('month', "@dtCompetencia"), "@idUsuario")
    returning idCompetencia into "@idCompetencia";
    "@Retorno" := 1;
exception when unique_violation or foreign_key_violation or not_null_violation then
    "@Retorno" := -1;
end $$;

call plain_update('SPUfunCompetenciaComissaoInadimplencia', 'funCompetenciaComissaoInadimplencia',
                  '{prMeta,vlMeta,vlnn0Anos,vlnn1Anos,vlnn2Anos,vlnn3Anos,vlnn4Anos,vlnn5Anos}');
-- Its debt and its goals by regional and branch go with it.
call plain_delete('SPDfunCompetenciaComissaoInadimplencia', 'funCompetenciaComissaoInadimplencia');

-- The debt of the orders of a regional's branches as it stood at the end of the competence's month: each order's
-- instalments then more than 60 days overdue, by whole years overdue (5 holds all older ones). An instalment that an
-- agreement of a later day retired still counts, and so does one paid later. An order belongs to the branch that
-- receives its money.
create procedure SPIfunComissaoAdimplencia("@idCompetencia" integer default null,
                                           "@dtVencimento" timestamp default null, "@idRegional" text default null,
                                           inout "@Retorno" integer default null)
language plpgsql as $$
declare
    fim constant date := (date_trunc('month', "@dtVencimento") + interval '1 month - 1 day')::date;
begin
    if coalesce("@idRegional", '') !~ '^\s*\d{1,9}\s*$' then
        "@Retorno" := -1;
        return;
    end if;
    insert into funComissaoAdimplencia (idCompetencia, idOS, QtdAnoVencido, cdOS, idFilial, idRegional, vlDivida)
    select "@idCompetencia", O.idOS, B.QtdAnoVencido, O.cdOS, FL.idFilial, FL.idRegional, sum(F.vlFatura)
    from funFaturaOS FO
    join cntFatura F on F.idFatura = FO.idFatura
    join funOS O on O.idOS = FO.idOS
    join tbgFilial FL on FL.idFilial = O.idFilialDestino
    cross join lateral (select least(extract(year from age(fim, F.dtVencimento::date))::integer, 5)) B(QtdAnoVencido)
    where FL.idRegional = btrim("@idRegional")::integer
      and F.dtVencimento::date <= fim - 61
      and (F.dtPago is null or F.dtPago::date > fim)
      and (not F.flExcluida
           or exists (select from funFaturaSubstituidaAcordoOS S
                      join funAcordoOS A on A.idAcordo = S.idAcordo
                      where S.idFatura = F.idFatura and A.dtAcordo::date > fim))
    group by O.idOS, B.QtdAnoVencido, O.cdOS, FL.idFilial, FL.idRegional;
    "@Retorno" := 1;
exception when unique_violation or foreign_key_violation then
    "@Retorno" := -1;
end $$;

call plain_insert('SPIfunComissaoInadimplenciaRegional', 'funComissaoInadimplenciaRegional');
call plain_update('SPUfunComissaoInadimplenciaRegional', 'funComissaoInadimplenciaRegional',
                  '{vlnn0Anos,vlnn1Anos,vlnn2Anos,vlnn3Anos,vlnn4Anos,vlnn5Anos}');
call plain_insert('SPIfunComissaoInadimplenciaFilial', 'funComissaoInadimplenciaFilial');
call plain_update('SPUfunComissaoInadimplenciaFilial', 'funComissaoInadimplenciaFilial',
                  '{vlnn0Anos,vlnn1Anos,vlnn2Anos,vlnn3Anos,vlnn4Anos,vlnn5Anos}');
