-- Agreements, redemptions of promissory notes, commission tables and last month's collection goal.

-- Of a branch's orders long in arrears, every other one has an agreement. In turn it is broken after its first
-- instalment, made this month with nothing paid yet, or kept.
create table demo.deal as
select row_number() over (order by O.idOS)::integer as idAcordo, O.idOS, O.cdOS, O.idFilialDestino as idFilial,
       O.idPessoaSolicitante, O.idLogradouroSolicitante, O.nnEnderecoSolicitante, A.debt, story,
       case story when 'new' then greatest(date_trunc('month', getdate()), getdate() - interval '2 days')
                  else greatest(A.last_payment, A.since + interval '70 days 10 hours') end as dtAcordo,
       case story when 'kept' then round(A.debt * 0.05) else 0 end as discount,
       (select max(nnDocumento) from funFaturaOS where idOS = O.idOS) as last_document
from (select FO.idOS, sum(F.vlFatura) filter (where F.dtPago is null) as debt,
             min(F.dtVencimento) filter (where F.dtPago is null) as since, max(F.dtPago) as last_payment,
             row_number() over (partition by O.idFilialDestino order by FO.idOS) as turn
      from funFaturaOS FO
      join cntFatura F on F.idFatura = FO.idFatura and not F.flExcluida
      join funOS O on O.idOS = FO.idOS
      group by FO.idOS, O.idFilialDestino
      having min(F.dtVencimento) filter (where F.dtPago is null) < getdate() - interval '100 days') A
join funOS O on O.idOS = A.idOS
cross join lateral (select (array['broken', 'new', 'kept'])[(A.turn / 2 + O.idFilialDestino - 1) % 3 + 1]) S(story)
where A.turn % 2 = 1;

insert into funAcordoOS (idAcordo, idOS, idStatusAcordo, dtAcordo, dsAcordo, dsObservacao, vlDesconto, idUsuario,
                         idFuncionarioExecutante, idFilialExecutante, idUsuarioGerente)
select D.idAcordo, D.idOS, 1, D.dtAcordo, 'Dívida renegociada em quatro boletos',
       case when D.discount > 0 then 'Desconto autorizado pela gerência' else '' end, D.discount, C.idPessoa,
       E.idFuncionario, E.idFilial, (select min(idUsuario) from dbFolha.vwCarreiraAtivaGerente)
from demo.deal D
join demo.cashier C on C.idFilial = D.idFilial
left join dbFolha.vwCarreiraAtiva E on E.idUsuario = C.idPessoa;

insert into funFaturaSubstituidaAcordoOS (idFatura, idAcordo)
select F.idFatura, D.idAcordo
from demo.deal D
join funFaturaOS FO on FO.idOS = D.idOS
join cntFatura F on F.idFatura = FO.idFatura
where F.dtPago is null and not F.flExcluida;

do $$
declare
    retired record;
begin
    select array_agg(S.idFatura) as invoices, array_agg(D.dtAcordo) as moments into retired
    from funFaturaSubstituidaAcordoOS S
    join demo.deal D on D.idAcordo = S.idAcordo;
    call demo.exclude(retired.invoices, retired.moments);
end $$;

insert into demo.invoice (idTipoFatura, idOS, idAcordo, cdReferencia, dtVencimento, vlFatura, dtPago, idFormaPagamento,
                          nnDocumento, idFilial, idPagador, idLogradouro, nnEndereco, channel, created)
select 4, D.idOS, D.idAcordo, to_char(n, 'FM000'), due,
       case n when 1 then D.debt - D.discount - share * 3 else share end,
       case when D.story = 'kept' or (D.story = 'broken' and n = 1) then demo.payday(D.idAcordo * 10 + n, due) end,
       14, coalesce(D.last_document, D.idOS * 1000::bigint) + n,
       D.idFilial, D.idPessoaSolicitante, D.idLogradouroSolicitante, D.nnEnderecoSolicitante, 'slip', D.dtAcordo
from demo.deal D
cross join generate_series(1, 4) n
cross join lateral (select trunc((D.debt - D.discount) / 4, 2),
                           date_trunc('day', D.dtAcordo) + make_interval(months => n - 1, days => 7)) I(share, due)
order by D.idAcordo, n;

insert into funResgatePromissoria (dtResgate, idPessoa, idLogradouroReside, nnEnderecoReside, dsObservacao,
                                   idFilialResgate, idUsuarioResgate)
select date_trunc('day', getdate()) - make_interval(days => 25 * idContrato), idPessoa, idLogradouroReside,
       nnEnderecoReside, 'Promissória de um funeral anterior ao sistema', 1, 1
from cntContrato
where idContrato <= 3
order by idContrato desc;

insert into demo.invoice (idTipoFatura, idResgate, cdReferencia, dtVencimento, vlFatura, dtPago, idFormaPagamento,
                          idFilial, channel, created)
select 16, R.idResgate, to_char(n, 'FM000'), due, 150 + 50 * R.idResgate, demo.payday(R.idResgate * 10 + n, due), 1,
       R.idFilialResgate, 'desk', R.dtResgate
from funResgatePromissoria R
cross join generate_series(1, 4) n
cross join lateral (select R.dtResgate + make_interval(months => n)) I(due)
order by R.idResgate, n;

call demo.post_invoices();

