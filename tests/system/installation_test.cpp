#include "core/ufrmLogin.h"
#include "service_orders/budget/orcamento.h"
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/components/linhas.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/rules/taxas.h"
#include "service_orders/ufrmCadOS.h"
#include "system/Sweep.h"

namespace {

struct Ran {
    int code = -1;
    QString errors, output;
};

/// A program run from the top of the source tree.
Ran run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(qEnvironmentVariable("EXEQUOR_SOURCE"));
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

/// Its exit code.
int execute(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    return run(program, arguments, input).code;
}

/// A statement on the server's own database.
void onServer(const QString& statement)
{
    Database server;
    server.open({}, "postgres");
    server.run(Sql::stored(statement, {}));
}

/// A statement on one of the server's databases, as psql runs it.
int psql(const QString& database, const QStringList& arguments)
{
    return execute("psql", QStringList{"-Xq", "-v", "ON_ERROR_STOP=1", "-o", "/dev/null", "-d", database} + arguments);
}

/// An empty database made as db/install makes it.
void makeEmpty(const QString& name)
{
    onServer(QString("create database %1 template template0 encoding 'UTF8' locale_provider icu icu_locale 'pt-BR' "
                     "locale 'C.UTF-8'")
                 .arg(name));
}

/// A database made as db/install makes it, with the tables of the last version that carried no stamp, and the small
/// firm that the program of that version left in them.
void makeUnstamped(const QString& name, bool withFirm = true)
{
    makeEmpty(name);
    QStringList files{"-f", "db/updates/unstamped.sql"};
    if (withFirm)
        files << "-f"
              << "db/updates/unstamped-firm.sql";
    ASSERT_EQ(psql(name, files), 0);
}

/// One answer of a query on another database.
QString answer(const QString& database, const QString& query)
{
    Database other;
    other.open({}, database);
    return other.value(Sql::stored(query, {})).text();
}

/// Every order's and budget's total and fee credit.
QString figures(const QString& database)
{
    return answer(database, R"(
        select string_agg(concat_ws(' ', kind, id, total, fee), ', ' order by kind, id)
        from (select 'OS' as kind, idOS as id, vlCreditoTaxaDoExequor as fee,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOs where idOS = O.idOS) - vlCredito - vlCreditoTaxaDoExequor - vlDesconto
              from funOS O
              union all
              select 'orçamento', idOrcamento, vlCreditoTaxaDoExequor,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOrcamento where idOrcamento = B.idOrcamento) - vlCredito - vlCreditoTaxaDoExequor
              from funOrcamento B) F(kind, id, fee, total))");
}

/// The fee-credit figures of the older orders and budgets that the program's rules decide line by line: each one's
/// total and fee credit, and an order's instalments.
QString lineFigures()
{
    return db
        .value(R"(
        select string_agg(concat_ws(' ', kind, id, total, fee, bills), ', ' order by kind, id)
        from (select 'OS' as kind, idOS as id, vlCreditoTaxaDoExequor as fee,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOs where idOS = O.idOS) - vlCredito - vlCreditoTaxaDoExequor - vlDesconto,
                     (select string_agg(F.vlFatura::text, '+' order by F.cdReferencia)
                      from funFaturaOS V join cntFatura F using (idFatura) where V.idOS = O.idOS)
              from funOS O where idOS >= 9406
              union all
              select 'orçamento', idOrcamento, vlCreditoTaxaDoExequor,
                     (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                      from funComponenteOrcamento where idOrcamento = B.idOrcamento) - vlCredito - vlCreditoTaxaDoExequor,
                     null
              from funOrcamento B where idOrcamento >= 9601) F(kind, id, fee, total, bills))")
        .text();
}

/// The checks of tests/db that hold for any firm's data, not only the demo's.
int checkAnyFirm(const QString& database)
{
    int failed = 0;
    for (const char* file : {"00_routines.sql", "01_makers.sql", "55_order_figures.sql"})
        failed += psql(database, {"-c", "begin", "-f", QString("tests/db/") + file, "-c", "rollback"}) != 0;
    return failed;
}

