/*
 * Counts follow-up calls and prints one line for each pair of user and status. The preview calls
 * MontaRelatorio, which runs the grouped query and repeats the chosen filters as headings. The
 * period tests the order's date, not the call's.
 */
#include "post_service/reports/ufrmImpPosServicoSintetico.h"

TfrmImpPosServicoSintetico::TfrmImpPosServicoSintetico() : TfrmRelatorio("Pós-Serviço Sintético")
{
    setFilters(Column{Row{periodo, stretch()}, Row{locais.cbbRegional, locais.cbbFilialAdm, locais.cbbFilial},
                      Row{cbbUsuario, cbbStatus, stretch()}});
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The place is the branch that registered the order.
Sql TfrmImpPosServicoSintetico::MontaQry() const
{
    // The left joins keep calls that have no status or no user; these form groups of their own,
    // sorted first. Three calls of one user with a status and two without give two rows, 3 and 2.
    // The four marks after the where take the conditions in the order of the arguments.
    return Sql(R"(
        select S.nmStatus, U.nmUsuario, count(*) as Qtd
        from funPosOS PO
        join funOS OS on OS.idOS = PO.idOS
        join tbgFilial F on F.idFilial = OS.idFilialCadastro
        left join funPosOSStatus S on S.idPosOSStatus = PO.idPosOSStatus
        left join vwUsuario U on U.idUsuario = PO.idUsuario
        where true ? ? ? ?
        group by S.nmStatus, U.nmUsuario
        order by U.nmUsuario nulls first, S.nmStatus nulls first)",
               periodo->where("OS.dtOS"), locais.where(), cbbUsuario->where("PO.idUsuario"),
               cbbStatus->where("PO.idPosOSStatus"));
}

Report TfrmImpPosServicoSintetico::MontaRelatorio() const
{
    return CriaRelatorio("OSPosServicoSintetico.fr3")
        .data("Relatorio", consulta(MontaQry(), "PosServicoSintetico.SQL"))
        .set("Regional", locais.cbbRegional->currentText())
        .set("FilialAdm", locais.cbbFilialAdm->currentText())
        .set("Filial", locais.cbbFilial->currentText())
        .set("Audita", cbbUsuario->currentText())
        .set("Status", cbbStatus->currentText())
        .set("Periodo", periodo->caption("OS de: %1 Até %2"));
}
