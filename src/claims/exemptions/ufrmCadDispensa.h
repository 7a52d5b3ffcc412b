#pragma once

#include "claims/exemptions/ContextoDispensa.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

class PaginaDadosDispensa;
class PaginaFaturasDispensa;
class PaginaVariaveisDispensa;

/// Requests to waive a contract's monthly fees. It is in no menu: the list of sent analysis requests opens it.
///
/// This shell holds the list, the tool bar and the order in which a request is saved and decided. A new request
/// whose checks all pass is executed by its save, and one with a failed check is denied; the rest wait for the audit.
class TfrmCadDispensa : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadDispensa();

private:
    void montaLista();
    void montaPaginas();

    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void btnLocalizaClick() override;
    void voltaALista();
    void voltaAsAbertas();

    void registroMostrado() override;
    void mostraPaginaAtual();
    void Foco() override;

    void tbtIncluiClick() override;
    void tbtAlteraClick() override;
    void tbtCancelaClick() override;
    void tbtExcluiClick() override;
    void tbtGravaClick() override;
    void btnGravarFaturasClick();
    void SetInsert() override;
    void SetUpdate() override;
    std::vector<Sql> linhasGravadas() const override;
    void SetDelete() override;
    void DepoisDeGravar(bool incluiu) override;

    void decideAutomaticamente();
    void btnEfetuarClick();
    void btnNegarClick();
    void efetua(const Params& campos);
    void nega(const Params& campos);
    void mniAlterarStatusClick();

    ContextoDispensa contexto;
    /// The save that is running also writes the invoices ticked on a stored request.
    bool gravandoFaturas = false;

    KeyedCombo* cmbStatusPesquisa = named("cmbStatusPesquisa", choice("Status"));
    PaginaDadosDispensa* dados;
    PaginaFaturasDispensa* faturas;
    PaginaVariaveisDispensa* variaveis;
};
