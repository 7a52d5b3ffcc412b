#pragma once

#include "core/documents/PaymentLinkDialog.h"

/// The link to the bank slips of some invoices.
class TfrmEnvioEmail : public PaymentLinkDialog {
public:
    TfrmEnvioEmail() : PaymentLinkDialog("Boletos", "Para ver e imprimir seus boletos, acesse:") {}

    /// The invoices' keys.
    QList<int> Faturas;
    QLabel* const lblContrato = lblReferencia;

private:
    QString path() const override;
    QString textToCopy() const override { return invitation + '\n' + link(); }
};
