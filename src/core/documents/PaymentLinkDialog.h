#pragma once

#include "core/forms/ufrmSimples.h"

/// Gets a link to the firm's payment pages to a client: by e-mail, through the clipboard or in the browser.
class PaymentLinkDialog : public TfrmSimples {
public:
    /// "Solicitante: Maria da Silva"
    QLabel* const lblCliente = label();
    TextEdit* const edtEmail = text("E-mail");

protected:
    /// `invitation` is the sentence that leads the client to the link.
    PaymentLinkDialog(const QString& subject, const QString& invitation);

    /// The page and its query, from the first "/".
    virtual QString path() const = 0;
    virtual QString textToCopy() const { return link(); }
    QString link() const;

    /// What is being paid: "OS: 1234".
    QLabel* const lblReferencia = heading();
    const QString subject, invitation;

private:
    void btnEnviarClick();
    void btnAbrirClick();
    void btnCopiarClick();
};
