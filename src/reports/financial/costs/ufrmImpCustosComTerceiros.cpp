/*
 * Lists the third-party costs booked on orders, with the regional, branch and administrative
 * branch of each. The constructor makes the branch list follow both lists above it, and
 * MontaRelatorio adds the conditions of all the filters to one query that is run when the preview
 * is asked for.
 */
#include "reports/financial/costs/ufrmImpCustosComTerceiros.h"

TfrmImpCustosComTerceiros::TfrmImpCustosComTerceiros() : TfrmRelatorio("Custos com Terceiros")
{
    closesOnEscape = false;
    periodo->messages("A inicial informada é invalida!", "A final informada é invalida!");
    clbFIlial->follows(clbRegional, "idRegional");
    clbFIlial->follows(clbFilialAdministrativa, "idFilialAdministrativa");
    setFilters(Column{
        Row{periodo, stretch()},
        share(1, Row{clbRegional, clbFilialAdministrativa, clbFIlial}),
    });
    preferredSize = {800, 400};
    addPreview({Export::pdfAndOpen}, [this] { return MontaRelatorio(); });
}

/// By the branch that registered the order, among those that the user may see.
Report TfrmImpCustosComTerceiros::MontaRelatorio() const
{
    // The inner join to funCustoOS gives an order with two costs two lines and leaves out an order
    // without costs. The visibility condition stands first in the where clause and so carries no
    // leading "and". The final sort key, idCustoOS, fixes the sequence of costs within one order.
    const Sql qryRelatorio =
        Sql(R"(
        select R.nmRegional, F.nmFilial, FA.nmFilialAdministrativa, O.cdOS, O.dtOS, C.dsCusto, CO.vlCusto
        from funOS O
        join funCustoOS CO on CO.idOS = O.idOS
        join funCustoComTerceiros C on C.idCusto = CO.idCusto
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional R on R.idRegional = F.idRegional
        where ?)",
            filialVisivel("F.idFilial"))
            .add(periodo->where("O.dtOS"))
            .add(clbRegional->where("F.idRegional"))
            .add(clbFilialAdministrativa->where("F.idFilialAdministrativa"))
            .add(clbFIlial->where("F.idFilial"))
            .add("order by R.nmRegional, F.nmFilial, FA.nmFilialAdministrativa, O.cdOS, CO.idCustoOS");
    return CriaRelatorio("CustosComTerceiros.fr3")
        .data("Relatorio", db.query(qryRelatorio))
        .set("Periodo", periodo->caption("OS: De %1 Até %2"));
}
