#include "support/DatabaseTest.h"

#include "core/forms/versoes.h"
#include "platform/widgets/edits.h"

namespace {

/// The rows that the open transaction locked through a check or `travaLinha`, as "table key".
std::set<QString>& travadasAgora()
{
    static std::set<QString> each;
    return each;
}

/// The tables whose rows the versions of windows and dialogs name: the registries' own, the rows of others that a
/// save writes, and the rows that dialogs show and write back. A window that holds a row of another table fails the
/// test, so that the table is added here.
const QStringList tablesThatWindowsHold{"audDispensa",
                                        "cerCerimonial",
                                        "cerCerimonialista",
                                        "cerComissaoComponente",
                                        "cerGerenteServico",
                                        "cntArquivoImpressao",
                                        "cntGrupoServico",
                                        "cntServico",
                                        "finContaContabil",
                                        "fisDestinatarioNFSe",
                                        "funBanco",
                                        "funCausaMorte",
                                        "funCemiterio",
                                        "funCerimonial",
                                        "funCoberturaPlano",
                                        "funCustoComTerceiros",
                                        "funComissaoAcordo",
                                        "funComissaoCerimonial",
                                        "funComissaoInadimplenciaFilial",
                                        "funComissaoInadimplenciaRegional",
                                        "funComissaoServicoPrestado",
                                        "funCompetenciaComissaoInadimplencia",
                                        "funComponente",
                                        "funComponenteOS",
                                        "funComponenteVenda",
                                        "funConvenio",
                                        "funCustoOS",
                                        "funDescontoAcordoOS",
                                        "funDescontoGrupo",
                                        "funEmpresaParceira",
                                        "funGrupoComissao",
                                        "funGrupoComponente",
                                        "funInformacaoExtra",
                                        "funItemAuxiliar",
                                        "funMedico",
                                        "funOS",
                                        "funOrcamento",
                                        "funPerguntaPosOS",
                                        "funResgatePromissoria",
                                        "funSala",
                                        "funSalaOS",
                                        "funServicoPrestado",
                                        "funServicoPrestadoComissaoPorHora",
                                        "funServicoPrestadoOS",
                                        "funServicoPrestadoVenda",
                                        "funServicoTipoOS",
                                        "funStatusOS",
                                        "funTipoAjudaCusto",
                                        "funTipoAssunto",
                                        "funTipoFalecido",
                                        "funTipoInclusao",
                                        "funTipoOS",
                                        "funVenda",
                                        "tbgEstadoCivil",
                                        "tbgFormaPagamento",
                                        "tbgLogradouro",
                                        "tbgParentesco",
                                        "tbgPerguntas",
                                        "tbgPessoa",
                                        "tbgPessoaFisica",
                                        "tbgPessoaJuridica",
                                        "tbgProfissao",
                                        "tbgReligiao",
                                        "tbgScript",
                                        "tbgUltimoDesejo"};

/// The sets that pages show under a parent and save by adding and removing rows, as "table: parent column -> parent
/// table": the plans of a reference service, the services of a coverage, the ceremony of an order's or a sale's line
/// and the like. A row is added to such a set, or removed from it, only under the lock of the parent that the window
/// showed, so that the set is decided again on what is stored. A transaction that removes rows of a table missing here,
/// whose rows belong to a row of a table of windows (a key that deletes with it), and adds others under the same
/// parent without its lock, as a page that saves its set does, fails the test so that the table is added.
const QStringList setsUnderAParent{"cntServicoCobertura: idServico -> cntServico",
                                   "cntServicoDocumento: idServico -> cntServico",
                                   "cntServicoEmpresa: idServico -> cntServico",
                                   "cntServicoFilial: idServico -> cntServico",
                                   "cntServicoMigracao: idServicoAntigo -> cntServico",
                                   "cntServicoReferenciaPlano: idReferenciaPlano -> cntServico",
                                   "cntServicoTaxaDoExequor: idServicoTaxa -> cntServico",
                                   "cntServicoTermoCancelamento: idServico -> cntServico",
                                   "fisSVAServico: idServico -> cntServico",
                                   "funCerimonial: idComponenteOS -> funComponenteOS",
                                   "funCerimonial: idComponenteVenda -> funComponenteVenda",
                                   "funComissaoServicoPrestado: idServicoPrestado -> funServicoPrestado",
                                   "funComponenteDescontoParceiro: idComponente -> funComponente",
                                   "funDescontoComponente: idComponente -> funComponente",
                                   "funImagemComponente: idComponente -> funComponente",
                                   "funSegundoComponente: idComponente -> funComponente",
                                   "funServicoCobertura: idCobertura -> funCoberturaPlano",
                                   "funServicoPrestadoComissaoPorHora: idServicoPrestado -> funServicoPrestado",
                                   "funSubComponente: idComponente -> funComponente",
                                   "tbgScriptFilial: idScript -> tbgScript",
                                   "tbgScriptServico: idScript -> tbgScript",
                                   "tbgScriptTipoOS: idScript -> tbgScript"};

/// Each row that a transaction adds, updates or deletes in those tables is noted, by its key, with the statement that
/// wrote it, in a schema of the test's own, which sweeps of the firm's tables do not see; the commit compares the keys
/// with those of the rows that the transaction locked. A row of a set is noted with its parent's key, as the parent's
/// lock names it, and a row deleted is noted whole, with the keys by which it belongs to a record deleted with it; a
/// row of another table that belongs to a row of a table of windows (a key that deletes with it) is noted whole too,
/// so that a set missing from the list can be told. A row that a cascade or a trigger of the database writes is noted
/// at its depth, and is the statement's that set it off.
const char* const notesUpdates = R"(
create schema exequor_teste;
--
create table exequor_teste.atualizada (transacao xid8 not null default pg_current_xact_id(), tabela regclass not null,
                                       chave jsonb not null, operacao text not null, pai text, linha jsonb,
                                       achar boolean not null default false,
                                       profundidade int not null default pg_trigger_depth(),
                                       numero bigint generated always as identity, servidor int not null default pg_backend_pid(),
                                       vista boolean not null default false,
                                       comando text not null default left(regexp_replace(current_query(), '\s+', ' ', 'g'), 120));
--
create function exequor_teste.chave(t regclass, r jsonb) returns jsonb language sql stable as $$
    select coalesce(jsonb_object_agg(a.attname, r -> a.attname::text), r)
    from pg_index i join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey)
    where i.indrelid = t and i.indisprimary