insert into funFaturaOS (idFatura, idOS, idFormaPagamento, nnDocumento)
select idFatura, idOS, idFormaPagamento, nnDocumento from demo.invoice where idAcordo is not null order by idFatura;

insert into funFaturaAcordoOS (idAcordo, idFatura, dtVencimento, vlFaturaAcordo, dsJustificativa)
select idAcordo, idFatura, dtVencimento, vlFatura, '' from demo.invoice where idAcordo is not null order by idFatura;

insert into funFaturaResgate (idResgate, idFatura, idFormaPagamento)
select idResgate, idFatura, idFormaPagamento from demo.invoice where idResgate is not null order by idFatura;

insert into funHistoricoOS (idOS, dtHistorico, dsHistorico, idPessoa)
select idOS, dtAcordo, 'Acordo de OS', idUsuario from funAcordoOS order by idAcordo;

insert into funHistoricoCobrancaOS (idOS, dsHistoricoCobranca, dtHistoricoCobranca, idUsuario)
select idOS, 'Acordo de OS - ' || dsAcordo, dtAcordo, idUsuario from funAcordoOS order by idAcordo;

insert into funComissaoAcordo (dsComissaoAcordo, qtdDe, qtdAte, vlPercentualExecutante, vlPercentualGerente,
                               vlPercentualGeare, vlCustoOperacional, idUsuarioComissionado) values
    ('Pago em dia', 0, 5, 4, 1, 0.5, 0.5, 1),
    ('Até 30 dias de atraso', 6, 30, 3, 0.75, 0.5, 0.25, 1),
    ('Mais de 30 dias de atraso', 31, 9999, 1.5, 0.5, 0.25, 0.25, 1);

update funGrupoComissao set vlRedutor = 25 * idGrupoComissao;

-- Last month's goal: 15% of what was then more than 60 days overdue.
insert into funCompetenciaComissaoInadimplencia (idCompetencia, dtCompetencia, idUsuario, dtRegistro, prMeta)
select 1, month - interval '1 month', 1, month, 15 from date_trunc('month', getdate()) month;

insert into funComissaoAdimplencia (idCompetencia, idOS, QtdAnoVencido, cdOS, idFilial, idRegional, vlDivida)
select 1, O.idOS, least(extract(year from age(month - interval '1 day', F.dtVencimento)), 5), O.cdOS,
       FL.idFilial, FL.idRegional, sum(F.vlFatura)
from date_trunc('month', getdate()) month
join cntFatura F on F.dtPago is null and F.dtVencimento <= month - interval '62 days'
join funFaturaOS FO on FO.idFatura = F.idFatura
join funOS O on O.idOS = FO.idOS
join tbgFilial FL on FL.idFilial = O.idFilialDestino
left join funFaturaSubstituidaAcordoOS S on S.idFatura = F.idFatura
left join funAcordoOS A on A.idAcordo = S.idAcordo
where not F.flExcluida or A.dtAcordo >= month
group by 2, 3, 4, 5, 6;

-- A row for each branch, for each regional and for the firm.
create table demo.goal as
select idRegional, idFilial, round(sum(vlDivida) * 0.15) as total,
       coalesce(round(sum(vlDivida) filter (where QtdAnoVencido = 0) * 0.15), 0) as y0,
       coalesce(round(sum(vlDivida) filter (where QtdAnoVencido = 1) * 0.15), 0) as y1,
       coalesce(round(sum(vlDivida) filter (where QtdAnoVencido = 2) * 0.15), 0) as y2,
       coalesce(round(sum(vlDivida) filter (where QtdAnoVencido = 3) * 0.15), 0) as y3,
       coalesce(round(sum(vlDivida) filter (where QtdAnoVencido = 4) * 0.15), 0) as y4,
       coalesce(round(sum(vlDivida) filter (where QtdAnoVencido = 5) * 0.15), 0) as y5
from funComissaoAdimplencia
group by rollup (idRegional, idFilial);

update funCompetenciaComissaoInadimplencia
set (vlMeta, vlnn0Anos, vlnn1Anos, vlnn2Anos, vlnn3Anos, vlnn4Anos, vlnn5Anos) =
    (select total, y0, y1, y2, y3, y4, y5 from demo.goal where idRegional is null);

insert into funComissaoInadimplenciaRegional (idCompetencia, idRegional,
                                              vlnn0Anos, vlnn1Anos, vlnn2Anos, vlnn3Anos, vlnn4Anos, vlnn5Anos)
select 1, idRegional, y0, y1, y2, y3, y4, y5 from demo.goal where idRegional is not null and idFilial is null order by 2;

insert into funComissaoInadimplenciaFilial (idCompetencia, idFilial,
                                            vlnn0Anos, vlnn1Anos, vlnn2Anos, vlnn3Anos, vlnn4Anos, vlnn5Anos)
select 1, idFilial, y0, y1, y2, y3, y4, y5 from demo.goal where idFilial is not null order by 2;

-- What each regional's agreement staff were awarded in the last months.
insert into funPremiacaoAcordoOS (dtCompetencia, idRegional, vlPremiacao)
select month, R.idRegional, 500 + 250 * R.idRegional
from tbgRegional R
cross join generate_series(date_trunc('month', getdate()) - interval '3 months', date_trunc('month', getdate()),
                           interval '1 month') month
order by 1, 2;
