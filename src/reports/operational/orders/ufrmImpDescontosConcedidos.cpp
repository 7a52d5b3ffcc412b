/*
 * Reports the discounts given on order lines beside the invoices of the same orders by payment
 * form, each in detail and in summary. One set of conditions feeds all four queries, so the parts
 * of the report cover the same selection of orders. MontaRelatorio writes the component queries
 * itself and gets the payment queries from MontaValoresOS, which takes the columns and the
 * grouping as SQL text. The four results then go to one printed report with the filter texts in
 * its header.
 */
#include "reports/operational/orders/ufrmImpDescontosConcedidos.h"

TfrmImpDescontosConcedidos::TfrmImpDescontosConcedidos() : TfrmRelatorio("Relatório - Descontos Concedidos")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    // The administrative branches follow company and regional, and the branches follow those two
    // and the administrative branch as well.
    cbbFilialAdm->follows(cbbEmpresa, "idEmpresa");
    cbbFilialAdm->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbEmpresa, "idEmpresa");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{cbbEmpresa, cbbRegional, cbbFilialAdm, cbbFilial, periodo});
    preferredSize = {420, 280};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Sql TfrmImpDescontosConcedidos::condicoes() const
{
    // Every query that takes these conditions must name the order O and its registering branch FI.
    return periodo->where("O.dtOS")
        .add(cbbEmpresa->where("FI.idEmpresa"))
        .add(cbbRegional->where("FI.idRegional"))
        .add(cbbFilialAdm->where("FI.idFilialAdministrativa"))
        .add(cbbFilial->where("FI.idFilial"));
}

/// The order's invoices that are not deleted, by payment form.
Sql TfrmImpDescontosConcedidos::MontaValoresOS(const char* colunas, const char* agrupamento) const
{
    // Both texts become part of the statement, so they must be SQL written in this code and not
    // user input. A number in the order by counts the columns of the first text: the 3 used by the
    // detail call means nmFormaPagamento, and reordering its columns would change the sort.
    return Sql(R"(
        select ?
        from funOS O
        join tbgFilial FI on FI.idFilial = O.idFilialCadastro
        join funFaturaOS FO on FO.idOS = O.idOS
        join vwFaturaComAcordoOS F on F.idFatura = FO.idFatura and F.flExcluida = false
        join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
        where true ?
        ?)",
               Sql(colunas), condicoes(), Sql(agrupamento));
}

/// A line is worth its quantity times its unit value, so its discount is set against that. A percentage whose
/// base is 0 is 0.
Report TfrmImpDescontosConcedidos::MontaRelatorio() const
{
    // Serves the summary by component only; the detailed list repeats these joins because it also
    // needs the user who made the sale.
    const Sql componentes(R"(
        from funOS O
        join tbgFilial FI on FI.idFilial = O.idFilialCadastro
        join funComponenteOs CO on CO.idOS = O.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        where true ?)",
                          condicoes());
    // A line of 2 units at 150 with a discount of 30 gives 30 / 300 * 100, that is 10 percent; the
    // case avoids dividing by zero for a line worth nothing. The user is a left join, so a line
    // without one stays in the list as 'Sem Informação'.
    const Rows lista = db.query(Sql(R"(
        select O.idOS, O.dtOS, O.cdOS, C.nmComponente, CO.qtComponente, CO.vlComponente, CO.vlDesconto,
               case when CO.qtComponente * CO.vlComponente = 0 then 0
                    else CO.vlDesconto / (CO.qtComponente * CO.vlComponente) * 100 end as prDesconto,
               coalesce(U.nmUsuario, 'Sem Informação') as nmUsuario, O.vlCredito, O.vlCreditoTaxaDoExequor,
               FI.nmFilial
        ?
        order by FI.nmFilial, O.idOS, CO.idComponenteOS)",
                                    Sql(R"(
        from funOS O
        join tbgFilial FI on FI.idFilial = O.idFilialCadastro
        join funComponenteOs CO on CO.idOS = O.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        left join vwUsuario U on U.idUsuario = CO.idUsuarioVenda
        where true ?)",
                                        condicoes())));
    // An order without a component line in the list has its invoices printed apart, so that none of those the
    // summary counts goes unseen.
    const Rows formas = db.query(MontaValoresOS(
        R"(O.idOS, sum(F.vlFatura) as vlFatura, FP.nmFormaPagamento, FI.nmFilial, O.cdOS,
           not exists (select from funComponenteOs CO join vwComponente C on C.idComponente = CO.idComponente
                       where CO.idOS = O.idOS) as flSemComponente)",
        "group by O.idFilialCadastro, O.idOS, FP.nmFormaPagamento, FI.nmFilial order by FI.nmFilial, O.idOS, 3"));
    // Qtd counts lines, so an order with the same component on two lines adds 2. The percentage is
    // weighted by value: a discount of 10 on a line worth 100 and none on a line worth 300 give 10
    // / 400, or 2.50, and not the 5 that averaging 10 and 0 percent would give. The average
    // discount of those two lines is 5.00. Components are grouped by name, so different ones with
    // the same name share a row.
    const Rows resumoComponente = db.query(Sql(R"(
        select C.nmComponente, count(O.idOS) as Qtd, sum(CO.vlDesconto) as vlDesconto,
               sum(CO.qtComponente * CO.vlComponente) as vlComponente,
               round(sum(CO.vlDesconto) / count(O.idOS), 2) as VlMediaDesconto,
               case when sum(CO.qtComponente * CO.vlComponente) = 0 then 0
                    else round(sum(CO.vlDesconto) / sum(CO.qtComponente * CO.vlComponente) * 100, 2)
               end as prDescontoMedio
        ?
        group by C.nmComponente
        order by C.nmComponente)",
                                               componentes));
    // The whole is taken over the same rows, so the shares add up to 100.
    const Rows resumoForma = db.query(MontaValoresOS(R"(
        FP.nmFormaPagamento, sum(F.vlFatura) as vlFatura, count(F.idFatura) as Qtd,
        round(sum(F.vlFatura) / count(F.idFatura), 2) as VlMedio,
        case when sum(sum(F.vlFatura)) over () = 0 then 0
             else sum(F.vlFatura) / sum(sum(F.vlFatura)) over () * 100 end as prTotal)",
                                                     "group by FP.nmFormaPagamento order by FP.nmFormaPagamento"));
    // In the payment summary the window sum runs over the already grouped sums, so forms with 300
    // and 100 get shares of 75 and 25. The dataset names are the ones the report template is
    // given, so a rename here has to be matched there.
    return CriaRelatorio("DescontosConcedidos.fr3")
        .data("ListaComponente", lista)
        .data("ListaFormaPagamento", formas)
        .data("ResumoComponente", resumoComponente)
        .data("ResumoFormaPagamento", resumoForma)
        .set("Empresa", "Empresa: " + cbbEmpresa->currentText())
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("FilialAdm", "Filial ADM: " + cbbFilialAdm->currentText())
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("Periodo", periodo->caption());
}
