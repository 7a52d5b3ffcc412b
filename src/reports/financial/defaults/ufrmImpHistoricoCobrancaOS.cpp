/*
 * Prints the collection notes of a period from a single query. The constructor links the filters,
 * so that a choice of administrative branch narrows the branches and users offered, and registers
 * the preview. MontaRelatorio then adds each filter's condition to the query and hands the rows to
 * the report model along with the branch and period captions.
 */
#include "reports/financial/defaults/ufrmImpHistoricoCobrancaOS.h"

namespace {

/// Inactive users too, by the branch where each works.
FilterList usuarios()
{
    // F is joined for the sake of the filter on the administrative branch, which names
    // F.idFilialAdministrativa. "where true" lets conditions that begin with "and" be appended.
    // The 1 in the order sorts equal logins by idPessoa.
    return {Sql(R"(select U.idPessoa, U.nmLogin || ' - ' || P.nmPessoa
                   from segUsuario U
                   join tbgPessoa P on P.idPessoa = U.idPessoa
                   join tbgFilial F on F.idFilial = U.idFilial
                   where true)"),
            Sql("U.nmLogin, 1")};
}

} // namespace

TfrmImpHistoricoCobrancaOS::TfrmImpHistoricoCobrancaOS()
    : TfrmRelatorio("Histórico de Cobrança de OS"),
      CmbUsuario(comboFilter("Usuário", "-- SEM FILTRO POR USUÁRIO --", usuarios()))
{
    periodo->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    CmbFilialRecebedora->follows(cbbFilialAdm, "idFilialAdministrativa");
    // The user list depends on both branch filters, so its columns carry the aliases of its own
    // query.
    CmbUsuario->follows(cbbFilialAdm, "F.idFilialAdministrativa");
    CmbUsuario->follows(CmbFilialRecebedora, "U.idFilial");
    setFilters(Column{cbbFilialAdm, CmbFilialRecebedora, CmbUsuario, Row{periodo, stretch()}, stretch()});
    preferredSize = {480, 0};
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
}

void TfrmImpHistoricoCobrancaOS::FormShow()
{
    TfrmRelatorio::FormShow();
    cbbFilialAdm->setFocus();
}

void TfrmImpHistoricoCobrancaOS::Valida()
{
    TfrmRelatorio::Valida();
    // Equal dates pass, which allows a period of a single day. A refusal names the start field as
    // the one at fault.
    require(periodo->first() <= periodo->last(), "A data inicial não pode ser maior que a final.", periodo->start);
}

/// The branch chosen is the one that receives the order; a note's author must be a user, and the requester's street
/// known.
Report TfrmImpHistoricoCobrancaOS::MontaRelatorio() const
{
    // "limit 1" takes one address row per order; should the view hold several for a street, each
    // note would otherwise be printed as many times. The open "where true" is completed by the
    // filters added below, and the sort must be added last.
    const Sql qry = Sql(R"(
        select O.cdOS, CO.*, FL.nmFilial, E.nmLogradouro, O.nnEnderecoSolicitante, O.dsComplementoEndereco,
               O.dsPontoRefEndereco, E.cdCEP, E.nmBairro, E.nmCidade, E.sgEstado, E.nmDistrito, E.CidadeDistrito,
               E.EstadoDistrito, E.SiglaEstadoDistrito, O.idPessoaSolicitante, P.nmPessoa, P.cdTelefones, U.nmLogin
        from funHistoricoCobrancaOS CO
        join funOS O on O.idOS = CO.idOS
        join tbgFilial FL on FL.idFilial = O.idFilialDestino
        join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante
        join vwUsuario U on U.idUsuario = CO.idUsuario
        cross join lateral (select * from vwEndereco where idLogradouro = O.idLogradouroSolicitante limit 1) E
        where true)")
                        .add(periodo->where("CO.dtHistoricoCobranca"))
                        .add(cbbFilialAdm->where("FL.idFilialAdministrativa"))
                        .add(CmbFilialRecebedora->where("O.idFilialDestino"))
                        .add(CmbUsuario->where("CO.idUsuario"))
                        .add("order by O.cdOS, CO.dtHistoricoCobranca, CO.idHistoricoCobranca");
    return CriaRelatorio("HistoricoCobrancaOS.fr3")
        .data("frxDBDataset1_HistoricoCobranca", db.query(qry))
        .set("Filial", CmbFilialRecebedora->currentText())
        .set("Periodo", periodo->caption("Período: De  %1 até %2"));
}
