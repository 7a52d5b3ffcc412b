-- The views give one row per invoice, order and sale, however many slips and agreements there are.
do $$
declare
    clerk constant integer := (select min(idPessoa) from segUsuario);
begin
    insert into braBoleto (idFatura) select idFatura from funFaturaOS order by idFatura limit 50;
    insert into funAcordoOS (idOS, dtAcordo, idUsuario)
    select idOS, getdate(), clerk from funAcordoOS union all select min(idOS), getdate(), clerk from funOS;

    assert (select (count(*), count(idOS), count(idVenda)) from vwFaturaComAcordoOS where idBoleto is distinct from -1)
           = (select (orders + sales, orders, sales)
              from (select count(*) from funFaturaOS) O(orders), (select count(*) from funFaturaVenda) V(sales));
    assert not exists (select from vwFaturaComAcordoOS F left join vwUltimoBoletoUnificado B using (idFatura)
                       where F.idBoleto is distinct from B.idBoleto);
    assert (select count(*) from vwOS_Valores) = (select count(*) from funOS);
    assert (select count(*) from vwfunVenda_Valores) = (select count(*) from funVenda);
    assert (select count(*) from vwOSComAcordo) = (select nullif(count(distinct idOS), 0) from funAcordoOS);
end $$;

-- Billed orders and sales add up: an agreement's debt counts once, and an excluded instalment not at all.
do $$
begin
    assert not exists (
        select from vwOS_Valores O
        where vlLancado > 0
          and vlLancado <> vlOS - vlCredito - vlCreditoTaxaDoExequor - vlDesconto
                           - (select coalesce(sum(vlDesconto), 0) from funAcordoOS where idOS = O.idOS));
    assert not exists (select from vwfunVenda_Valores where vlLancado not in (0, vlVenda));
    assert not exists (select from funVendaOSCreditoFuturo C join vwVenda V using (idVenda) where V.vlPagas < C.vlCredito);
end $$;

-- The figures and texts of one order.
do $$
declare
    os constant integer := (select min(idOS) from funOS O where not exists (select from funFaturaOS where idOS = O.idOS));
begin
    assert fnFormaPagamentoOS(os) is null;
    assert (select (qtParcelas, vlParcelas, qtPagas, vlPagas) = (0, 0, 0, 0) from vwOS where idOS = os);

    with instalment (ref, due, amount, paid, excluded, form) as (
        values ('002', timestamp '2025-02-15', 1000.5, null::timestamp, false, 18),
               ('001', '2025-01-15', 250, '2025-01-15', false, 1),
               ('003', '2025-03-15', 40, null, false, 18),
               ('004', '2025-04-15', 7, null, true, 21)
    ), invoice as (
        insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura, dtPago, vlPago, flExcluida)
        select 4, ref, due, amount, paid, case when paid is not null then amount end, excluded from instalment
        returning idFatura, cdReferencia
    )
    insert into funFaturaOS (idFatura, idOS, idFormaPagamento)
    select idFatura, os, form from invoice join instalment on ref = cdReferencia;

    assert (select (qtParcelas, vlParcelas, qtPagas, vlPagas) = (3, 1290.5, 1, 250) from vwOS where idOS = os);
    assert fnFormaPagamentoOS(os) = 'CARTÃO DE CRÉDITO, ESPÉCIE';
    assert fnPagamentosOS(os) like 'R$ 250,00 em 15/01/2025 (ESPÉCIE); R$ 1.000,50 em 15/02/2025 (%); R$ 40,00 em %';
    assert not exists (select from vwVenda where (fnFormaPagamentoVenda(idVenda) is null) <> (qtParcelas = 0));
end $$;
