#include "core/ufrmLogin.h"

namespace {

const QString minhaFilial = "(a minha filial)";

QHash<QString, QString> argumentsGiven(const QStringList& arguments)
{
    QHash<QString, QString> given;
    for (const QString& argument : arguments)
        if (argument.contains('='))
            given[argument.section('=', 0, 0).toLower()] = argument.section('=', 1);
    // Any local user can read a command line while the program runs, but not its environment. The programs that this
    // one starts do not inherit the password.
    if (const QString senha = qEnvironmentVariable("EXEQUOR_SENHA"); !senha.isEmpty() && !given.contains("senha"))
        given["senha"] = senha;
    qunsetenv("EXEQUOR_SENHA");
    return given;
}

std::vector<TConexao> connectionsOffered(const QHash<QString, QString>& given)
{
    std::vector<TConexao> conexoes = Geral.Conexoes();
    if (given.contains("servidor") || given.contains("database")) {
        const TConexao usual = conexoes.empty() ? TConexao() : conexoes.front();
        const QString database = given.value("database", usual.Database);
        conexoes.insert(conexoes.begin(), {database, given.value("servidor", usual.Servidor), database});
    }
    return conexoes;
}

// These touch no widget, so that they may run on any thread.

void connectTo(const TConexao& conexao)
{
    try {
        Geral.Conecta(conexao);
    } catch (const ConnectionLost& error) {
        throw Refusal(messageOf(error));
    }
}

/// Runs the first statements on a database, and says so when it fails because the database is not one that the
/// workstations can use: one without our tables, or a role that may not read them. It asks only after a failure,
/// so that a login stays one round trip.
template <class Work>
auto onOurTables(Work work)
{
    try {
        return work();
    } catch (const ConnectionLost&) {
        throw;
    } catch (const DatabaseError&) {
        const Record found = db.query(R"(
            select current_database() nmBanco, current_user nmPapel, to_regclass('segusuario') is not null flTabelas,
                   case when to_regclass('segusuario') is not null and to_regnamespace('dbfolha') is not null
                        then has_table_privilege('segusuario', 'select') and has_schema_privilege('dbfolha', 'usage')
                   end flAcesso)")
                                 .first();
        const QString database = found.text("nmBanco");
        require(found.flag("flTabelas"), QString("O banco de dados %1 não contém as tabelas do Exequor. Instale-as "
                                                 "com db/install %1.")
                                             .arg(database));
        require(found.isNull("flAcesso") || found.flag("flAcesso"),
                QString("O usuário %1 do banco de dados não pode ler as tabelas do Exequor. As estações conectam-se "
                        "com o usuário que instalou o banco.")
                    .arg(found.text("nmPapel")));
        throw;
    }
}

Rows branches()
{
    return onOurTables(
        [] { return db.query("select idFilial, nmFilial from tbgFilial where not flDesativada order by nmFilial"); });
}

void authenticate(const QString& login, const QString& senha, int filial)
{
    onOurTables([&] { Geral.Autentica(login, senha, filial); });
}

/// The key of the branch that "Filial=" names by key or by name, as the list of the window shows them; 0 is the user's
/// own.
int branchGiven(const Rows& filiais, const QString& branch)
{
    const auto key = parseInteger(branch);
    if (key && *key == 0)
        return 0;
    if (!key && QString::compare(branch, minhaFilial, Qt::CaseInsensitive) == 0)
        return 0;
    for (const Record& filial : filiais)
        if (key ? filial.integer("idFilial") == *key
                : QString::compare(filial.text("nmFilial").trimmed(), branch, Qt::CaseInsensitive) == 0)
            return filial.integer("idFilial");
    throw Refusal("Filial não encontrada: " + branch);
}

} // namespace

TfrmLogin::TfrmLogin(const QStringList& arguments)
    : TfrmSimples("Acesso ao Sistema"), given(argumentsGiven(arguments)), conexoes(connectionsOffered(given))
{
    if (!semJanela.valid())
        makeWidgets();
}

