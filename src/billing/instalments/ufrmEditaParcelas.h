#pragma once

#include "billing/instalments/parcelas.h"
#include "core/forms/ufrmSimples.h"

/// Asks for the due date, the value and the payment form of one more instalment.
class TfrmEditaParcelas : public TfrmSimples {
public:
    /// `vlMaximo` is what is still to be billed, and `dtVencimento` the date proposed. A minimum with a time of
    /// day refuses its own day.
    TfrmEditaParcelas(Decimal vlMaximo, const QDateTime& dtVencimentoMinimo, QDate dtVencimento);

    /// The form to preselect; below 1, the first.
    int idFormaPagamento = 0;

    /// What was typed, under this reference.
    TParcela parcela(const QString& cdReferencia = {}) const;
    /// The chosen form, with its flGeraNumeroDocumento and flExigeCPF.
    Record formaPagamento() const { return cmbFormaPagamento->record(); }

    DateEdit* const EdtVencimento = date("Vencimento");
    TFloatEdt* const EdtValor = money("Valor");

private:
    void FormShow() override;
    void btnOKClick();

    Decimal vlMaximo;
    QDateTime dtVencimentoMinimo;
    KeyedCombo* cmbFormaPagamento = choice("Forma de Pagamento");
};
