#pragma once

#include "core/forms/ufrmCad_SP.h"

/// Where a manager grants or refuses the deletion requests of sales. A granted one deletes its sale; the request
/// stays, with the sale's number.
class TfrmExclusaoVenda : public TfrmCad_SP {
public:
    TfrmExclusaoVenda();

    /// The sale of the current request.
    int idVenda = 0;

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
    bool deferir() const { return rgDeferir->index() == 0; }

    CheckBox* chkTodas = named("chkTodas", flag("Incluir as Já Atendidas"));
    DisplayField* edtCdVenda = shown("Nº da Venda", "cdVenda");
    DisplayField* edtComprador = shown("Comprador", "nmPessoa");
    DisplayField* EdtDtVenda = shown("Dt. Venda", "dtVenda", Format::date);
    MemoEdit* edtMotivo = memo("Motivo Solicitação", "dsMotivo", 0, 3);
    RadioGroup* rgDeferir = named("rgDeferir", radio("Defererir / Indeferir", {}, {"Deferir", "Indeferir"}));
    MemoEdit* edtIndeferir = named("edtIndeferir", memo("Motivo Indeferimento", {}, 255, 3));
    QPushButton* btnGravar = nullptr;
};
