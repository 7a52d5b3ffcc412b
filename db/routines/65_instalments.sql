-- One row per invoice of an order or a sale, excluded ones and agreement instalments too, with its newest slip.
-- The order's columns are null for a sale's invoice, even when the sale was made for an order.
create or replace view vwFaturaComAcordoOS as
select F.idFatura, F.idTipoFatura, F.idContrato, F.idAcordo, F.cdReferencia, F.dtVencimento, F.vlFatura,
       F.vlFatura as vlLancado, F.vlDesconto, F.dtPago, F.vlPago, F.flPlano, F.flExcluida,
       F.idPessoaBaixa, F.idFilialBaixa,
       FO.idFaturaOS, FO.idOS, FV.idVenda,
       coalesce(FO.idFormaPagamento, FV.idFormaPagamento) as idFormaPagamento,
       coalesce(FO.nnDocumento, FV.nnDocumento) as nnDocumento,
       O.idFilialCadastro, O.idFilialDestino, O.idPessoaSolicitante, O.idLogradouroSolicitante,
       O.nnEnderecoSolicitante,
       B.idBoleto, B.idBancoBoleto, B.BancoBoleto, B.nnNossoNumero
from cntFatura F
left join funFaturaOS FO on FO.idFatura = F.idFatura
left join funOS O on O.idOS = FO.idOS
left join funFaturaVenda FV on FV.idFatura = F.idFatura
-- "distinct on" rather than "limit 1": the planner then skips the slip tables when no slip column is read.
left join lateral (
    select distinct on (idFatura) idFatura, idBoleto, idBancoBoleto, BancoBoleto, nnNossoNumero
    from vwBoletoUnificado
    where idFatura = F.idFatura
    order by idFatura, idBoleto desc
) B on B.idFatura = F.idFatura
where FO.idFatura is not null or FV.idFatura is not null;

-- An order with the count and value of its instalments and of the paid ones.
create or replace view vwOS as
select O.*, P.*
from funOS O
left join lateral (
    select count(*)::integer as qtParcelas, coalesce(sum(F.vlFatura), 0) as vlParcelas,
           count(F.dtPago)::integer as qtPagas, coalesce(sum(F.vlPago), 0) as vlPagas
    from funFaturaOS FO
    join cntFatura F on F.idFatura = FO.idFatura
    where FO.idOS = O.idOS and not F.flExcluida
) P on true;

-- The same, of the orders that have an agreement.
create or replace view vwOSComAcordo as
select * from vwOS O
where exists (select from funAcordoOS A where A.idOS = O.idOS);

-- An order's money. vlOS is the sum of its lines, before the order's own discount and its two credits.
create or replace view vwOS_Valores as
select O.idOS, O.cdOS, O.dtOS, O.idTipoOS, O.idFilialCadastro, O.idFilialDestino, L.vlOS,
       O.vlCredito, O.vlCreditoTaxaDoExequor, O.vlDesconto, O.vlParcelas as vlLancado, O.vlPagas as vlPago
from vwOS O
left join lateral (
    select coalesce(sum(C.qtComponente * C.vlComponente - C.vlDesconto), 0) as vlOS
    from funComponenteOs C
    where C.idOS = O.idOS
) L on true;

-- A sale with the count and value of its instalments and of the paid ones.
create or replace view vwVenda as
select V.idVenda, V.cdVenda, V.dtVenda, V.idOS, V.idContrato, V.idPessoa, V.idFilialVende, V.idUsuarioVende,
       V.flVendaUsoFuturo, P.*
from funVenda V
left join lateral (
    select count(*)::integer as qtParcelas, coalesce(sum(F.vlFatura), 0) as vlParcelas,
           count(F.dtPago)::integer as qtPagas, coalesce(sum(F.vlPago), 0) as vlPagas
    from funFaturaVenda FV
    join cntFatura F on F.idFatura = FV.idFatura
    where FV.idVenda = V.idVenda and not F.flExcluida
) P on true;

-- A sale's money: the sum of its lines, what was billed and what was paid.
create or replace view vwfunVenda_Valores as
select V.idVenda, V.cdVenda, V.dtVenda, V.idOS, V.idFilialVende, L.vlVenda,
       V.vlParcelas as vlLancado, V.vlPagas as vlPago
from vwVenda V
left join lateral (
    select coalesce(sum(C.qtComponente * C.vlComponente - C.vlDesconto), 0) as vlVenda
    from funComponenteVenda C
    where C.idVenda = V.idVenda
) L on true;

-- The payment forms of an order's instalments, by name and each once: "BOLETO, ESPÉCIE". Null without instalments.
create or replace function fnFormaPagamentoOS(integer) returns text
language sql stable parallel safe as $$
    select string_agg(distinct FP.nmFormaPagamento, ', ' order by FP.nmFormaPagamento)
    from funFaturaOS FO
    join cntFatura F on F.idFatura = FO.idFatura
    join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
    where FO.idOS = $1 and not F.flExcluida
$$;

-- The same of a sale.
create or replace function fnFormaPagamentoVenda(integer) returns text
language sql stable parallel safe as $$
    select string_agg(distinct FP.nmFormaPagamento, ', ' order by FP.nmFormaPagamento)
    from funFaturaVenda FV
    join cntFatura F on F.idFatura = FV.idFatura
    join tbgFormaPagamento FP on FP.idFormaPagamento = FV.idFormaPagamento
    where FV.idVenda = $1 and not F.flExcluida
$$;

-- An order's instalments as the service contract lists them: "R$ 250,00 em 15/01/2025 (ESPÉCIE); ...".
create or replace function fnPagamentosOS(integer) returns text
language sql stable parallel safe as $$
    select string_agg(format('R$ %s em %s (%s)', money_text(F.vlFatura), to_char(F.dtVencimento, 'DD/MM/YYYY'),
                             FP.nmFormaPagamento),
                      '; ' order by F.dtVencimento, F.cdReferencia, F.idFatura)
    from funFaturaOS FO
    join cntFatura F on F.idFatura = FO.idFatura
    join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
    where FO.idOS = $1 and not F.flExcluida
$$;
