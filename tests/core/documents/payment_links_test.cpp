/*
 * Tests the windows that give a customer the link to pay, by e-mail, in the browser or through the
 * clipboard. The fixture fills the form with values that need trimming or escaping, and linkTo
 * builds the address expected of them. The answer to a message box is queued before the click that
 * raises it.
 */
#include "core/documents/ufrmEnvioEmail.h"
#include "core/documents/ufrmEnvioEmailOS.h"
#include "support/FormTest.h"
#include "support/outside.h"

using namespace testing;

namespace {

class PaymentLinks : public FormTest {
protected:
    PaymentLinks()
    {
        Geral.Ini.WriteString("Sites", "Pagamentos", "https://pague.example/");
        // The blanks, the ampersand in the order and the markup in the name would each spoil the
        // link or the message if they went through unchanged.
        form.cdCPF = " 11.222.333/0001-81 ";
        form.cdOS = "77&x=1";
        form.lblOS->setText("OS: 77");
        form.lblCliente->setText("Solicitante: <b>João</b> & Cia");
        form.edtEmail->setText(" joao@example.com ");
        form.show();
    }

    void send(const Answer& outcome)
    {
        user.expect({outcome});
        user.click(form, "Enviar E-mail");
    }
    QString linkTo(const QString& what) const
    {
        return "https://pague.example/Pagamentos/BuscaBoleto.aspx?CPF=11.222.333/0001-81&" + what +
               "&idUsuario=" + QString::number(Geral.idUsuario);
    }

    TfrmEnvioEmailOS form;
};

} // namespace

TEST_F(PaymentLinks, AreMailedFromThePaymentsMailbox)
{
    MailServer server;
    useMailServer(server);
    send(info("Email Enviado com Sucesso!"));

    const auto message = server.messages().at(0);
    EXPECT_EQ(message.login, "pagamentos@example.com");
    EXPECT_THAT(message.recipients, ElementsAre("joao@example.com"));
    // Two escapes follow each other: 77&x=1 becomes 77%26x%3D1 for the address, and then the whole
    // address is escaped for HTML.
    EXPECT_THAT(message.body, HasText("href=\"" + linkTo("OS=77%26x%3D1").toHtmlEscaped() + '"'));
    EXPECT_THAT(message.body, HasText("&lt;b&gt;João&lt;/b&gt; &amp; Cia"));
}

TEST_F(PaymentLinks, SayWhyNoMailWent)
{
    // Each step adds a fault that is met earlier than the one before, which stays in place: the
    // message, the login, the port and at last the address. The newest fault is therefore the one
    // told.
    send(error("\"Servidor\" na seção [Email.Pagamentos]"));
    MailServer server;
    useMailServer(server);
    server.refuseMessages();
    send(error("Erro ao Enviar Email: "));
    Geral.Ini.WriteString("Email.Pagamentos", "Senha", "errada");
    send(error("Erro na conexão ou autenticação: "));
    Geral.Ini.WriteString("Email.Pagamentos", "Porta", "smtp");
    send(error("\"Porta\" na seção [Email.Pagamentos]"));

    user.type(form, "E-mail", "joao@");
    send(error("E-mail Inválido!"));
    user.type(form, "E-mail", " ");
    send(error("Informe o Email"));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(PaymentLinks, OpenInTheBrowserOrGoToTheClipboard)
{
    form.flVenda = true;
    form.cdVendaExequor = "7001 ";
    const QString sale = linkTo("cdVendaExequor=7001");
    user.expect({info("LINK: " + sale)});
    user.click(form, "Abrir no navegador");
    EXPECT_THAT(user.openedUrls, ElementsAre(QUrl(sale)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sale);

    TfrmEnvioEmail slips;
    // Both numbers go into one parameter, joined by an at sign.
    slips.Faturas = {5, 12};
    slips.show();
    user.expect({info("Link copiado")});
    user.click(slips, "Copiar Link P / Envio");
    EXPECT_THAT(QGuiApplication::clipboard()->text(),
                HasText("\nhttps://pague.example/adm/Boletos.aspx?faturasOS=5@12"));
}
