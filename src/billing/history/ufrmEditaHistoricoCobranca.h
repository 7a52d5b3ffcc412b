#pragma once

#include "core/forms/ufrmSimples.h"

/// Appends a collection note to an order, at the server's time and in the logged-in user's name.
void InsereHistoricoCobrancaOS(int idOS, const QString& dsHistoricoCobranca);

/// Records one contact with the payer of an order.
class TfrmEditaHistoricoCobranca : public TfrmSimples {
public:
    explicit TfrmEditaHistoricoCobranca(int idOS);

private:
    void FormShow() override;

    MemoEdit* mmoDsHistorico = memo("Digite o texto:", {}, 250, 6);
};
