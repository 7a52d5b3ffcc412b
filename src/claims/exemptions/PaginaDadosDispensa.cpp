/*
 * Fills the fields that say which contract asks, for which motive and who earns the commission,
 * and refuses when one that is needed is missing. Loading a request runs carrega, which rebuilds
 * the motive list and ends in cmbMotivoChange, the same path that a choice by the user takes. That
 * path puts the motive's record in the shared contexto, rebuilds the employee list from it and
 * only then tells the listeners. A chosen contract likewise reaches contexto before its own event
 * fires.
 */
#include "claims/exemptions/PaginaDadosDispensa.h"

#include "service_orders/finders/ufrmLocalizaContrato.h"

namespace {

// Values of idCargo for MontaFuncionarioComissao: the first is the one post admitted for its
// motive, the second the one post kept out for the other.
constexpr int cargoDaRecuperacao = 223, cargoForaDaNegociacao = 153;

} // namespace

PaginaDadosDispensa::PaginaDadosDispensa(ContextoDispensa& contexto) : contexto(contexto)
{
    Column{Row{share(1, cmbMotivo), edtData, sized(16, edtStatus)},
           Row{share(1, edtContrato), edtAdesao},
           Row{share(1, edtCidade), share(1, edtFilial)},
           cmbFuncionarioComissao,
           memo("Observação (Máximo de 200 caracteres):", "dsObservacao", 200),
           Row{lblSolicitante, stretch(), lblComissaoAntiga}}
        .fill(this, 0);

    edtContrato->buttons().first()->setToolTip("Localizar/cadastrar Avalista");
    cmbMotivo->onChosen([this] { cmbMotivoChange(); });
    contexto.carregada.listen([this] { carrega(); });
}

void PaginaDadosDispensa::carrega()
{
    if (contexto.incluindo()) {
        edtData->setDate(Geral.DataServidor().date());
        edtStatus->setValue(db.value("select nmStatusDispensa from audStatusDispensa where idStatusDispensa = ?",
                                     StatusDispensa::Aberta));
    }
    // The lookup opens only while it is blank, so a loaded request that has a contract cannot be
    // moved to another.
    edtContrato->setEnabled(edtContrato->isBlank());
    lblSolicitante->setText(contexto.usuario("Usuário solicitante:", "nmUsuario"));
    lblComissaoAntiga->setText(contexto.usuario("Usuário comissão antiga:", "nmUsuarioComissao"));
    MontaMotivo();
}

void PaginaDadosDispensa::btnContratoClick()
{
    // A cancelled search returns before anything is touched, so the fields and contexto stay as
    // they were.
    TfrmLocalizaContrato localiza;
    if (!localiza.ShowModal())
        return;
    const Record contrato = localiza.qry();
    contexto.idContrato = contrato.integer("idContrato");
    edtContrato->set(contexto.idContrato, contrato.text("cdContrato") + " - " + contrato.text("Titular"));
    edtContrato->setEnabled(false);
    edtCidade->setValue(contrato.text("nmCidade") + " - " + contrato.text("sgEstado"));
    edtFilial->setValue(contrato["nmFilial"]);
    edtAdesao->setValue(contrato["dtNovaAdesao"]);
    contexto.mudouContrato();
}

void PaginaDadosDispensa::MontaMotivo()
{
    // A new request is offered just the motives that are active and within their dates. A stored
    // one is offered them all, since its own motive may have expired: one that ended last month
    // must still be found by selectKey.
    Sql motivos("select idMotivo, trim(nmMotivo) from audMotivo");
    motivos.addIf(contexto.incluindo(),
                  "where not flDesativado and getdate() between dtInicioVigencia and dtFimVigencia");
    cmbMotivo->fill(db.query(motivos.add("order by nmMotivo")), "-- SELECIONE UM MOTIVO --");
    cmbMotivo->selectKey(contexto.dispensa.integer("idMotivo"));
    cmbMotivoChange();
}

void PaginaDadosDispensa::cmbMotivoChange()
{
    contexto.motivo = LeMotivoDaDispensa(cmbMotivo->key());
    // The impediment is tested only while editing, so that viewing an old request does not clear
    // its motive.
    const QString impedimento = contexto.editando() ? ImpedimentoDoMotivo(contexto.motivo) : QString();
    if (!impedimento.isEmpty()) {
        TGeral::MSG_OK(impedimento, false);
        cmbMotivo->reset();
        // Combo and record are cleared together, and before the employee list is built, because
        // that list reads both.
        contexto.motivo = {};
    }
    MontaFuncionarioComissao();
    contexto.mudouMotivo();
}

/// The stored employee stays on offer after leaving the firm or the post, so that a save does not lose them.
void PaginaDadosDispensa::MontaFuncionarioComissao()
{
    const int idMotivo = cmbMotivo->key(), gravado = contexto.dispensa.integer("idFuncionarioComissao");
    // The left join gives no C row to an employee without an active post, and this condition drops
    // them. The stored employee comes back through the "or" in the query, whatever the post
    // filters say.
    Sql cargos("C.idFuncionario is not null");
    cargos.addIf(idMotivo == MotivoDispensa::RecuperacaoPeloRepresentante, "and C.idCargo = ?", cargoDaRecuperacao);
    cargos.addIf(idMotivo == MotivoDispensa::NegociacaoDaCobranca, "and C.idCargo <> ?", cargoForaDaNegociacao);
    cmbFuncionarioComissao->fill(db.query(R"(
        select F.idFuncionario, concat_ws(' - ', trim(F.nmFuncionario), trim(C.Cargo))
        from dbFolha.folFuncionario F
        left join dbFolha.vwCarreiraAtiva C on C.idFuncionario = F.idFuncionario
        where ? or F.idFuncionario = ?
        order by F.nmFuncionario, F.idFuncionario)",
                                          cargos, gravado),
                                 "-- SELECIONE UM FUNCIONÁRIO --");
    cmbFuncionarioComissao->selectKey(gravado);
    cmbFuncionarioComissao->setVisible(contexto.motivo.flag("flComissiona"));
}

void PaginaDadosDispensa::exigeContratoEData() const
{
    require(!edtContrato->isBlank(), "Nenhum contrato selecionado!", edtContrato, Refusal::information);
    require(!edtData->value().isNull(), "Informe a data da dispensa.", edtData);
}

void PaginaDadosDispensa::exigeMotivo() const
{
    // With no motive chosen this refuses first, so the flag below is read from a real record.
    require(bool(contexto.motivo), "Informe o motivo da dispensa.", cmbMotivo);
    // Such a motive dates its waivers on the day of the adhesion.
    require(!edtAdesao->value().isNull() || !contexto.motivo.flag("flDtBaixaDtAdesao"), "Informe a data de adesão.",
            edtAdesao);
}

void PaginaDadosDispensa::exigeRepresentante() const
{
    // A key is demanded under the same flag that makes the combo visible, so the focus does not go
    // to a hidden field.
    require(!contexto.motivo.flag("flComissiona") || cmbFuncionarioComissao->key() > 0, "Informe o representante.",
            cmbFuncionarioComissao);
}
