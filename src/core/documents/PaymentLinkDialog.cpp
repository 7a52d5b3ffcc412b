/*
 * Offers one link in three ways: mailed, opened in the browser or copied. A derived dialog
 * supplies the path with its query, and link() puts it after the configured base address. The link
 * is built anew at each use, so it follows the fields that the opener has set by then. The
 * reference and client labels are read when the mail is built, so they must be filled before the
 * user sends it.
 */
#include "core/documents/PaymentLinkDialog.h"

#include "core/documents/services.h"

PaymentLinkDialog::PaymentLinkDialog(const QString& subject, const QString& invitation)
    : TfrmSimples("Enviar E-mail"), subject(subject), invitation(invitation)
{
    setContents(Column{lblReferencia, lblCliente, edtEmail,
                       Row{button("&Enviar E-mail", "mail-send", [this] { btnEnviarClick(); }),
                           button("&Abrir no navegador", "internet-services", [this] { btnAbrirClick(); }),
                           button("&Copiar Link P / Envio", "edit-copy", [this] { btnCopiarClick(); }), stretch(),
                           closeButton()}});
}

QString PaymentLinkDialog::link() const
{
    return serviceUrl("Sites", "Pagamentos", path());
}

void PaymentLinkDialog::btnEnviarClick()
{
    const QString address = edtEmail->text().trimmed();
    require(!address.isEmpty(), "Informe o Email", edtEmail);
    require(TGeral::ValidaEmail(address), "E-mail Inválido!", edtEmail);

    // The link fills %4 twice, as the target and as the visible text, so the reader can also copy
    // it by hand.
    const Mail mail{.senderName = "Pagamentos",
                    .recipients = {address},
                    .subject = subject + " - " + lblReferencia->text(),
                    .body = Html("<p>Prezado(a) cliente,</p>\n"
                                 "<p>%1<br />%2</p>\n"
                                 "<p>%3<br /><a href=\"%4\">%4</a></p>\n",
                                 lblReferencia->text(), lblCliente->text(), invitation, link())};
    try {
        const Mailbox mailbox = configuredMailbox("Email.Pagamentos");
        // Lives until the end of the try block, so it is gone before a failure is reported or the
        // success message appears.
        const auto waiting = TGeral::MSG_Carregando("Enviando...\rAguarde...");
        sendMail(mailbox, mail);
    } catch (const MailConnectionError& error) {
        throw Refusal("Erro na conexão ou autenticação: " + messageOf(error));
    } catch (const MailSendError& error) {
        throw Refusal("Erro ao Enviar Email: " + messageOf(error));
    }
    showInformation("Email Enviado com Sucesso!");
    // Reached only once the mail has been sent; a refusal above skips it and leaves the dialog
    // open.
    accept();
}

void PaymentLinkDialog::btnAbrirClick()
{
    const QString address = link();
    // Copied before the browser is tried, so that the refusal below is right to say that the link
    // is in the clipboard.
    QGuiApplication::clipboard()->setText(address);
    showInformation("O navegador será aberto...\r\rLINK: " + address);
    require(QDesktopServices::openUrl(QUrl(address)),
            "Não foi possível abrir o navegador. O link está na área de transferência.");
}

void PaymentLinkDialog::btnCopiarClick()
{
    QGuiApplication::clipboard()->setText(textToCopy());
    showInformation("Link copiado para a área de transferência.");
}
