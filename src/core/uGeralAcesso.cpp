/*
 * Finds the configuration file, lists the connections it names, opens one, logs the user in and
 * applies his rights to forms. Conecta has to come before Autentica, which queries the open
 * database and fills the two sets of operation codes that Permitido reads. DesabilitaOperacoes
 * asks Permitido about the controls of a form, so it needs a finished login and a form whose
 * controls already exist.
 */
#include "core/uGeral.h"

#include "platform/widgets/edits.h"

namespace {

/// Code that enables a button by the state of a record cannot hand it back to someone without the right.
class KeepDisabled : public QObject {
public:
    explicit KeepDisabled(QWidget* widget) : QObject(widget)
    {
        // The widget is also the parent of this object, so the filter lives exactly as long as
        // what it watches.
        widget->setEnabled(false);
        widget->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Disabling the widget here raises EnabledChange once more, but by then isEnabled() is
        // false and the recursion ends. The cast holds because the filter is installed on its own
        // widget alone.
        if (auto* widget = static_cast<QWidget*>(watched);
            event->type() == QEvent::EnabledChange && widget->isEnabled())
            widget->setEnabled(false);
        return false;
    }
};

} // namespace

QString TGeral::ArquivoDeConfiguracoes()
{
    // The variable wins even when the file it names does not exist; SemConexoes has a message for
    // that case.
    if (qEnvironmentVariableIsSet("EXEQUOR_CONFIG"))
        return qEnvironmentVariable("EXEQUOR_CONFIG");
    const QString found = QStandardPaths::locate(QStandardPaths::AppConfigLocation, "Config.ini");
    // With no file in any of the standard folders, this is the path where the user's own would go,
    // so the result may name a file that does not exist yet.
    return found.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/Config.ini"
                           : found;
}

QString TGeral::SemConexoes() const
{
    const QString path = Ini.FileName();
    // The order matters: an unreadable file may well exist, so it must be reported before the test
    // for existence, which would blame missing connections instead.
    if (const QString problem = Ini.ReadError(); !problem.isEmpty())
        return QString("Não foi possível ler o arquivo de configurações %1: %2. Quem usa o programa precisa "
                       "poder lê-lo.")
            .arg(path, problem);
    if (QFileInfo::exists(path))
        return "Nenhuma conexão foi configurada em " + path + '.';
    if (qEnvironmentVariableIsSet("EXEQUOR_CONFIG"))
        return QString("O arquivo de configurações %1, que EXEQUOR_CONFIG indica, não existe.").arg(path);
    QStringList places;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation))
        places << folder + "/Config.ini";
    // Qt puts the user's own writable folder first and the shared ones after it.
    const QString own = places.takeFirst();
    return QString("Nenhum arquivo de configurações foi encontrado. Crie %1 para todos os usuários deste computador, "
                   "ou %2 para um só.")
        .arg(places.join(" ou "), own);
}

std::vector<TConexao> TGeral::Conexoes() const
{
    const QString prefix = "Conexao.";
    std::vector<TConexao> connections;
    // A section "Conexao.Matriz" gives a connection named "Matriz". The order of the sections is
    // kept, and the login window takes the first as the usual one.
    for (const QString& section : Ini.ReadSections())
        if (section.startsWith(prefix, Qt::CaseInsensitive))
            connections.push_back(
                {section.mid(prefix.size()), Ini.ReadString(section, "Servidor"), Ini.ReadString(section, "Database")});
    return connections;
}

void TGeral::Conecta(const TConexao& conexao)
{
    db.open(conexao.Servidor, conexao.Database);
    numberColumnsFrom(db);
    // Assigned last, so that a connection that fails to open does not leave its name here for the
    // status bar.
    Conexao = conexao;
}

void TGeral::Autentica(const QString& login, const QString& senha, int idFilial)
{
    // One statement, a round trip from a branch: the user, the branch chosen if he may enter it, the server's time, and
    // a row for each of his rights and denials.
    const Rows rows = db.query(R"(
        with usuario as (
            select U.idPessoa, U.nmLogin, U.idFilial, P.nmPessoa,
                   (select min(C.idFuncionario) from dbFolha.vwCarreiraAtiva C where C.idUsuario = U.idPessoa) idFuncionario
            from segUsuario U
            join tbgPessoa P using (idPessoa)
            where lower(U.nmLogin) = lower(?) and lower(U.dsSenha) = ? and U.dtInativo is null
            limit 1
        ), filial as (
            select F.idFilial, F.nmFilial from tbgFilial F, usuario U
            where F.idFilial = coalesce(nullif(?::integer, 0), U.idFilial)
              and (F.idFilial = U.idFilial
                   or F.idFilial in (select idFilial from segVisibilidadeFilial where idUsuario = U.idPessoa))
        )
        select U.idPessoa, U.nmLogin, F.idFilial, F.nmFilial, U.nmPessoa, U.idFuncionario, getdate() dtServidor,
               D.cdOperacao, D.flNegado
        from usuario U
        left join filial F on true
        left join lateral (
            select cdOperacao, flNegado from segUsuarioOperacao where idPessoa = U.idPessoa
            union
            select cdOperacao, flNegado from segGrupoOperacao join segUsuarioGrupo using (idGrupo) where idPessoa = U.idPessoa
        ) D on F.idFilial is not null)",
                               login.trimmed(), Sql::secret(GeraMD5(senha.toUtf8())), idFilial);
    require(!rows.isEmpty(), "Usuário ou senha inválidos.");
    const Record user = rows.first();
    require(!user.isNull("idFilial"), "Você não tem acesso a esta filial.");

    // Both checks are over before the first field changes, so a refused login leaves the earlier
    // user's data whole.
    idUsuario = user.integer("idPessoa");
    nmLogin = user.text("nmLogin");
    Nome = user.text("nmPessoa").trimmed();
    idFuncionarioLogado = user.integer("idFuncionario");
    idFilialUsuario = user.integer("idFilial");
    nmFilial = user.text("nmFilial").trimmed();
    Permissoes.clear();
    Negacoes.clear();
    for (const Record& right : rows)
        if (!right.isNull("cdOperacao"))
            (right.flag("flNegado") ? Negacoes : Permissoes).insert(right.integer("cdOperacao"));
    serverTime = user.dateTime("dtServidor");
    sinceServerTime.start();
}

bool TGeral::Permitido(int codigo) const
{
    // Code 0 marks what needs no right. A denial beats a grant, so a code that one group grants
    // and another denies is refused.
    return codigo == 0 || (Permissoes.contains(codigo) && !Negacoes.contains(codigo));
}

void TGeral::DesabilitaOperacoes(QWidget* form) const
{
    // A control without a "Tag" property reads as 0 and is left alone. Controls added to the form
    // after this call are not covered.
    for (QObject* control : form->findChildren<QObject*>()) {
        if (Permitido(control->property("Tag").toInt()))
            continue;
        if (auto* widget = qobject_cast<QWidget*>(control)) {
            new KeepDisabled(widget);
        } else if (auto* action = qobject_cast<QAction*>(control)) {
            action->setEnabled(false);
            // An action is no widget and gets no EnabledChange event, so its signal does the work
            // of KeepDisabled. The nested call changes nothing the second time, which ends the
            // loop.
            QObject::connect(action, &QAction::enabledChanged, action, [action] { action->setEnabled(false); });
        }
    }
}

QDateTime TGeral::DataServidor()
{
    serverTime = db.value("select getdate()").dateTime();
    // The timer must restart with each new serverTime, as in Autentica, since it counts from that
    // moment.
    sinceServerTime.start();
    return serverTime;
}