/// The figures of an older firm as its update leaves them: all as they were, but that the fee credit of an order with
/// no line goes, since no line can hold it, and its total was below nothing.
QString asUpdated(const QString& figures)
{
    EXPECT_THAT(figures, HasText("OS 9408 -850.00 850.00"));
    return QString(figures).replace("OS 9408 -850.00 850.00", "OS 9408 0.00 0.00");
}

/// The definitions that pg_dump gives of everything but the data.
QString definitionsOf(const QString& database)
{
    const Ran dump = run("pg_dump", {"--schema-only", "--no-owner", "-d", database});
    EXPECT_EQ(dump.code, 0) << dump.errors;
    // A dump is fenced by a key of its own.
    QStringList lines = dump.output.split('\n');
    lines.removeIf(
        [](const QString& line) { return line.startsWith("\\restrict") || line.startsWith("\\unrestrict"); });
    return lines.join('\n');
}

class Installation : public FormTest {
protected:
    Installation()
    {
        user.otherwise = [this](QDialog& window) {
            if (const auto* box = qobject_cast<QMessageBox*>(&window))
                EXPECT_THAT(box->text(), testing::Not(HasText("ACONTECEU UM ERRO"))) << opening;
        };
    }

    QString opening;
};

} // namespace

TEST_F(Installation, AsTheReadmeSaysGivesAUserWhoCanOpenEveryForm)
{
    const QString name = databaseName + "_empty";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    EXPECT_EQ(execute("bash", {"db/install", name}), 1);
    ASSERT_EQ(execute("psql", {"-X", "-d", name, "-f", "db/first-user.sql"},
                      "Exemplo Ltda\nCapital\nMatriz\nMaria da Silva\nmaria\nsenha ção\n"),
              0);
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);

    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha ção", "Database=" + name}).Executa());
    openMainWindow(allAreas());
    mainWindow->FormActivate();
    for (const Area& area : allAreas()) {
        for (const MenuEntry& entry : area.menu) {
            opening = entry.form;
            EXPECT_TRUE(Geral.Permitido(entry.Tag)) << opening;
            guarded(entry.open);
            for (TfrmSimples* form : mainWindow->MDIChildren()) {
                for (QTabWidget* tabs : descendants<QTabWidget>(form))
                    if (tabs->isVisible() && tabs->isTabEnabled(1))
                        tabs->setCurrentIndex(1);
                form->done(QDialog::Rejected);
            }
        }
    }
}

TEST_F(Installation, FillsADatabaseMadeBeforehandOnlyWhenItSortsNamesAsThisOneDoes)
{
    const QString unfit = databaseName + "_libc", fit = databaseName + "_icu";
    onServer(QString("create database %1 template template0 encoding 'UTF8' locale 'C.UTF-8'").arg(unfit));
    onServer(QString("create database %1 template template0 encoding 'UTF8' locale_provider icu icu_locale 'pt-BR' "
                     "locale 'C.UTF-8'")
                 .arg(fit));
    const Ran refused = run("bash", {"db/install", unfit});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("The database " + unfit + " sorts names by the collation C.UTF-8"));
    EXPECT_THAT(refused.errors, HasText("Nothing was changed."));
    // Division by zero when a table is there.
    EXPECT_EQ(execute("psql", {"-Xqd", unfit, "-v", "ON_ERROR_STOP=1", "-c",
                               "select 1 / (count(*) = 0)::integer from pg_stat_user_tables"}),
              0);
    EXPECT_EQ(execute("bash", {"db/install", fit}), 0);
    onServer("drop database " + unfit);
    onServer("drop database " + fit + " with (force)");
}

