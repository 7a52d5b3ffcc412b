/*
 * Declares a form built on TfrmCad_SP: the overrides supply its query and fill, clear and focus
 * its page, while the private handlers deal with the choice between granting and refusing.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

/// Where a manager grants or refuses the deletion requests of orders. A granted one deletes its order.
class TfrmExclusaoOS : public TfrmCad_SP {
public:
    TfrmExclusaoOS();

    /// The order of the current request.
    int idOS = 0;

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void SetFields() override;
    void Foco() override;
    void tbsDadosShow() override;

    Item dadosDaSolicitacao();
    void rgDeferirClick();
    void btnGravarClick();
    void AtendeSolicitacao();
    void btnVoltarClick();
    // Depends on the order of rgDeferir's options: 0 is Deferir, 1 is Indeferir.
    bool deferir() const { return rgDeferir->index() == 0; }

    CheckBox* chkTodas = named("chkTodas", flag("Incluir as Já Atendidas"));
    DisplayField* edtcdOS = shown("OS", "cdOS");
    DisplayField* edtnmFilial = shown("Filial", "nmFilial");
    DisplayField* edtNmFalecido = shown("Falecido", "nmPessoa");
    DisplayField* EdtDtOS = shown("Data da OS", "dtOS", Format::date);
    MemoEdit* edtMotivo = memo("Motivo da Solicitação", "dsMotivo", 0, 3);
    RadioGroup* rgDeferir = named("rgDeferir", radio("Defererir / Indeferir", {}, {"Deferir", "Indeferir"}));
    MemoEdit* edtIndeferir = named("edtIndeferir", memo("Motivo Indeferimento", {}, 255, 3));
    // Null until dadosDaSolicitacao creates it, which the constructor calls.
    QPushButton* btnGravar = nullptr;
};
