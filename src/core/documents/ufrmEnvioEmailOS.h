#pragma once

#include "core/documents/PaymentLinkDialog.h"

/// The link to the page on which a client pays an order or, with `flVenda`, a sale.
class TfrmEnvioEmailOS : public PaymentLinkDialog {
public:
    TfrmEnvioEmailOS() : PaymentLinkDialog("Pagamentos", "Para ver e pagar suas parcelas, acesse:") {}

    bool flVenda = false;
    QString cdOS, cdVendaExequor;
    /// The payer's CPF or CNPJ, as shown.
    QString cdCPF;
    QLabel* const lblOS = lblReferencia;

private:
    QString path() const override;
};