TEST_F(Installation, ReloadsTheRoutinesOnlyOnTheTablesThatTheyExpect)
{
    const QString name = databaseName + "_older";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);
    const auto stamped = [&](const QString& statement) {
        ASSERT_EQ(execute("psql", {"-Xqd", name, "-v", "ON_ERROR_STOP=1", "-c", statement}), 0);
    };

    // The tables of an older version, say one whose order lines lack a column that the routines write.
    stamped("create or replace function exequor_schema_version() returns text language sql immutable return 'older'");
    // They end with their own code, which tells them from a routine that fails.
    const Ran older = run("bash", {"db/install", "--routines", name});
    EXPECT_EQ(older.code, 3);
    EXPECT_THAT(older.errors, HasText("The tables of " + name + " are not those that these routines expect"));
    EXPECT_THAT(older.errors, HasText("db/install --update " + name));
    const Ran unknown = run("bash", {"db/install", "--update", name});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_THAT(unknown.errors,
                HasText("No update of db/updates takes the tables of " + name + " from their version (older)"));

    stamped("drop function exequor_schema_version");
    const Ran unstamped = run("bash", {"db/install", "--routines", name});
    EXPECT_EQ(unstamped.code, 3);
    EXPECT_THAT(unstamped.errors, HasText("carry no version"));

    // Once the tables have been brought to this version by hand.
    EXPECT_EQ(execute("bash", {"db/install", "--stamp", name}), 0);
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);
    onServer("drop database " + name + " with (force)");

    const Ran nothing = run("bash", {"db/install", "--routines", name});
    EXPECT_EQ(nothing.code, 1);
}

TEST_F(Installation, BringsAnOlderFirmToThisVersionWithItsFiguresAsTheyWere)
{
    const QString name = databaseName + "_unstamped", fresh = databaseName + "_fresh";
    makeUnstamped(name);
    const QString before = figures(name);

    const Ran updated = run("bash", {"db/install", "--update", name});
    ASSERT_EQ(updated.code, 0) << updated.errors;
    EXPECT_EQ(figures(name), asUpdated(before));
    // Each older line that a fee paid holds its share of the stored credit, taken in the order in which the lines came:
    // all that the fee grants it (9501, 9505), no more than was stored (9511), and what the fee's rule no longer
    // accounts for on the last line that it pays (9514). A budget's own fee credit stays with it.
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOS, vlCreditoTaxaConcedido), ', ' order by 1) "
                           "from funComponenteOs where vlCreditoTaxaConcedido <> 0 and idOS < 9406"),
              "9501 850.00, 9502 850.00, 9503 300.00, 9505 510.00, 9506 45.00, 9508 850.00, 9511 799.00, 9514 1000.00");
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOrcamento, vlCreditoTaxaConcedido), ', ') "
                           "from funComponenteOrcamento where vlCreditoTaxaConcedido <> 0 and idOrcamento < 9601"),
              "9701 850.00");
    EXPECT_EQ(checkAnyFirm(name), 0);

    // The tables, their stamp and the routines are those of a new install. A change of db/schema that comes without
    // its update in db/updates fails here.
    ASSERT_EQ(execute("bash", {"db/install", fresh}), 0);
    EXPECT_EQ(definitionsOf(name), definitionsOf(fresh));
    EXPECT_EQ(answer(name, "select exequor_schema_version()"),
              run("bash", {"db/install", "--version"}).output.trimmed());
    EXPECT_EQ(execute("bash", {"db/install", "--routines", name}), 0);
    onServer("drop database " + fresh + " with (force)");

    // Removing an older line that the fee paid gives back its share.
    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha", "Database=" + name}).Executa());
    ExcluiComponenteOS(9400, 9501);
    ExcluiComponenteOrcamento(9600, 9701);
    // The family pays what it paid: the line and its share of the fee credit go together.
    EXPECT_THAT(figures(name), HasText("OS 9400 4500.00 1150.00"));
    EXPECT_THAT(figures(name), HasText("orçamento 9600 50.00 1150.00"));
}

