/*
 * Times starting the program, opening each form of the menus and searching in the finders.
 * Starting is held against an empty window, opening against the small data, and a search against
 * its own statements sent through bare libpq. Searches share the Finding fixture, which captures
 * the statements of one search, replays them and looks in their plans for sequential scans. The
 * sample order supplies texts that are sure to be found.
 */
#include "areas.h"
#include "bench/Bench.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/ufrmCadOS.h"

#include <libpq-fe.h>

TEST_F(Bench, Start)
{
    // Both programs run with the same preloaded library, which ends them with code 0 once a
    // QMainWindow has been painted. The time is thus from launching the process to its end just
    // after that paint.
    const auto start = [](const QString& program) {
        const QDir folder = QCoreApplication::applicationDirPath();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", folder.filePath("libquit_when_painted.so"));
        environment.insert("EXEQUOR_CONFIG", Geral.Ini.FileName());
        environment.insert("EXEQUOR_SENHA", "demo");
        return median([&] {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(folder.filePath(program), {"Login=admin"});
            // A program that never paints fails here when the wait runs out, and one that crashes
            // or ends with another code fails too.
            EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0);
        });
    };
    reportTime("start to the main window", start("exequor"), start("empty_window"), 3);
}

TEST_F(Bench, OpenEachForm)
{
    // Results are kept by form name, so a form that stands in two menu entries keeps the later
    // time. Forms are closed before each run, outside the timing; those of the last run stay open
    // until the next entry begins.
    const auto openAll = [this] {
        QMap<QString, double> times;
        for (const Area& area : allAreas())
            for (const MenuEntry& entry : area.menu)
                times[entry.form] = median([&] { guarded(entry.open), User::settle(); }, [this] { closeForms(); }, 5);
        return times;
    };
    // The small data must be measured first, because useLargeData() moves the connection and the
    // main window to the large data for the rest of the test.
    const QMap<QString, double> small = openAll();
    useLargeData();
    const QMap<QString, double> large = openAll();

    // The worst are those furthest from the target, or nearest to missing it.
    QStringList forms = large.keys();
    // Orders by the share of the allowance that is used, not by plain time. A form going from 10
    // to 24 ms may take 30 and scores 0.8; one going from 100 to 135 ms may take 150, scores 0.9
    // and comes first.
    std::ranges::sort(forms, std::greater(),
                      [&](const QString& form) { return large[form] / std::max(1.5 * small[form], small[form] + 20); });
    for (const QString& form : forms.first(5))
        reportTime(QString("open %1 (worst of %2)").arg(form).arg(forms.size()), large[form], small[form], 1.5, 20);
}

/// Each is a round trip on a branch's long line, the first time that a user opens the form.
TEST_F(Bench, StatementsToOpenEachForm)
{
    QMap<QString, int> sent;
    for (const Area& area : allAreas())
        for (const MenuEntry& entry : area.menu) {
            // Each form is opened just once here, since a second opening could find things already
            // loaded and send fewer statements.
            sent[entry.form] = int(statementsOf([&] { guarded(entry.open), User::settle(); }).size());
            closeForms();
        }
    QStringList forms = sent.keys();
    // The sort is stable over the sorted keys of the map, so forms with equal counts stay in order
    // of name.
    std::ranges::stable_sort(forms, std::greater(), [&](const QString& form) { return sent[form]; });
    for (const QString& form : forms.first(5))
        report(QString("statements to open %1 (most of %2)").arg(form).arg(forms.size()),
               QString("%1 statements").arg(sent[form]), "", "", "at most 10", sent[form] <= 10);
}

namespace {

// Holds what the search tests share. Everything runs on the large data, and the second connection
// goes to the same database.
class Finding : public Bench {
protected:
    Finding() { useLargeData(); }

    /// The search as the user makes it, against its own statements through bare libpq.
    void measure(const QString& work, QWidget& form, const QString& option, const QString& text,
                 const QString& edit = "EdtTextoLocaliza")
    {
        user.choose(form, "cmbLocalizaPor", option);
        user.type(form, edit, text);
        auto& typedIn = user.find<QLineEdit>(form, edit);
        const auto search = [&] { user.press(typedIn, Qt::Key_Return); };
        // One untimed search collects the statements to replay, and the check after it makes sure
        // that the text found something; a search without rows would be no fair measure.
        const std::vector<Sql> statements = statementsOf(search);
        EXPECT_GT(user.grid(form).count(), 0) << work;

        // The reference covers sending the statements and receiving their rows, so the margin is
        // what the form adds. At 100 ms the search may take 130; at 40 ms the slack decides, and
        // it may take 60.
        reportTime(work, median(search),
                   median([&] { std::ranges::for_each(statements, [this](auto& each) { runBare(each); }); }), 1.3, 20);
        // A row is printed for each large table scanned, always as a miss; a search without such
        // scans adds no row.
        for (const Sql& statement : statements)
            for (const QString& table : largeTablesScanned(statement))
                report(work, "scans " + table, "", "", "no sequential scan of a large table", false);
    }

