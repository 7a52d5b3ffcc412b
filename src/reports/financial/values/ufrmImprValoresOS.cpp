/*
 * Reports orders and component sales together, as a detailed list, as totals by branch and as
 * totals by form of payment. MontaRelatorio takes the first two from the same QRY text, so they
 * agree row for row, while qryResumoFormaPagamento starts again from the invoices because the
 * detail carries no form of payment. Both methods build an orders half and a sales half, apply the
 * same four filters to each, and join them by column position. A change to the columns of one half
 * therefore needs the same change in the other.
 */
#include "reports/financial/values/ufrmImprValoresOS.h"

TfrmImprValoresOS::TfrmImprValoresOS() : TfrmRelatorio("Vendas de Os's")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    // Both branch lists follow the regional, but in the queries the regional is tested on the
    // registering or selling branch, not on the receiving one.
    cmbFilialP->follows(CmbRegional, "idRegional");
    cbbFilialR->follows(CmbRegional, "idRegional");
    setFilters(Column{CmbRegional, cmbFilialP, Row{periodo, stretch()}, cbbFilialR, stretch()});
    preferredSize = {460, 0};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImprValoresOS::MontaRelatorio() const
{
    const Sql detalhe = QRY();
    return CriaRelatorio("ValoresOS.fr3")
        .data("frxDBDataset1", db.query(Sql("select * from (?) X order by nmFilial, cdOS, Tipo", detalhe)))
        .data("ResumoFilial", db.query(Sql(R"(
            select X.nmFilial, sum(X.vlTotal) as VlOS, sum(X.VlLancado) as VlLancado,
                   sum(X.vlDiferenca) as vlDiferenca, count(*) filter (where X.vlDiferenca > 0) as QtdPendente
            from (?) X
            group by X.nmFilial
            order by X.nmFilial)",
                                           detalhe)))
        .data("ResumoFormaPagamento", db.query(qryResumoFormaPagamento()))
        .set("FilialP", cmbFilialP->currentText())
        .set("FilialR", cbbFilialR->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("Periodo", periodo->caption("De:  %1   até   %2"));
}

/// An order's total is its lines less its discount and credits, and what is left to bill is that less what was billed.
/// A sale has one branch, which stands for both; one tied to no order is private.
Sql TfrmImprValoresOS::QRY() const
{
    // An order of 1000 with a discount of 50 and credits of 30 and 20 has vlTotal 900; with 600
    // billed, vlDiferenca is 300 and the order counts in QtdPendente. The lateral N computes the
    // total once, so that the difference can use it. An order whose vlOS is null gets a total of
    // 0, not a negative one, since the outer coalesce takes the whole subtraction.
    const Sql ordens = Sql(R"(
        select O.cdOS, O.dtOS, coalesce(O.vlOS, 0) as VlOS, coalesce(O.VlLancado, 0) as VlLancado,
               coalesce(O.vlCredito, 0) as vlCredito, coalesce(O.vlCreditoTaxaDoExequor, 0) as vlCreditoTaxaDoExequor,
               coalesce(O.vlPago, 0) as vlPago, coalesce(O.vlDesconto, 0) as vlDesconto, N.vlTotal,
               N.vlTotal - coalesce(O.VlLancado, 0) as vlDiferenca, FI.nmFilial,
               case when T.flAssociado then 'ASSOCIADO' else upper(T.nmTipoOS) end as nmTipoOS,
               'ORDEM DE SERVIÇO' as Tipo
        from vwOS_Valores O
        join tbgFilial FI on FI.idFilial = O.idFilialCadastro
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        cross join lateral (
            select coalesce(O.vlOS - (coalesce(O.vlDesconto, 0) + coalesce(O.vlCreditoTaxaDoExequor, 0)
                                      + coalesce(O.vlCredito, 0)), 0) as vlTotal) N
        where true)")
                           .add(periodo->where("O.dtOS"))
                           .add(CmbRegional->where("FI.idRegional"))
                           .add(cmbFilialP->where("O.idFilialCadastro"))
                           .add(cbbFilialR->where("O.idFilialDestino"));
    // Most columns have no alias because the union takes its names from the orders half; only
    // their position counts. The constant zeros stand where an order has its credits and discount.
    // Without an order, T is null, the case gives null and the type becomes 'PARTICULAR'. Both
    // branch filters test the one selling branch, so choosing two different branches leaves no
    // sales.
    const Sql vendas = Sql(R"(
        select O.cdVenda, O.dtVenda, coalesce(O.vlVenda, 0), coalesce(O.VlLancado, 0), 0, 0, coalesce(O.vlPago, 0), 0,
               coalesce(O.vlVenda, 0), coalesce(O.vlVenda, 0) - coalesce(O.VlLancado, 0), FI.nmFilial,
               coalesce(case when T.flAssociado then 'ASSOCIADO' else upper(T.nmTipoOS) end, 'PARTICULAR'),
               'VENDA DE COMPONENTE'
        from vwfunVenda_Valores O
        join tbgFilial FI on FI.idFilial = O.idFilialVende
        left join funOS OS on OS.idOS = O.idOS
        left join funTipoOS T on T.idTipoOS = OS.idTipoOS
        where true)")
                           .add(periodo->where("O.dtVenda"))
                           .add(CmbRegional->where("FI.idRegional"))
                           .add(cmbFilialP->where("FI.idFilial"))
                           .add(cbbFilialR->where("FI.idFilial"));
    return Sql("? union all ?", ordens, vendas);
}