TEST_F(Installation, AnUpdatedFirmsOlderOrdersGoOnAsTheReleaseBeforeWorkedThem)
{
    const QString name = databaseName + "_older";
    makeUnstamped(name);
    const Ran updated = run("bash", {"db/install", "--update", name});
    ASSERT_EQ(updated.code, 0) << updated.errors;
    // An order made private after its fee line keeps the credit that the family was billed by, on that line.
    EXPECT_THAT(updated.output,
                HasText("The fee credit of 850.00 of order 60007 stays with the order as it was billed, "
                        "held by its line 9520 (component 9003), since the order is under no contract "
                        "now."));
    EXPECT_THAT(updated.output, HasText("The fee credit of 850.00 of order 60008 is 0.00 now, since the order has no "
                                        "line to hold it."));
    EXPECT_EQ(checkAnyFirm(name), 0);
    // Each line holds what its own kind of adding raised: the embalming of a dependant whom the fee's adhesion leaves
    // out (9515) nothing, though the fee pays for it under the contract; the cremation that its fee paid (9516) and
    // the joined second line, paid from the contract's waiting period (9518), theirs. A budget's lines share only what
    // is stored beyond the contract's own part: a dependant's (9601) nothing, a line added after the budget was shown
    // again (9706) nothing.
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOS, vlCreditoTaxaConcedido), ', ' order by 1) "
                           "from funComponenteOs where vlCreditoTaxaConcedido <> 0 and idOS >= 9406"),
              "9516 300.00, 9518 850.00, 9520 850.00");
    EXPECT_EQ(answer(name, "select string_agg(concat_ws(' ', idComponenteOrcamento, vlCreditoTaxaConcedido), ', ') "
                           "from funComponenteOrcamento where vlCreditoTaxaConcedido <> 0 and idOrcamento >= 9601"),
              "9704 850.00");

    // The figures below are those that the release before showed for the same steps on the same rows.
    ASSERT_TRUE(TfrmLogin({"Login=maria", "Senha=senha", "Database=" + name}).Executa());
    // But for the order with no line, which the release before showed at -850.00 850.00.
    EXPECT_EQ(lineFigures(), "orçamento 9601 2100.00 1150.00, orçamento 9602 2100.00 2000.00, OS 9406 4965.00 1150.00, "
                             "OS 9407 2400.00 850.00, OS 9408 0.00 0.00");

    const auto remove = [&](int idOS, int component) {
        TfrmCadOS& order = AbreOS(idOS);
        user.page(order, "Dados");
        QWidget& lines = user.page(order, "Componentes");
        user.select(user.grid(lines, "lsvComponentes"), "idComponente", component);
        user.expect({yes("Deseja realmente excluir este serviço?")});
        user.click(lines, "Excluir Comp.");
        order.done(QDialog::Rejected);
    };
    remove(9406, 9003);
    EXPECT_THAT(lineFigures(), HasText("OS 9406 4200.00 1150.00"))
        << "the embalming that no fee paid gives back nothing";
    remove(9406, 9007);
    EXPECT_THAT(lineFigures(), HasText("OS 9406 900.00 850.00")) << "the cremation gives back what its fee raised";

    auto& budgets = user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");
    const auto pickAgain = [&](int budget, int deceased) {
        budgets.Localiza(budget);
        user.click(budgets, "Altera");
        user.expect({dialog<TfrmLocalizaCliente>([&, deceased](TfrmLocalizaCliente& finder) {
                         user.select(user.grid(finder), "idPessoa", deceased);
                         user.click(finder, "OK");
                     }),
                     info("Informações definidas automaticamente")});
        user.clickBeside(budgets, "Nome do Falecido");
        user.click(budgets, "Grava");
    };
    pickAgain(9601, 9112);
    EXPECT_THAT(lineFigures(), HasText("orçamento 9601 2100.00 1150.00")) << "the contract's own part counts once";
    // Here this release differs on purpose: the release before dropped what the holder's lines raised when the
    // deceased was picked again (2950.00 1150.00), and this one keeps it while the lines are there.
    pickAgain(9602, 9100);
    EXPECT_THAT(lineFigures(), HasText("orçamento 9602 2100.00 2000.00"));

    for (const int id : {9406, 9407}) {
        const Record os = LeOS(id);
        const Decimal saldo = ExigeSaldoAParcelar(os, {});
        const FormaDoPlano promissoria{FormaPagamento::NotaPromissoria, "NOTA PROMISSÓRIA"};
        (void)LancaPlanoDaOS(id, parcelasDoPlano({os.date("dtOS"), saldo, 0, 3, promissoria, promissoria}));
    }
    EXPECT_EQ(lineFigures(), "orçamento 9601 2100.00 1150.00, orçamento 9602 2100.00 2000.00, "
                             "OS 9406 900.00 850.00 300.00+300.00+300.00, OS 9407 2400.00 850.00 800.00+800.00+800.00, "
                             "OS 9408 0.00 0.00");

    // The embalming that holds the credit of the order made private gives it back as it goes, so that what is left to
    // bill is what the family was billed. The release before kept the credit with no line (1550.00 850.00).
    remove(9407, 9003);
    EXPECT_THAT(lineFigures(), HasText("OS 9407 2400.00 0.00 800.00+800.00+800.00"));
    EXPECT_EQ(checkAnyFirm(name), 0);
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, TheUpdatesRulesOfTheFeeCreditAreThoseOfTheProgram)
{
    // The update restates in SQL the rules by which the program raised the fee credit as lines came in
    // (db/updates/fee-credit-rules.sql). They must give the same answers on every fee, member and waiting period.
    QFile rules(qEnvironmentVariable("EXEQUOR_SOURCE") + "/db/updates/fee-credit-rules.sql");
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    for (const QString& statement : QString::fromUtf8(rules.readAll()).split(";\n"))
        if (statement.contains("create function"))
            db.run(Sql::stored(statement, {}));

    // Contract 4's fees, with waiting periods of their own for the contract and each member: the holder's own, a
    // dependant's excluded adhesion, and a dependant without one.
    db.run("update cntServicoContrato set dtCarencia = timestamp '2026-05-10', dtAdesao = timestamp '2026-02-10' "
           "where idContrato = 4");
    db.run("update cntAdesoesServicoCliente set dtCarencia = timestamp '2026-07-01' where idContrato = 4");
    db.run("update cntAdesoesServicoCliente set flExcluido = true where idContrato = 4 and idPessoa = 31");
    db.run("delete from cntAdesoesServicoCliente A using cntServicoContrato SC, cntServico S "
           "where A.idServicoContrato = SC.idServicoContrato and S.idServico = SC.idServico and S.flTaxaDoExequor "
           "and A.idContrato = 4 and A.idPessoa = 32");
    const Rows cases = db.query(R"(
        select distinct SC.idContrato, M.idPessoa, C.idServico
        from cntServicoContrato SC
        cross join lateral (select idPessoa from cntContrato where idContrato = SC.idContrato
                            union select idPessoa from cntDependente where idContrato = SC.idContrato) M
        cross join (select idServico from cntServicoTaxaDoExequor union select min(idServico) from cntServico) C
        where SC.idContrato in (1, 4)
        order by 1, 2, 3)");
    ASSERT_GT(cases.size(), 8);

    int compared = 0;
    // The days on either side of each bound of each order type's window, counted from three months before each of
    // the two waiting periods, and one long after.
    const Rows days = db.query(R"(
        select distinct (start + make_interval(days => bound))::date as day
        from (values (date '2026-02-10'), (date '2026-04-01')) W(start)
        cross join (select unnest(array[qtDiasCarenciaDe - 1, qtDiasCarenciaDe, qtDiasCarenciaAte, qtDiasCarenciaAte + 1])
                    from funTipoOS where qtDiasCarenciaAte < 1000) B(bound)
        union select date '2030-01-01'
        order by 1)");
    ASSERT_GT(days.size(), 12);
    for (const Record& row : days) {
        const QDate day = row.date("day");
        setClock(day);
        for (const Record& line : cases) {
            for (const CarenciaDaTaxa carencia : {CarenciaDaTaxa::DaAdesao, CarenciaDaTaxa::DoContrato}) {
                for (const bool natural : {true, false}) {
                    const TaxaDoFalecido taxa{line.integer("idContrato"), line.integer("idPessoa"), natural, carencia};
                    const std::optional<Decimal> program = CreditoDaTaxa(taxa, line["idServico"], "fee");
                    const Value update =
                        db.value("select pg_temp.fee_grant(?, ?, ?, ?, ?, getdate())", line["idContrato"],
                                 line["idPessoa"], carencia == CarenciaDaTaxa::DaAdesao, natural, line["idServico"]);
                    const QString what = QString("%1 %2 %3 %4 %5 on %6")
                                             .arg(line.integer("idContrato"))
                                             .arg(line.integer("idPessoa"))
                                             .arg(line.integer("idServico"))
                                             .arg(int(carencia))
                                             .arg(natural)
                                             .arg(day.toString(Qt::ISODate));
                    EXPECT_EQ(program.has_value(), !update.isNull()) << what;
                    if (program && !update.isNull())
                        EXPECT_EQ(program->rounded(2, Rounding::halfAway), update.decimal()) << what;
                    compared += program.has_value();
                }
            }
        }
        for (const int contract : {1, 4})
            EXPECT_EQ(CalculaCreditoTaxa(contract),
                      db.value("select pg_temp.contract_fee_credit(?, getdate())", contract).decimal())
                << contract << " on " << day.toString(Qt::ISODate);
    }
    EXPECT_GT(compared, 20) << "the cases reach the fees";
}

