#include "core/ufrmLogin.h"

TfrmLogin::TfrmLogin(const QStringList& arguments) : TfrmSimples("Acesso ao Sistema"), conexoes(Geral.Conexoes())
{
    for (const QString& argument : arguments)
        if (argument.contains('='))
            given[argument.section('=', 0, 0).toLower()] = argument.section('=', 1);
    // Any local user can read a command line while the program runs, but not its environment. The programs that this
    // one starts do not inherit the password.
    if (const QString senha = qEnvironmentVariable("EXEQUOR_SENHA"); !senha.isEmpty() && !given.contains("senha"))
        given["senha"] = senha;
    qunsetenv("EXEQUOR_SENHA");
    if (given.contains("servidor") || given.contains("database")) {
        const TConexao usual = conexoes.empty() ? TConexao() : conexoes.front();
        const QString database = given.value("database", usual.Database);
        conexoes.insert(conexoes.begin(), {database, given.value("servidor", usual.Servidor), database});
    }

    for (const TConexao& conexao : conexoes)
        cmbConexao->addItem(conexao.NomeDaConexao);
    cmbConexao->onChosen([this] { conecta(); });
    edtLogin->setText(given.value("login"));
    edtSenha->setEchoMode(QLineEdit::Password);

    setContents(Column{heading(Geral.nmSistema), label("Versão " + Geral.Versao), cmbConexao, edtLogin, edtSenha,
                       cmbFilial, okCancel([this] { entra(); })});
    setMinimumWidth(340);
}

bool TfrmLogin::Executa()
{
    if (conexoes.empty()) {
        Geral.MSG_OK("Nenhuma conexão foi configurada em " + Geral.Ini.FileName() + '.', true);
        return false;
    }
    edtSenha->setText(given.value("senha"));
    if (given.contains("login") && given.contains("senha") && guarded([this] { entra(); }, {}))
        return true;
    edtSenha->clear();
    return ShowModal();
}

void TfrmLogin::FormShow()
{
    guarded([this] { conecta(); }, {});
    focusOn(edtLogin->isBlank() ? edtLogin : edtSenha);
}

void TfrmLogin::conecta()
{
    if (connected == cmbConexao->currentIndex())
        return;
    connected = -1;
    cmbFilial->fill({}, cmbFilial->itemText(0));
    try {
        Geral.Conecta(conexoes.at(cmbConexao->currentIndex()));
    } catch (const ConnectionLost& error) {
        throw Refusal(messageOf(error));
    }
    cmbFilial->fill(db.query("select idFilial, nmFilial from tbgFilial where not flDesativada order by nmFilial"),
                    cmbFilial->itemText(0));
    connected = cmbConexao->currentIndex();

    if (const QString branch = given.take("filial"); !branch.isEmpty()) {
        const auto key = parseInteger(branch);
        const int index = key ? cmbFilial->findData(*key) : cmbFilial->findText(branch, Qt::MatchFixedString);
        require(index >= 0, "Filial não encontrada: " + branch);
        cmbFilial->setCurrentIndex(index);
    }
}

void TfrmLogin::entra()
{
    require(!edtLogin->isBlank(), "Informe o usuário.", edtLogin);
    conecta();
    focusOn(edtSenha);
    Geral.Autentica(edtLogin->text(), edtSenha->text(), cmbFilial->key());
    accept();
}