/// The invoices not deleted of the period's orders and sales, by form of payment, with each form's share of what was
/// billed and of what was paid, the largest first. A share of a total of 0 is 0; shares are rounded to the hundredth,
/// half away from zero.
Sql TfrmImprValoresOS::qryResumoFormaPagamento() const
{
    // An amount counts as paid only when the invoice has a payment date; otherwise it adds 0, even
    // if vlPago is filled.
    const Sql ordens = Sql(R"(
        select FT.nmFormaPagamento, sum(F.vlFatura) as vlLancado,
               sum(case when F.dtPago is null then 0 else F.vlPago end) as vlPago
        from funOS O
        join tbgFilial FI on FI.idFilial = O.idFilialCadastro
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join funFaturaOS FO on FO.idOS = O.idOS
        join cntFatura F on F.idFatura = FO.idFatura
        join tbgFormaPagamento FT on FT.idFormaPagamento = FO.idFormaPagamento
        where not F.flExcluida)")
                           .add(periodo->where("O.dtOS"))
                           .add(CmbRegional->where("FI.idRegional"))
                           .add(cmbFilialP->where("O.idFilialCadastro"))
                           .add(cbbFilialR->where("O.idFilialDestino"))
                           .add("group by FT.nmFormaPagamento");
    const Sql vendas = Sql(R"(
        select FT.nmFormaPagamento, sum(F.vlFatura), sum(case when F.dtPago is null then 0 else F.vlPago end)
        from funVenda O
        join tbgFilial FI on FI.idFilial = O.idFilialVende
        join funFaturaVenda FO on FO.idVenda = O.idVenda
        join cntFatura F on F.idFatura = FO.idFatura
        join tbgFormaPagamento FT on FT.idFormaPagamento = FO.idFormaPagamento
        where not F.flExcluida)")
                           .add(periodo->where("O.dtVenda"))
                           .add(CmbRegional->where("FI.idRegional"))
                           .add(cmbFilialP->where("FI.idFilial"))
                           .add(cbbFilialR->where("FI.idFilial"))
                           .add("group by FT.nmFormaPagamento");
    // Both halves may hold the same form, so the inner query sums them again into one row per
    // form. The windows "over ()" then total all the forms: 750 and 250 give 75.00 and 25.00. When
    // the total is 0, nullif makes the division null instead of an error, and coalesce turns it
    // into 0. Shares are rounded one by one, so three equal forms show 33.33 each and add up to
    // 99.99.
    return Sql(R"(
        select X.*, sum(X.vlLancado) over () as vlTotal, sum(X.vlPago) over () as vlTotalPago,
               coalesce(round(X.vlLancado * 100 / nullif(sum(X.vlLancado) over (), 0), 2), 0) as Porcentagem,
               coalesce(round(X.vlPago * 100 / nullif(sum(X.vlPago) over (), 0), 2), 0) as PorcentagemPago
        from (select nmFormaPagamento, sum(vlLancado) as vlLancado, sum(vlPago) as vlPago
              from (? union all ?) Y
              group by nmFormaPagamento) X
        order by Porcentagem desc, X.nmFormaPagamento)",
               ordens, vendas);
}