TEST_F(Installation, UpdatesOnlyTablesThatItKnowsAndWritesNothingWhenAStepFails)
{
    // Unstamped tables are first found to be those of the last version that carried no stamp. An administrator
    // who added the new column by hand is told so.
    const QString byHand = databaseName + "_byhand";
    makeUnstamped(byHand, false);
    ASSERT_EQ(
        psql(byHand, {"-c", "alter table funComponenteOs add vlCreditoTaxaConcedido numeric(14,2) not null default 0"}),
        0);
    const Ran refused = run("bash", {"db/install", "--update", byHand});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("The tables of " + byHand +
                                        " are not those of the last version that carried no "
                                        "stamp (db/updates/unstamped.sql). They differ in:\n"
                                        "    only in the database: column funcomponenteos.vlcreditotaxaconcedido "
                                        "numeric(14,2) not null default 0\n"
                                        "Where they are changes of this version made by hand, undo them"));
    EXPECT_EQ(answer(byHand, "select (to_regproc('exequor_schema_version') is null)::text"), "true");
    onServer("drop database " + byHand + " with (force)");

    // Tables stamped as of that version, where the update's first step meets a column that is there already.
    const QString failing = databaseName + "_failing";
    makeUnstamped(failing);
    QFile update(qEnvironmentVariable("EXEQUOR_SOURCE") + "/db/updates/001-fee-credit-kept-on-lines.sql");
    ASSERT_TRUE(update.open(QIODevice::ReadOnly));
    const QString from = QString::fromUtf8(update.readLine()).section(' ', 2, 2);
    ASSERT_EQ(psql(failing, {"-c",
                             "create function exequor_schema_version() returns text language sql immutable return '" +
                                 from + "'",
                             "-c", "alter table funComponenteOrcamento add vlCreditoTaxaConcedido integer"}),
              0);
    const Ran failed = run("bash", {"db/install", "--update", failing});
    EXPECT_EQ(failed.code, 1);
    EXPECT_THAT(failed.errors, HasText("column \"vlcreditotaxaconcedido\" of relation \"funcomponenteorcamento\" "
                                       "already exists"));
    EXPECT_THAT(failed.errors, HasText("The update of " + failing +
                                       " failed at the statement above, so none of it was "
                                       "applied."));
    EXPECT_EQ(answer(failing, "select exequor_schema_version()"), from);
    EXPECT_EQ(answer(failing, "select count(*) from pg_attribute where attname = 'vlcreditotaxaconcedido'"), "1");
    onServer("drop database " + failing + " with (force)");
}

