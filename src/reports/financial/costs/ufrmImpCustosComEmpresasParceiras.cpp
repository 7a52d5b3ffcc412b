/*
 * Reports the components that partner firms supplied to orders, as a detailed list, a summary per
 * firm, or both. qryAnalitico is the one source of rows: MontaRelatorio sorts it for the detail
 * and wraps it as a subquery for the summary, so both parts obey the same filters. The radio
 * choice decides which of the two queries runs and which page of the template stays visible.
 */
#include "reports/financial/costs/ufrmImpCustosComEmpresasParceiras.h"

TfrmImpCustosComEmpresasParceiras::TfrmImpCustosComEmpresasParceiras() : TfrmRelatorio("Custos com Terceiros")
{
    periodo->messages("A data de Pagamento Inicial Informada é Invalida!",
                      "A data de Pagamento Final Informada é Invalida!");
    clbFilial->follows(clbRegional, "idRegional");
    rgTipo->setIndex(tudo);
    setFilters(Column{
        share(1, Row{clbRegional, clbFilial, clbTipoOS}),
        Row{Group{"Data das OS", periodo}, rgTipo, stretch()},
    });
    preferredSize = {800, 440};
    addPreview({Export::pdfAndOpen, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// The first page holds the lines, the second the summary; a page that is not asked for is not read.
Report TfrmImpCustosComEmpresasParceiras::MontaRelatorio() const
{
    const int tipo = rgTipo->index();
    Report relatorio = CriaRelatorio("CustosComEmpresasParceiras.fr3");
    // The detail is left out for "Somente Resumo" alone and the summary for "Somente Analítico"
    // alone, so "Tudo" passes both tests and runs both queries. Sorting is added outside
    // qryAnalitico because the summary reuses that text inside a subquery; idComponenteOS settles
    // ties between equal components of one order.
    if (tipo != resumo)
        relatorio.data("Analitico", db.query(Sql("? order by nmEmpresaParceira, cdOS, nmComponente, idComponenteOS",
                                                 qryAnalitico())));
    else
        relatorio.object("Page1").setVisible(false);
    // QtdComponente counts lines, not units: a line of 3 units adds 1 to it and its full value to
    // TotalComponente.
    if (tipo != analitico)
        relatorio.data("Resumo", db.query(Sql(R"(
            select X.nmEmpresaParceira, count(*) as QtdComponente, sum(X.vlComponente) as TotalComponente,
                   sum(X.vlVendido) as TotalVendido, sum(X.vlDesconto) as TotalDesconto
            from (?) X
            group by X.nmEmpresaParceira
            order by X.nmEmpresaParceira)",
                                              qryAnalitico())));
    else
        relatorio.object("Page2").setVisible(false);
    return relatorio.set("Periodo", periodo->caption("OS: De %1 Até %2"));
}

/// By the branch that registered the order, among those that the user may see. A line is worth its quantity times
/// its unit value, and sells for that less its discount.
Sql TfrmImpCustosComEmpresasParceiras::qryAnalitico() const
{
    // The output name vlComponente is the line total, not the unit value of the column it shares
    // its name with. With quantity 3, unit value 10.00 and discount 5.00, vlComponente is 30.00
    // and vlVendido 25.00.
    return Sql(R"(
        select R.nmRegional, F.nmFilial, O.cdOS, E.nmEmpresaParceira, C.nmComponente, CO.idComponenteOS,
               CO.qtComponente, CO.qtComponente * CO.vlComponente as vlComponente, CO.vlDesconto,
               CO.qtComponente * CO.vlComponente - CO.vlDesconto as vlVendido, O.dtOS
        from funOS O
        join funComponenteOs CO on CO.idOS = O.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        join funEmpresaParceira E on E.idParceira = CO.idEmpresaParceira
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join tbgRegional R on R.idRegional = F.idRegional
        where ?)",
               filialVisivel("F.idFilial"))
        .add(periodo->where("O.dtOS"))
        .add(clbRegional->where("F.idRegional"))
        .add(clbFilial->where("F.idFilial"))
        .add(clbTipoOS->where("O.idTipoOS"));
}