void TfrmLogin::makeWidgets()
{
    cmbConexao = choice("Conexão");
    edtLogin = text("Usuário", {}, maxLoginLength);
    edtSenha = text("Senha");
    cmbFilial = choice("Filial", {}, {}, minhaFilial);
    for (const TConexao& conexao : conexoes)
        cmbConexao->addItem(conexao.NomeDaConexao);
    cmbConexao->onChosen([this] { conecta(); });
    edtLogin->setText(given.value("login"));
    edtSenha->setEchoMode(QLineEdit::Password);

    setContents(Column{heading(Geral.nmSistema), label("Versão " + Geral.Versao), cmbConexao, edtLogin, edtSenha,
                       cmbFilial, okCancel([this] { entra(); })});
    setMinimumWidth(340);
}

std::future<TfrmLogin::SemJanela> TfrmLogin::comecaSemJanela()
{
    // The login as the edit would hold it.
    const QString login = given.value("login").left(maxLoginLength);
    if (conexoes.empty() || login.trimmed().isEmpty() || !given.contains("senha"))
        return {};
    // "Filial=" stays until a connection has read the branches, as in the window, where a connection chosen after
    // one that failed still applies it.
    return std::async(std::launch::async, &TfrmLogin::entraSemJanela, conexoes.front(), login, given.value("senha"),
                      given.value("filial"));
}

TfrmLogin::SemJanela TfrmLogin::entraSemJanela(const TConexao& conexao, const QString& login, const QString& senha,
                                               const QString& filial)
{
    SemJanela result;
    try {
        connectTo(conexao);
        // The list is wanted only to find the branch given, or when the window is shown.
        if (!filial.isEmpty())
            result.filiais = branches();
        result.filial = filial.isEmpty() ? 0 : branchGiven(*result.filiais, filial);
        authenticate(login, senha, result.filial);
    } catch (...) {
        result.falha = std::current_exception();
    }
    return result;
}

bool TfrmLogin::Executa()
{
    if (conexoes.empty()) {
        Geral.MSG_OK(Geral.SemConexoes(), true);
        return false;
    }
    if (semJanela.valid()) {
        const SemJanela result = semJanela.get();
        if (!result.falha) {
            accept();
            return true;
        }
        makeWidgets();
        guarded([&] { mostraFalha(result); }, {});
    } else {
        edtSenha->setText(given.value("senha"));
        if (given.contains("login") && given.contains("senha") && guarded([this] { entra(); }, {}))
            return true;
    }
    edtSenha->clear();
    return ShowModal();
}

/// Leaves the window as `entra` would have, but for the branches when they were not read: it reads them as it opens.
void TfrmLogin::mostraFalha(const SemJanela& result)
{
    if (result.filiais) {
        given.remove("filial");
        mostraFiliais(*result.filiais);
        if (result.filial >= 0)
            cmbFilial->setCurrentIndex(cmbFilial->findData(result.filial));
        focusOn(edtSenha);
    }
    std::rethrow_exception(result.falha);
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
    cmbFilial->fill({}, minhaFilial);
    connectTo(conexoes.at(cmbConexao->currentIndex()));
    const Rows filiais = branches();
    mostraFiliais(filiais);
    if (const QString branch = given.take("filial"); !branch.isEmpty())
        cmbFilial->setCurrentIndex(cmbFilial->findData(branchGiven(filiais, branch)));
}

void TfrmLogin::mostraFiliais(const Rows& filiais)
{
    cmbFilial->fill(filiais, minhaFilial);
    connected = cmbConexao->currentIndex();
}

void TfrmLogin::entra()
{
    require(!edtLogin->isBlank(), "Informe o usuário.", edtLogin);
    conecta();
    focusOn(edtSenha);
    authenticate(edtLogin->text(), edtSenha->text(), cmbFilial->key());
    accept();
}
