/*
 * Sends mail through sendMail to a local MailServer and compares what arrived with what was sent.
 * A Mailbox says where and as whom to log in, and a Mail says what to send. Failures up to and
 * including the login raise MailConnectionError; later ones, and recipients that cannot be used,
 * raise MailSendError.
 */
#include "support/peers.h"
#include "support/printing.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

// A line holding a single dot ends a message in SMTP, so the sender must escape this one for "fim"
// to arrive.
const Mail note{.recipients = {"ana@example.com"}, .subject = "Aviso", .body = "Olá,\r\n.\nfim"};

} // namespace

TEST(Mail, ArrivesWhole)
{
    MailServer server;
    const QString title = "Script do Atendimento Pós Serviço - Funerária São João & Irmãos, \"Matriz\" | OS : 123";
    QByteArray pdf = "%PDF-1.4\r\n.\r\n";
    // 7 is odd, so the bytes run through all 256 values, NUL, CR and LF among them.
    for (int i = 0; i < 100'000; ++i)
        pdf += char(i * 7);

    // Three recipients come out of two strings: both separators split, spaces are trimmed and the
    // trailing comma adds nobody. Html escapes its arguments but not its template, and a %2 inside
    // an argument stays text.
    sendMail(server.mailbox("posvenda@example.com"),
             {.senderName = title,
              .recipients = {"ana@example.com; rui@example.com,", " eva@example.com "},
              .subject = title,
              .body = Html("Cliente: %1 <br /> OS: %2", "<b>Conceição</b> %2 & Cia", "7"),
              .attachments = {{"7-José \"Zé\" da Conceição.pdf", pdf}}},
             trustingPeers());

    const auto message = server.messages().at(0);
    EXPECT_EQ(message.login, "posvenda@example.com");
    EXPECT_THAT(message.recipients, ElementsAre("ana@example.com", "rui@example.com", "eva@example.com"));
    EXPECT_EQ(message.headers["To"], "ana@example.com, rui@example.com, eva@example.com");
    EXPECT_EQ(message.headers["Reply-To"], "posvenda@example.com");
    EXPECT_EQ(message.headers["Subject"], title);
    EXPECT_EQ(message.senderName, title);
    EXPECT_EQ(message.bodyType, "text/html");
    EXPECT_EQ(message.body, "Cliente: &lt;b&gt;Conceição&lt;/b&gt; %2 &amp; Cia <br /> OS: 7");
    EXPECT_EQ(message.attachments.at(0).fileName, "7-José \"Zé\" da Conceição.pdf");
    EXPECT_EQ(message.attachments.at(0).content, pdf);
}

TEST(Mail, GoesAsPlainTextOverImplicitTls)
{
    MailServer server(Mailbox::implicitTls);
    sendMail(server.mailbox(), note, trustingPeers());

    const auto message = server.messages().at(0);
    EXPECT_EQ(message.headers["From"], "remetente@example.com");
    EXPECT_EQ(message.bodyType, "text/plain");
    EXPECT_EQ(message.body, "Olá,\n.\nfim");
}

TEST(Mail, LetsNoLineBreakIntoAHeaderOrACommand)
{
    MailServer server;
    Mail mail = note;
    mail.subject = mail.senderName = "Aviso\r\nBcc: spy@example.com";
    sendMail(server.mailbox(), mail, trustingPeers());
    EXPECT_EQ(server.messages().at(0).headers["Subject"], "Aviso Bcc: spy@example.com");

    // In a subject a line break becomes a space; in an address it makes the whole mail be refused,
    // so the count stays at 1.
    mail.recipients = {"ana@example.com>\r\nRCPT TO:<spy@example.com"};
    EXPECT_THROW(sendMail(server.mailbox(), mail, trustingPeers()), MailSendError);
    EXPECT_EQ(server.messages().size(), 1);
}

TEST(Mail, TellsAFailureToConnectFromAFailureToSend)
{
    MailServer server;
    Mailbox wrongPassword = server.mailbox();
    wrongPassword.password = "SEGREDO";
    EXPECT_THAT([&] { sendMail(wrongPassword, note, trustingPeers()); },
                ThrowsMessage<MailConnectionError>(AllOf(HasSubstr("senha"), Not(HasSubstr("SEGREDO")))));
    EXPECT_THROW(sendMail(server.mailbox(), note, {}), MailConnectionError) << "untrusted";

    // A web server waits for the client to speak first and a mail client waits for a greeting, so
    // it takes the timeout to end this.
    WebServer neverGreets;
    Mailbox silent = server.mailbox();
    silent.port = neverGreets.port();
    EXPECT_THROW(sendMail(silent, note, {.timeout = 1s}), MailConnectionError);

    EXPECT_THROW(sendMail(server.mailbox(), {.recipients = {" "}}, trustingPeers()), MailSendError);
    server.refuseMessages();
    EXPECT_THROW(sendMail(server.mailbox(), note, trustingPeers()), MailSendError);
    EXPECT_THAT(server.messages(), IsEmpty());
}
