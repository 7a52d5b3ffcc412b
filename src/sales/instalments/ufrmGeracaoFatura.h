#pragma once

#include "core/forms/ufrmSimples.h"
#include "sales/instalments/PlanoDaVenda.h"

/// Asks how a sale is to be paid. It writes nothing: after OK the opener bills `plano()`.
class TfrmGeracaoFatura : public TfrmSimples {
public:
    explicit TfrmGeracaoFatura(Decimal vlTotal);

    PlanoDaVenda plano() const;

private:
    void FormShow() override;
    void MontaFormaPagamento();
    void BtnOKClick();

    const Decimal vlTotal;

    TIntegerEdt* EdtQtdParcelas = integer("Qtd. Parcelas:");
    CheckBox* ChbEntrada = flag("Com Entrada:");
    TFloatEdt* EdtVlEntrada = named("EdtVlEntrada", money(""));
    DateEdit* EdtPrimeiroVencimento = date("1º Vencimento");
    KeyedCombo* cmbFormaPagto = choice("Forma de Pagamento:");
};
