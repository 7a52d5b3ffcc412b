/*
 * Builds the listing of hourly paid services and prints it from one query run when a preview or
 * export is asked for. The constructor wires the filters in a cascade, regional to administrative
 * branch to branch, and MontaRelatorio turns their current state into SQL conditions and into the
 * captions printed on the report. Both uses read the same controls, so the captions tell which
 * selection the rows came from.
 */
#include "reports/financial/costs/ufrmImpAssistenciasTerceirizadas.h"

TfrmImpAssistenciasTerceirizadas::TfrmImpAssistenciasTerceirizadas() : TfrmRelatorio("Assistências Terceirizadas")
{
    periodo->messages("Data Inicial Inválida.", "Data Final Inválida.", Refusal::information);
    cbbFilialAdm->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{Row{periodo, stretch()}, cbbRegional, cbbFilialAdm, cbbFilial, stretch()});
    preferredSize = {460, 0};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// The branch is the one that registered the order.
Report TfrmImpAssistenciasTerceirizadas::MontaRelatorio() const
{
    // The fixed condition on flComissaoPorHora opens the where clause, so the filter conditions
    // can follow it as further "and" terms. Sorting ends with the key of the service line, which
    // keeps the services of one order in the same sequence on every run.
    const Sql qryRelatorio = Sql(R"(
        select O.idOS, O.dtOS, SP.vlComissaoExecutante, SP.dtHrInicioVeiculo, SP.dtHrFimVeiculo, S.nmServicoPrestado,
               F.nmFilial
        from funServicoPrestadoOS SP
        join funServicoPrestado S on S.idServicoPrestado = SP.idServicoPrestado
        join funOS O on O.idOS = SP.idOS
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        where S.flComissaoPorHora)")
                                 .add(periodo->where("O.dtOS"))
                                 .add(cbbRegional->where("F.idRegional"))
                                 .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
                                 .add(cbbFilial->where("F.idFilial"))
                                 .add("order by F.nmFilial, O.idOS, SP.idServicoPrestadoOS");
    return CriaRelatorio("AssistenciasTerceirizadas.fr3")
        .data("ListaOS", db.query(qryRelatorio))
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("FilialAdm", "Filial ADM: " + cbbFilialAdm->currentText())
        .set("Filial", "Filial : " + cbbFilial->currentText())
        .set("Periodo", periodo->caption("Período De  %1 Até %2"));
}
