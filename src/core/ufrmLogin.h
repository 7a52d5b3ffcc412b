#pragma once

#include "core/forms/ufrmSimples.h"

#include <future>

class TfrmLogin : public TfrmSimples {
public:
    /// Takes "Login=", "Senha=", "Servidor=", "Database=" and "Filial=" (key or name) from the command line, and the
    /// password also from the environment variable EXEQUOR_SENHA. Given login and password, it starts to connect and to
    /// check them at once, on another thread, so that the main window can be made meanwhile; nothing else may use the
    /// database until Executa has returned.
    explicit TfrmLogin(const QStringList& arguments = {});

    /// Logs in unattended when the command line allows it, and otherwise asks. False when the user gives up.
    bool Executa();

private:
    /// How far the unattended login came: the branches when "Filial=" needed them, the branch that it chose, the
    /// failure.
    struct SemJanela {
        std::optional<Rows> filiais;
        int filial = -1;
        std::exception_ptr falha;
    };

    std::future<SemJanela> comecaSemJanela();
    static SemJanela entraSemJanela(const TConexao& conexao, const QString& login, const QString& senha,
                                    const QString& filial);
    /// The window is made only when it is wanted: an unattended login that succeeds never shows it.
    void makeWidgets();
    void mostraFalha(const SemJanela& result);
    void FormShow() override;
    void conecta();
    void mostraFiliais(const Rows& filiais);
    void entra();

    static constexpr int maxLoginLength = 50;

    QHash<QString, QString> given;
    std::vector<TConexao> conexoes;
    std::future<SemJanela> semJanela = comecaSemJanela();
    int connected = -1;

    KeyedCombo* cmbConexao = nullptr;
    TextEdit* edtLogin = nullptr;
    TextEdit* edtSenha = nullptr;
    KeyedCombo* cmbFilial = nullptr;
};
