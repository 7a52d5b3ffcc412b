#pragma once

#include "core/forms/ufrmSimples.h"

/// The receipt that a family member signs for a cost aid. Each one shown leaves a line in the order's history.
class TfrmImpAjudaCustoFamilia : public TfrmSimples {
public:
    /// The receiver and the CPF are those proposed: the requester's.
    TfrmImpAjudaCustoFamilia(int idOS, const QString& recebedor, const QString& cdCPF);

private:
    void FormShow() override;
    void btnVisualizarClick();
    void gravaHistorico() const;
    Rows recibo() const;

    int idOS;
    KeyedCombo* cmbTipoAjudaDeCusto = choice("Tipo de Ajuda de Custo");
    TextEdit* edtRecebedor = text("Familiar Recebedor*");
    MaskedEdit* edtCPF = cpf("CPF*");
    TFloatEdt* edtValor = money("Valor*");
};