$$;
--
create function exequor_teste.anota() returns trigger language plpgsql as $$
declare
    linha jsonb := to_jsonb(case when tg_op = 'DELETE' then old else new end);
    pai text;
begin
    -- The arguments: 'linha' for a row noted whole, or pairs of a parent column and its table.
    for i in 0 .. tg_nargs - 2 by 2 loop
        if pai is null and jsonb_typeof(linha -> lower(tg_argv[i])) is distinct from 'null' and linha ? lower(tg_argv[i]) then
            pai := tg_argv[i + 1]::regclass::text || ' '
                   || (select jsonb_object_agg(a.attname, linha -> lower(tg_argv[i]))
                       from pg_index x join pg_attribute a on a.attrelid = x.indrelid and a.attnum = any(x.indkey)
                       where x.indrelid = tg_argv[i + 1]::regclass and x.indisprimary)::text;
        end if;
    end loop;
    insert into exequor_teste.atualizada (tabela, chave, operacao, pai, linha, achar)
    values (tg_relid, exequor_teste.chave(tg_relid, linha), lower(tg_op), pai,
            case when tg_op = 'DELETE' or tg_argv[0] = 'linha' then linha end, tg_nargs = 1 and tg_argv[0] = 'linha');
    return null;
end $$;
--
create function exequor_teste.vigia(tabelas text[], conjuntos text[]) returns void language plpgsql as $$
declare
    t regclass;
    pais text;