TEST_F(Installation, UpdatesAFirmRestoredFromItsBackupAndSaysWhenThereIsNothingToUpdate)
{
    // A restored backup reads some constraints back in other words than the statements that made them (a list of
    // texts that a varchar column must be one of), and they are still the same constraints.
    const QString firm = databaseName + "_firm", restored = databaseName + "_restored";
    const QString backup = folder.path() + "/firm.dump";
    makeUnstamped(firm);
    ASSERT_EQ(execute("pg_dump", {"-Fc", "-f", backup, "-d", firm}), 0);
    makeEmpty(restored);
    ASSERT_EQ(execute("pg_restore", {"-d", restored, backup}), 0);
    const Ran updated = run("bash", {"db/install", "--update", restored});
    EXPECT_EQ(updated.code, 0) << updated.errors;
    EXPECT_EQ(figures(restored), asUpdated(figures(firm)));
    EXPECT_EQ(run("bash", {"db/install", "--stamp", restored}).code, 0);

    // Tables of this version need no update, and are told so.
    const QString version = run("bash", {"db/install", "--version"}).output.trimmed();
    const Ran again = run("bash", {"db/install", "--update", restored});
    EXPECT_EQ(again.code, 0) << again.errors;
    EXPECT_THAT(again.output, HasText("The tables of " + restored + " were at version " + version +
                                      " already, so no update was applied. Its routines are reloaded."));
    EXPECT_THAT(again.output, testing::Not(HasText("Applying")));
    EXPECT_EQ(figures(restored), asUpdated(figures(firm)));
    onServer("drop database " + firm + " with (force)");
    onServer("drop database " + restored + " with (force)");
}

