#pragma once

#include "core/forms/ufrmSimples.h"

/// Picks a payment form other than a slip.
class TfrmEscolherFormaPagamento : public TfrmSimples {
public:
    TfrmEscolherFormaPagamento();

    int idFormaPagamento() const { return cmbFormaPagamento->key(); }

private:
    void FormShow() override;

    KeyedCombo* cmbFormaPagamento = choice("Forma de Pagamento");
};