begin
    for t in select distinct x::regclass from unnest(tabelas || array(select split_part(c, ':', 1) from unnest(conjuntos) c)) x loop
        select string_agg(format('%L, %L', trim(split_part(split_part(c, ':', 2), '->', 1)),
                                 trim(split_part(c, '->', 2))), ', ')
        into pais
        from unnest(conjuntos) c where split_part(c, ':', 1)::regclass = t;
        execute format('create trigger exequor_teste_anota after insert or %s delete on %s for each row '
                       'execute function exequor_teste.anota(%s)',
                       case when t = any(select x::regclass from unnest(tabelas) x) then 'update or' else '' end,
                       t, coalesce(pais, ''));
    end loop;
    -- The other tables whose rows belong to a row of a table of windows, where a set missing from the list can be told.
    for t in select distinct c.conrelid::regclass
             from pg_constraint c
             where c.contype = 'f' and cardinality(c.conkey) = 1 and c.confdeltype = 'c'
               and c.confrelid = any(select x::regclass from unnest(tabelas) x)
               and not exists (select from pg_trigger g where g.tgrelid = c.conrelid and g.tgname = 'exequor_teste_anota')
               and not (select relispartition from pg_class where oid = c.conrelid) loop
        execute format('create trigger exequor_teste_anota after insert or delete on %s for each row '
                       'execute function exequor_teste.anota(''linha'')', t);
    end loop;
end $$;
)";

/// "table key" of a row, as the updates are noted; of the catalogue alone, for a database where nothing notes them.
const char* const tableAndKey =
    R"(r.tableoid::regclass::text || ' ' || coalesce((select jsonb_object_agg(a.attname, to_jsonb(r) -> a.attname::text)
                                                     from pg_index i
                                                     join pg_attribute a on a.attrelid = i.indrelid
                                                                        and a.attnum = any(i.indkey)
                                                     where i.indrelid = r.tableoid and i.indisprimary),
                                                    to_jsonb(r))::text)";

/// The writes noted so that must come with a lock, in the transaction `transacao` names, as lines of "operation,
/// table and key, the parent's table and key, statement" apart by tabs: each update and deletion of a row of a table
/// of windows, each deletion of a row of a set, and each row added to a set. A row that the transaction itself added
/// is held by no window, and nor is a set under a parent that it added; what a cascade or a trigger of the database
/// writes is the statement's that set it off, and so is a row deleted with the record that it belongs to, by a key to a
/// row that the transaction deleted too, which answers for it.
const char* const writesThatNeedALock = R"(
    select string_agg(distinct A.operacao || E'\t' || A.tabela::text || ' ' || A.chave::text || E'\t'
                               || coalesce(A.pai, '') || E'\t' || A.comando, E'\n')
    from exequor_teste.atualizada A
    where ?
      and not A.achar
      and case A.operacao when 'update' then true
                          when 'delete' then A.profundidade <= 1
                              and not exists (select from pg_constraint c
                                              join pg_attribute F on F.attrelid = c.conrelid and F.attnum = c.conkey[1]
                                              join exequor_teste.atualizada R on R.transacao = A.transacao
                                                                             and R.operacao = 'delete'
                                                                             and not R.achar
                                                                             and R.tabela = c.confrelid
                                              where c.conrelid = A.tabela and c.contype = 'f'
                                                and cardinality(c.conkey) = 1
                                                and R.chave = exequor_teste.chave(c.confrelid,
                                                        jsonb_build_object((select k.attname from pg_index x
                                                                            join pg_attribute k on k.attrelid = x.indrelid
                                                                                               and k.attnum = x.indkey[0]
                                                                            where x.indrelid = c.confrelid
                                                                              and x.indisprimary),
                                                                           A.linha -> F.attname::text)))
                          else A.pai is not null and A.profundidade <= 1
                              and not exists (select from exequor_teste.atualizada P
                                              where P.transacao = A.transacao and P.operacao = 'insert'
                                                and P.tabela::text || ' ' || P.chave::text = A.pai) end
      and not exists (select from exequor_teste.atualizada I
                      where I.transacao = A.transacao and I.operacao = 'insert' and A.operacao <> 'insert'
                        and I.tabela = A.tabela and I.chave = A.chave))";