TEST_F(Installation, CommitsAnUpdateOnlyWhenItLeavesTheTablesOfTheSchema)
{
    // A later version whose update forgets the column that its schema adds.
    const QString later = folder.path() + "/later";
    ASSERT_EQ(execute("cp", {"-r", "db", later}), 0);
    QFile schema(later + "/schema/50_service_orders.sql");
    ASSERT_TRUE(schema.open(QIODevice::Append));
    schema.write("alter table funOS add dsNova text;\n");
    schema.close();
    const QString from = run("bash", {"db/install", "--version"}).output.trimmed();
    const QString to = run("bash", {later + "/install", "--version"}).output.trimmed();
    ASSERT_NE(from, to);
    QFile update(later + "/updates/002-forgotten.sql");
    ASSERT_TRUE(update.open(QIODevice::WriteOnly));
    update.write(QString("-- tables: %1 -> %2\nselect 1;\n").arg(from, to).toUtf8());
    update.close();

    const QString name = databaseName + "_current";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    const Ran refused = run("bash", {later + "/install", "--update", name});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasText("After the updates, the tables are not those of db/schema. They differ in:\n"
                                        "    only in db/schema: column funos.dsnova text"));
    EXPECT_THAT(refused.errors, HasText("none of it was applied"));
    EXPECT_EQ(answer(name, "select exequor_schema_version()"), from);
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, StampsOnlyTablesThatAreThoseOfTheSchemaAndSaysWhereOthersDiffer)
{
    const QString name = databaseName + "_changed";
    ASSERT_EQ(execute("bash", {"db/install", name}), 0);
    ASSERT_EQ(
        psql(name, {"-c",
                    "create or replace function exequor_schema_version() returns text language sql "
                    "immutable return 'older'",
                    "-c", "alter table funCausaMorte alter dsCausaMorte type varchar(250)", "-c",
                    "alter table funComponenteOrcamento drop idMovimento", "-c",
                    "alter table funOrcamento alter flAtivo drop not null", "-c",
                    "alter table funOS drop constraint funos_cdos_key", "-c", "create index on funOS (dsComentario)"}),
        0);
    const Ran refused = run("bash", {"db/install", "--stamp", name});
    EXPECT_EQ(refused.code, 1);
    for (const char* difference : {
             "only in the database: column funcausamorte.dscausamorte character varying(250) not null",
             "only in db/schema of this version: column funcausamorte.dscausamorte character varying(200) not null",
             "only in db/schema of this version: column funcomponenteorcamento.idmovimento integer",
             "only in the database: column funorcamento.flativo boolean default true",
             "only in db/schema of this version: constraint funos funos_cdos_key UNIQUE (cdos)",
             "only in the database: index funos USING btree (dscomentario)",
         })
        EXPECT_THAT(refused.errors, HasText(difference));
    EXPECT_EQ(answer(name, "select exequor_schema_version()"), "older");
    onServer("drop database " + name + " with (force)");
}

TEST_F(Installation, TheDemoStartsWithoutAnError)
{
    opening = "the first-activation checks";
    for (const char* login : {"admin", "atendente"}) {
        Geral.Autentica(login, "demo", 0);
        openMainWindow(allAreas());
        mainWindow->FormActivate();
    }
}
