/*
 * Prints the observations made on the orders of a period through the ObservacoesOS.fr3 layout. The
 * constructor links the filter lists to one another and registers MontaRelatorio for the preview,
 * which runs the query of MontaQry and passes the filter texts as headings. Both read the controls
 * as they stand at that moment.
 */
#include "reports/operational/orders/ufrmImpObservacoesOS.h"

TfrmObservacoesOS::TfrmObservacoesOS() : TfrmRelatorio("Observações OS")
{
    closesOnEscape = false;
    periodo->messages("Data inválida, verifique.", "Data inválida, verifique.", Refusal::information);
    // The coordinator narrows the lists below only when the company or the administrative branch refills them.
    cbbFilialAdministrativa->narrowedBy(cbbCoordenador, "idCoordenador");
    cbbFilialAdministrativa->follows(cbbEmpresa, "idEmpresa");
    cbbFilial->narrowedBy(cbbCoordenador, "idCoordenador");
    cbbFilial->follows(cbbEmpresa, "idEmpresa");
    // The branch list depends on two choices at once, the company and the administrative branch.
    cbbFilial->follows(cbbFilialAdministrativa, "idFilialAdministrativa");
    setFilters(Column{
        Row{periodo, stretch()},
        Row{share(1, cbbEmpresa), share(1, cbbCoordenador)},
        Row{share(1, cbbFilialAdministrativa), share(1, cbbFilial)},
    });
    preferredSize = {640, 240};
    addPreview({Export::pdf}, [this] { return MontaRelatorio(); });
}

Report TfrmObservacoesOS::MontaRelatorio() const
{
    return CriaRelatorio("ObservacoesOS.fr3")
        .data("Relatorio", db.query(MontaQry()))
        .set("Periodo", periodo->caption("De: %1 até %2"))
        .set("Empresa", "Empresa: " + cbbEmpresa->currentText())
        .set("Coordenador", "Coordenador: " + cbbCoordenador->currentText())
        .set("FilialAdministrativa", "Filial Adm.: " + cbbFilialAdministrativa->currentText())
        .set("Filial", "Filial: " + cbbFilial->currentText());
}

/// A line for each observation; an order without one is not in it.
Sql TfrmObservacoesOS::MontaQry() const
{
    // The coordinator bounds the rows even when the lists have not been refilled since it was
    // chosen, so a branch that belongs to another coordinator gives an empty report. The closing
    // idObsInforExtra gives a fixed order to observations that one user made on orders with the
    // same dtOS.
    return Sql(R"(
        select OS.cdOS, OS.dtOS, FA.nmFilialAdministrativa, FI.nmFilial, IE.dsObservacao, US.nmLogin, US.nmUsuario
        from funOS OS
        join tbgFilial FI on FI.idFilial = OS.idFilialDestino
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = FI.idFilialAdministrativa
        join funObsInforExtra IE on IE.idOS = OS.idOS
        join vwUsuario US on US.idUsuario = IE.idUsuario
        where true)")
        .add(periodo->where("OS.dtOS"))
        .add(cbbEmpresa->where("FI.idEmpresa"))
        .add(cbbCoordenador->where("FI.idCoordenador"))
        .add(cbbFilialAdministrativa->where("FA.idFilialAdministrativa"))
        .add(cbbFilial->where("FI.idFilial"))
        .add("order by FA.nmFilialAdministrativa, FI.nmFilial, OS.dtOS, US.nmUsuario, IE.idObsInforExtra");
}