/// Fails the test for each write in `notes` (as `writesThatNeedALock` gives them) that the transaction made without
/// the lock that `locked` should hold: a row updated or deleted needs its own lock, or for a row of a set its parent's,
/// and a row added to a set its parent's. `alone` names a statement sent by itself, which no lock outlives.
void requireLocks(const QString& notes, const std::set<QString>& locked, const char* alone)
{
    for (const QString& each : notes.split('\n', Qt::SkipEmptyParts)) {
        const QStringList note = each.split('\t');
        const QString operation = note[0], row = note.value(1), parent = note.value(2), statement = note.value(3);
        const std::string done = operation == "insert"   ? "added a row to the set of " + parent.toStdString()
                                 : operation == "delete" ? "deleted " + row.toStdString()
                                                         : "updated " + row.toStdString();
        if (alone)
            ADD_FAILURE() << alone << ' ' << done
                          << ", which no lock can tell as this workstation's own: " << statement.toStdString();
        else if (operation == "insert" && !locked.contains(parent))
            ADD_FAILURE() << "The transaction added " << row.toStdString() << " to a set without its parent's lock, "
                          << "so it did not decide on the set read again: " << statement.toStdString();
        else if (operation != "insert" && !locked.contains(row) && (parent.isEmpty() || !locked.contains(parent)))
            ADD_FAILURE() << "The transaction " << done << " without its lock"
                          << (parent.isEmpty() ? "" : " or its parent's")
                          << ", a window that holds the row will take the write for another user's: "
                          << statement.toStdString();
    }
}

/// A write of this workstation's that updates or deletes a row that a window can hold, or adds a row to a set that a
/// page shows, is known as its own only when it took the lock of the row, or of the set's parent, through a check or
/// `travaLinha`; any other makes the save of a window that holds the row read that another user changed the record,
/// or adds to a set that it no longer read. So as each transaction of the program commits, every such write of
/// it, a savepoint's too, whether a window holds the row now or not, must be under the locks that it took so, named
/// by their keys as they were locked. One statement.
void exigeTravadas(Database& committing)
{
    if (&committing != &db)
        return;
    const std::set<QString> locked = std::exchange(travadasAgora(), {});
    // Unheard by what the test observes: its statements are the program's.
    const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
    const auto restore = qScopeGuard([&] { db.observer = observer; });
    // A test may connect to a database of its own making, where nothing notes the updates.
    if (!db.value("select to_regclass('exequor_teste.atualizada') is not null").flag())
        return;
    // What is left unseen when the program stops acting was written outside a transaction.
    db.run("update exequor_teste.atualizada set vista = true where transacao = pg_current_xact_id_if_assigned()");
    // What the test writes in its own answer is another workstation's doing, and so is a statement that it sends by
    // itself while the program is not acting, such as the rows that it sets up.
    const bool alone = db.inTransactionOfItsOwn();
    if (DatabaseTest::testAnswering || (alone && DatabaseTest::userActing == 0))
        return;
    const std::vector<Sql> held = VersoesLidas::guardadas();
    // A set missing from the list shows itself where a transaction removes rows of a table that belong to a row of a
    // table of windows, going with it, and adds others under the same parent, as a page that saves its set whole does,
    // the parent unlocked.
    Sql query("select (?), ", Sql(writesThatNeedALock, Sql("A.transacao = pg_current_xact_id()")));
    query.add(R"((select string_agg(distinct D.tabela::text || E'\t' || a.attname || E'\t'
                                             || c.confrelid::regclass::text || E'\t' || P.pai, E'\n')
                  from exequor_teste.atualizada D
                  join pg_constraint c on c.conrelid = D.tabela and c.contype = 'f' and cardinality(c.conkey) = 1
                                      and c.confdeltype = 'c' and c.confrelid = any(?::text[]::regclass[])
                  join pg_attribute a on a.attrelid = c.conrelid and a.attnum = c.conkey[1]
                  cross join lateral (select c.confrelid::regclass::text || ' '
                                             || jsonb_build_object(k.attname, D.linha -> a.attname::text)::text
                                      from pg_index x join pg_attribute k on k.attrelid = x.indrelid
                                                                         and k.attnum = x.indkey[0]
                                      where x.indrelid = c.confrelid and x.indisprimary) P(pai)
                  where D.transacao = pg_current_xact_id() and D.operacao = 'delete' and D.profundidade <= 1
                    and D.achar and jsonb_typeof(D.linha -> a.attname::text) <> 'null'
                    and exists (select from exequor_teste.atualizada I
                                where I.transacao = D.transacao and I.tabela = D.tabela and I.operacao = 'insert'
                                  and I.profundidade <= 1
                                  and I.linha -> a.attname::text = D.linha -> a.attname::text)))",
              tablesThatWindowsHold);
    for (const Sql& row : held)
        query.add(", (select tableoid::regclass::text from ?)", row);
    const Rows read = db.query(query);
    requireLocks(read.at(0, 0).text(), locked, alone ? "A statement that the program sent by itself" : nullptr);
    for (const QString& each : read.at(0, 1).text().split('\n', Qt::SkipEmptyParts))
        if (const QStringList set = each.split('\t'); !locked.contains(set.value(3)))
            ADD_FAILURE() << "The transaction removed rows of " << set[0].toStdString() << " and added others under "
                          << "the same " << set.value(2).toStdString() << ", without its lock, as a page that saves "
                          << "a set does: add \"" << set[0].toStdString() << ": " << set.value(1).toStdString()
                          << " -> " << set.value(2).toStdString() << "\" to the sets of the test support";
    for (size_t i = 0; i < held.size(); ++i)
        if (const Value table = read.at(0, int(i + 2));
            !table.isNull() && !tablesThatWindowsHold.contains(table.text(), Qt::CaseInsensitive))
            ADD_FAILURE() << "A window holds " << held[i].trace().simplified().toStdString() << ", of a table whose "
                          << "updates the test support does not watch: add " << table.text().toStdString();
}

