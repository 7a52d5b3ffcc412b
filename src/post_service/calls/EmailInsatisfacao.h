#pragma once

#include "core/documents/services.h"
#include "platform/db/Rows.h"

/// The report of a complaint, mailed from the post-sale mailbox to those who answer for the branch.
class EmailInsatisfacao {
public:
    static constexpr char falhaDeComunicacao[] = "Atenção, falha de comunicação a mensagem não pode ser enviada.";

    explicit EmailInsatisfacao(int idOS) : idOS(idOS) {}

    /// Reads the mailbox and the recipients. It shows its own failure, and keeps what it had read by then.
    void LeConfiguracaoEmail();
    /// Refuses when there is no mailbox to send from.
    void exigeCaixaPostal() const;
    /// True when the mail went out. It runs in the caller's transaction, so its messages wait for that to end.
    [[nodiscard]] bool EnviaEmailInsatisfacao(const QString& Cliente, const QString& tipoReclamacao) const;

private:
    void leEmpresa();
    void leDestinatarios();
    void addDestinatario(const QString& email);
    std::optional<Rows> MontaRelatorio() const;
    Mail mensagem(const Rows& relatorio, const QString& Cliente) const;

    int idOS;
    Record empresa;
    Mailbox caixaPostal;
    QStringList ListaDosEmailsDestinatarios;
};
