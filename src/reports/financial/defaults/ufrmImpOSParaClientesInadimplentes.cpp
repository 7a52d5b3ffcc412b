/*
 * Lists the orders whose contract has one of a fixed set of payment standings, narrowed by period,
 * coordinator, administrative branch and branch. The constructor ties the combos together, lays
 * out the filters and registers the preview, which calls MontaRelatorio. That builds a single
 * statement from the filters' present state and prints its rows with the choices as captions.
 */
#include "reports/financial/defaults/ufrmImpOSParaClientesInadimplentes.h"

namespace StatusAdimplencia {
/// In default, for more than six months, for more than a year, and handed to an outside collector.
const QList<int> inadimplentes = {3, 4, 5, 7};
} // namespace StatusAdimplencia

TfrmImpOSParaClientesInadimplentes::TfrmImpOSParaClientesInadimplentes()
    : TfrmRelatorio("OS para Clientes Inadimplentes")
{
    periodo->messages("A data inicial da OS é inválida", "A data final da OS é inválida");
    cbbFilialAdm->follows(cmbCoordenador, "idCoordenador");
    cmbFilial->follows(cmbCoordenador, "idCoordenador");
    cmbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{heading("Ordem de Serviço para clientes inadimplentes"),
                      Row{Group{"Data da OS:", periodo}, stretch()}, cmbCoordenador, cbbFilialAdm, cmbFilial,
                      stretch()});
    preferredSize = {460, 0};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The holder of the contract is shown, not the order's requester, with the contract's standing as it is now.
Report TfrmImpOSParaClientesInadimplentes::MontaRelatorio() const
{
    // The fixed condition on the standing comes first, so each filter can add its own to a where
    // that already has one. The inner joins leave out an order without a contract or a destination
    // branch. With select distinct, PostgreSQL accepts in the order by only columns that are
    // selected, so P.nmPessoa and O.cdOS must stay in the list.
    const Sql qry = Sql(R"(
        select distinct O.cdOS, O.dtOS, T.nmTipoOS, C.cdContrato, P.nmPessoa, SA.nmStatusAdimplencia
        from funOS O
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join cntContrato C on C.idContrato = O.idContrato
        join tbgPessoa P on P.idPessoa = C.idPessoa
        join cntStatusAdimplencia SA on SA.idStatusAdimplencia = C.idStatusAdimplencia
        join tbgFilial F on F.idFilial = O.idFilialDestino
        where C.idStatusAdimplencia = any(?))",
                        StatusAdimplencia::inadimplentes)
                        .add(cmbCoordenador->where("F.idCoordenador"))
                        .add(cmbFilial->where("O.idFilialDestino"))
                        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
                        .add(periodo->where("O.dtOS"))
                        .add("order by P.nmPessoa, O.cdOS");
    return CriaRelatorio("OSParaClientesInadimplentes.fr3")
        .data("Relatorio", db.query(qry))
        .set("Coordenador", "Coordenador: " + cmbCoordenador->currentText())
        .set("Filial", "Filial: " + cmbFilial->currentText())
        .set("Periodo", periodo->caption("Período: de %1 até %2"));
}