/// The last update noted before the program began to act, while it acts; none otherwise.
std::optional<qint64>& notedBeforeTheProgramActed()
{
    static std::optional<qint64> each;
    return each;
}

/// A statement that the program runs outside a transaction commits alone, and no lock of a row outlives it: so no
/// such statement of the program's may update or delete a row of a table that a window can hold, nor add to or
/// remove from a set that a page shows. They are sought from the writes noted while the program acted, on its
/// connection, in a transaction that is not open and whose commit was not seen. What the test writes on its own is left
/// alone.
void followTheProgram()
{
    const bool acting = DatabaseTest::userActing > 0 && !DatabaseTest::testAnswering;
    std::optional<qint64>& before = notedBeforeTheProgramActed();
    if (acting == before.has_value())
        return;
    // A statement now would wait for the query in the background, which the test may be holding back.
    if (db.queryingInBackground()) {
        before.reset();
        return;
    }
    const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
    const auto restore = qScopeGuard([&] { db.observer = observer; });
    try {
        if (!db.value("select to_regclass('exequor_teste.atualizada') is not null").flag()) {
            before.reset();
            return;
        }
        if (acting) {
            before = db.value("select coalesce(max(numero), 0) from exequor_teste.atualizada").bigInteger();
            return;
        }
        const qint64 since = *std::exchange(before, std::nullopt);
        requireLocks(
            db.value(Sql(writesThatNeedALock, Sql("A.numero > ? and not A.vista and A.servidor = pg_backend_pid() "
                                                  "and A.transacao is distinct from pg_current_xact_id_if_assigned()",
                                                  since)))
                .text(),
            {}, "A statement outside a transaction");
    } catch (const Error&) {
        // A connection that the test broke, or a transaction that failed, tells nothing here.
        before.reset();
    }
}

} // namespace

namespace {

ProgramLog* listening = nullptr;

} // namespace

ProgramLog::ProgramLog(const char* category) : category(category), outer(std::exchange(listening, this))
{
    before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        for (ProgramLog* log = listening; log; log = log->outer)
            if (qstrcmp(context.category, log->category) == 0)
                log->lines << message;
    });
}

ProgramLog::~ProgramLog()
{
    qInstallMessageHandler(before);
    listening = outer;
}

RoleOfItsOwn::RoleOfItsOwn(const QString& options)
    : name(QString("papel_%1").arg(QCoreApplication::applicationPid())), user(qgetenv("PGUSER"))
{
    db.run(Sql("create role ? ?", Sql::name(name), Sql(options.toUtf8().constData())));
    qputenv("PGUSER", name.toUtf8());
}

RoleOfItsOwn::~RoleOfItsOwn()
{
    qputenv("PGUSER", user);
    db.run(Sql("drop role ?", Sql::name(name)));
}

void DatabaseTest::programMayAct()
{
    followTheProgram();
}