    void runBare(const Sql& statement)
    {
        // The list owns the bytes that the pointers refer to, and must live until the call
        // returns. It may grow meanwhile, as that moves the QByteArray objects and not their
        // contents. A null pointer is sent as SQL NULL.
        QByteArrayList texts;
        std::vector<const char*> values;
        for (const Sql::Bound& bound : statement.values())
            values.push_back(bound.value.isNull() ? nullptr : texts.emplace_back(bound.value.bytes()).constData());
        PGresult* result = PQexecParams(bare.get(), statement.text().toUtf8(), int(values.size()), nullptr,
                                        values.data(), nullptr, nullptr, 0);
        // This status means that rows could be returned, so a captured statement that gives no
        // result set would fail here.
        EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQresultErrorMessage(result);
        PQclear(result);
    }

    static QStringList largeTablesScanned(const Sql& statement)
    {
        // A plan line has "actual" only if that step ran; one marked as never executed is passed
        // over. The dot stops at a line break, so a match stays within one line. The statement is
        // really executed by "explain analyze".
        static const QRegularExpression scan(R"(Seq Scan on (\w+).*actual)");
        QStringList tables;
        for (const auto& match :
             scan.globalMatch(db.query("explain analyze ?", statement).texts("QUERY PLAN").join('\n')))
            tables << match.captured(1);
        // Size is taken from the planner's estimate in pg_class, which costs no counting of the
        // tables.
        return db.query("select relname from pg_class where relname = any(?) and reltuples > 50000", tables)
            .texts("relname");
    }

    template <class Finder>
    void inDialog(std::function<void(Finder&)> steps)
    {
        // The expectation has to be set before ShowModal(), which blocks until the dialog closes.
        // The steps run while it is open, and reject() then lets the call return.
        user.expect({dialog<Finder>([steps](Finder& form) {
            steps(form);
            form.reject();
        })});
        Finder().ShowModal();
    }

    /// An order in the middle of the data, whose requester holds its contract.
    Record sample() const
    {
        // Takes the lowest idOS above 150000, so repeated calls give the same order. Requiring a
        // CPF that is not empty also leaves out null ones, so each search has a text to type.
        return db.first(R"(
            select O.cdOS, C.cdContrato, P.nmPessoa, F.cdCPF, H.nmPessoa nmTitular, HF.cdCPF cdCPFTitular
            from funOS O
            join cntContrato C using (idContrato)
            join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante and P.dsNomeSocial is null
            join tbgPessoaFisica F on F.idPessoa = P.idPessoa and F.cdCPF <> ''
            join tbgPessoa H on H.idPessoa = C.idPessoa
            join tbgPessoaFisica HF on HF.idPessoa = H.idPessoa and HF.cdCPF <> ''
            where O.idOS > 150000 order by O.idOS limit 1)");
    }

    // PQfinish closes the connection when the fixture goes. JIT is turned off for this session, so
    // no compiling is counted in the reference.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> bare{PQconnectdb("dbname=exequor_large options='-c jit=off'"),
                                                            PQfinish};
};

} // namespace

TEST_F(Finding, Person)
{
    auto& form = Geral.CriaForm<TfrmCadPessoaFisica>();
    measure("find a person by name", form, "Nome", sample().text("nmPessoa"));
    measure("find a person by CPF", form, "CPF", sample().text("cdCPF"));
}

TEST_F(Finding, Contract)
{
    // Contracts are searched by the name and CPF of the contract's holder, while orders are
    // searched by those of the requester.
    inDialog<TfrmLocalizaContrato>([this](auto& form) {
        measure("find a contract by number", form, "Contrato", sample().text("cdContrato"), "edtLocaliza");
        measure("find a contract by name", form, "Nome", sample().text("nmTitular"), "edtLocaliza");
        measure("find a contract by CPF", form, "CPF", sample().text("cdCPFTitular"), "edtLocaliza");
    });
}

TEST_F(Finding, Order)
{
    inDialog<TfrmLocalizaOS>([this](auto& form) {
        measure("find an order by number", form, "Código da OS/Venda", sample().text("cdOS"));
        measure("find an order by name", form, "Nome do Solicitante", sample().text("nmPessoa"));
        measure("find an order by CPF", form, "CPF do Solicitante", sample().text("cdCPF"));
    });
    // The same searches are repeated in the editor, which is a form of the main window and needs
    // no modal dialog around it.
    auto& editor = Geral.CriaForm<TfrmCadOS>();
    measure("find an order by number, in the editor", editor, "Nº da OS", sample().text("cdOS"));
    measure("find an order by name, in the editor", editor, "Nome do Solicitante", sample().text("nmPessoa"));
}
