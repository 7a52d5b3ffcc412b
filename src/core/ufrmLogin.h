#pragma once

#include "core/forms/ufrmSimples.h"

class TfrmLogin : public TfrmSimples {
public:
    /// Takes "Login=", "Senha=", "Servidor=", "Database=" and "Filial=" (key or name) from the command line, and the
    /// password also from the environment variable EXEQUOR_SENHA.
    explicit TfrmLogin(const QStringList& arguments = {});

    /// Logs in unattended when the command line allows it, and otherwise asks. False when the user gives up.
    bool Executa();

private:
    void FormShow() override;
    void conecta();
    void entra();

    QHash<QString, QString> given;
    std::vector<TConexao> conexoes;
    int connected = -1;

    KeyedCombo* cmbConexao = choice("Conexão");
    TextEdit* edtLogin = text("Usuário", {}, 50);
    TextEdit* edtSenha = text("Senha");
    KeyedCombo* cmbFilial = choice("Filial", {}, {}, "(a minha filial)");
};