DatabaseTest::DatabaseTest() : databaseName(QString("test_%1").arg(QCoreApplication::applicationPid()))
{
    runOnServer(Sql("create database ? template exequor_template strategy file_copy", Sql::name(databaseName)));
    workstationsMade = 0;
    Geral = TLocal();
    Geral.Ini = IniFile(folder.filePath("Config.ini"));
    Geral.Ini.WriteString("Conexao.Teste", "Database", databaseName);
    if (losingCommitAnswers()) {
        line = std::make_unique<LossyLine>();
        line->loseCommittedAnswers(true);
        Geral.Ini.WriteString("Conexao.Teste", "Servidor", line->server());
    }
    Geral.Ini.WriteString("Armazenamento", "Endereco", folder.filePath("store"));
    Geral.Ini.WriteString("Armazenamento", "Bucket", "arquivos");
    Geral.Conecta(Geral.Conexoes().front());
    Geral.Autentica("admin", "demo", 1);
    for (const QString& definition : QString(notesUpdates).split("\n--\n"))
        db.run(Sql::stored(definition, {}));
    db.run("select exequor_teste.vigia(?::text[], ?::text[])", tablesThatWindowsHold, setsUnderAParent);
    // As the program does once its window is shown.
    readNumberColumns(db);
    travadasAgora().clear();
    notedBeforeTheProgramActed().reset();
    VersoesLidas::aoTravar = [](const Sql& row) {
        if (!db.inTransaction())
            return;
        // What a rolled back transaction locked is no longer held by the next.
        if (travadasAgora().empty())
            db.afterTransaction([] { travadasAgora().clear(); });
        const std::function<void(const Sql&)> observer = std::exchange(db.observer, {});
        const auto restore = qScopeGuard([&] { db.observer = observer; });
        for (const Record& each :
             db.query("select ? as linha from (select tableoid, * from ?) r", Sql(tableAndKey), row))
            travadasAgora().insert(each.text("linha"));
    };
    Database::committingObserver = [this](Database& committing) {
        exigeTravadas(committing);
        // A statement that the test sends by itself to set up its rows is not the program's: losing its answer would
        // only end what the test made for its connection alone, such as the functions of a temporary schema.
        if (line)
            line->loseCommittedAnswers(!(committing.inTransactionOfItsOwn() && userActing == 0));
    };
    brokenAfterCommit = testAnswering = false;
    userActing = 0;
    commitsOfTheTest = 0;
    // What the test commits in its own answers is another workstation's doing, never the action's.
    countCommitsWith(programCommits);
    if (breakingAfterEachCommit())
        db.observer = [seen = programCommits()](const Sql& statement) mutable {
            if (testAnswering)
                return;
            const quint64 commits = programCommits(), before = std::exchange(seen, commits);
            if (commits == before || userActing == 0 || commits == commitsBeforeUserActed)
                return;
            brokenAfterCommit = true;
            brokenStatement = statement.text().simplified().left(160);
            db.run("select pg_terminate_backend(pg_backend_pid())");
        };
}

void DatabaseTest::runOnServer(const Sql& statement)
{
    Database server;
    server.open({}, "postgres");
    // The connection writes only in a transaction, which neither a database's creation nor its removal can run in.
    server.run("set default_transaction_read_only = off");
    server.run(statement);
}

void DatabaseTest::testAnswers(bool answering)
{
    if (answering == testAnswering)
        return;
    if (answering)
        commitsWhenTheTestAnswered = db.commits();
    else
        commitsOfTheTest += db.commits() - commitsWhenTheTestAnswered;
    testAnswering = answering;
    followTheProgram();
}

quint64 DatabaseTest::programCommits()
{
    return db.commits() - commitsOfTheTest - (testAnswering ? db.commits() - commitsWhenTheTestAnswered : 0);
}

DatabaseTest::~DatabaseTest()
{
    EXPECT_FALSE(db.inTransaction());
    db.observer = {};
    Database::committingObserver = {};
    VersoesLidas::aoTravar = {};
    db.close();
    // So that the sweep can tell that the line lost answers at all.
    if (QFile tally(qEnvironmentVariable("EXEQUOR_LOST_ANSWER")); line && tally.open(QIODevice::Append))
        tally.write(QByteArray::number(line->answersLost()) + '\n');
    runOnServer(Sql("drop database ? with (force)", Sql::name(databaseName)));
}

void DatabaseTest::setClock(const QDateTime& moment)
{
    const Value definition = db.value(R"(
        select format('create or replace function getdate() returns timestamp language sql stable return %L::timestamp',
                      ?::timestamp))",
                                      moment);
    db.run(Sql::stored(definition.text(), {}));
    Geral.DataServidor();
}

void DatabaseTest::failWhen(std::function<bool(const Sql&)> condition)
{
    failed = false;
    db.observer = [this, condition](const Sql& statement) {
        if (failed || !condition(statement))
            return;
        failed = true;
        db.run("do $$ begin raise 'falha provocada'; end $$");
    };
}

void DatabaseTest::failStatement(int n)
{
    failWhen([n](const Sql&) mutable { return --n == 0; });
}

void DatabaseTest::failStatementWith(const QString& text)
{
    failWhen([text](const Sql& statement) { return statement.text().contains(text, Qt::CaseInsensitive); });
}

void DatabaseTest::failStatementAfterCommitWith(const QString& text)
{
    // A statement outside a transaction, once one has been open or a write sent by itself has committed, comes after
    // its end.
    failWhen([text, written = false, commits = db.commits()](const Sql& statement) mutable {
        written = written || db.inTransaction() || db.commits() != commits;
        return written && !db.inTransaction() && statement.text().contains(text, Qt::CaseInsensitive);
    });
}

bool DatabaseTest::failureHappened()
{
    db.observer = {};
    return failed;
}

void DatabaseTest::cutConnection()
{
    otherWorkstation()->run("select pg_terminate_backend(?, 5000)", db.value("select pg_backend_pid()"));
}

void DatabaseTest::beforeStatementWith(const QString& text, std::function<void()> action)
{
    db.observer = [text, action](const Sql& statement) {
        if (!statement.text().contains(text, Qt::CaseInsensitive))
            return;
        const std::function<void()> now = action; // the observer, and with it `action`, is gone after this
        db.observer = {};
        now();
    };
}

QStringList DatabaseTest::statementsSentBy(const std::function<void()>& action)
{
    QStringList sent;
    db.observer = [&](const Sql& statement) { sent << statement.text(); };
    const struct Forget {
        ~Forget() { db.observer = {}; }
    } forget;
    action();
    return sent;
}

std::unique_ptr<Database> DatabaseTest::otherWorkstation() const
{
    ++workstationsMade;
    auto other = std::make_unique<Database>();
    other->open({}, databaseName);
    return other;
}

bool DatabaseTest::madeAnotherWorkstation()
{
    return workstationsMade > 0 || db.exists("select from pg_stat_activity where datname = current_database() "
                                             "and backend_type = 'client backend' and pid <> pg_backend_pid()");
}

void DatabaseTest::waitUntilWaitingForALock(const Value& pid) const
{
    const std::unique_ptr<Database> watcher = otherWorkstation();
    for (int wait = 0; wait < 200; ++wait) {
        if (watcher->exists("select from pg_stat_activity where pid = ? and wait_event_type = 'Lock'", pid))
            return;
        QThread::msleep(20);
    }
}

QList<int> DatabaseTest::vehiclesOfTheirOwn(int count)
{
    return db
        .query(R"(insert into frtVeiculo (nnVeiculo, dsPlaca, idMarca, idModelo, idFilial, idCidadePlaca)
                  select 'T' || n, 'TST' || n, idMarca, idModelo, idFilial, idCidadePlaca
                  from (select * from frtVeiculo where not flInativo order by idVeiculo limit 1) V,
                       generate_series(1, ?) n
                  order by n
                  returning idVeiculo)",
               count)
        .integers("idVeiculo");
}

QString DatabaseTest::failingCheck(const QString& name) const
{
    QProcess psql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PGOPTIONS", "-c client_min_messages=warning");
    psql.setProcessEnvironment(environment);
    psql.start("psql", {"-Xq", "-v", "ON_ERROR_STOP=1", "-d", databaseName, "-o", "/dev/null", "-c", "begin", "-f",
                        qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/db/" + name, "-c", "rollback"});
    if (!psql.waitForFinished(60000))
        return name + " did not end";
    return psql.exitCode() == 0 ? QString() : name + ": " + QString::fromUtf8(psql.readAllStandardError());
}

QString DatabaseTest::fileWith(const QString& name, const QByteArray& contents) const
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    return file.fileName();
}
