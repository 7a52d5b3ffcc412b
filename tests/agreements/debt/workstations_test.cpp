#include "agreements/debt/OrderInDefault.h"
#include "billing/instalments/boletosDasParcelas.h"
#include "billing/slips/gerador.h"
#include "billing/slips/uBoletoUnificado.h"
#include "service_orders/components/linhas.h"
#include "support/FormTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Many workstations at once on the same orders, each a process with a connection of its own, as a branch has them:
// lines, instalments with their slips, payments at the desk and agreements, all at the same moment. What is refused
// must be refused in the program's words; what is stored must add up afterwards.

namespace {

constexpr int stations = 16, turns = 18;
constexpr int secondsForAll = 40;

/// What a workstation was told, each on a line: "ok", "words: ..." or "fault: ...".
class Logbook {
public:
    explicit Logbook(const QString& path) : file(path) { file.open(QIODevice::WriteOnly | QIODevice::Text); }

    void ok(const char* action) { line(QString("ok ") + action); }
    void told(const QString& text) { line((inWords(text) ? "words: " : "fault: ") + oneLine(text)); }
    void fault(const QString& text) { line("fault: " + oneLine(text)); }

private:
    /// The server's own messages are English; a refusal of the program's is not, and it is never empty.
    static bool inWords(const QString& text)
    {
        static const QRegularExpression server(
            R"(deadlock|violat|duplicate key|could not|transaction|syntax|relation|column|function|null value|SQLSTATE)",
            QRegularExpression::CaseInsensitiveOption);
        return !text.trimmed().isEmpty() && !server.match(text).hasMatch();
    }
    static QString oneLine(QString text) { return text.replace('\r', ' ').replace('\n', ' ').simplified(); }
    void line(const QString& text)
    {
        file.write((text + "\n").toUtf8());
        file.flush();
    }

    QFile file;
};

class ManyWorkstations : public FormTest {
protected:
    /// One of the two orders that are billed and paid, or the one whose lines change.
    struct Orders {
        OrderToBill first, second, lines;
    };

    static void bill(int idOS, Logbook& log)
    {
        const Decimal total = totaisDe(LeOS(idOS)).valorTotalOS().rounded(2, Rounding::halfAway);
        const Decimal half = total.dividedBy(2, 2, Rounding::truncate);
        const QDate today = Geral.DataServidor().date();
        const std::vector<TParcela> plan{
            {referenciaDaParcela(1), today.addDays(10), half, FormaPagamento::BoletoAVista, "BOLETO"},
            {referenciaDaParcela(2), today.addDays(40), total - half, FormaPagamento::BoletoAVista, "BOLETO"}};
        issueSlips(idOS, LancaPlanoDaOS(idOS, plan), log);
    }

    /// As the save of a plan or an agreement issues them, each failure told as its box tells it.
    static void issueSlips(int idOS, const QList<int>& idFaturas, Logbook& log)
    {
        for (const Emissao& slip : issueSlipsOf(idOS, idFaturas))
            if (!slip)
                log.told("ERRO: Não foi possível gerar um boleto para esta parcela. " + slip.Erro);
    }

    /// At the desk: the first open instalment, and its slips cancelled, as the write-off form does.
    static void pay(int idOS)
    {
        const Rows open = Parcelamento::daOS(idOS).parcelas(true);
        if (open.isEmpty())
            return;
        Transaction transaction(db);
        const Record first = open.first();
        BaixaFatura(first.integer("idFatura"), first.text("cdReferencia"),
                    {Geral.DataServidor(), Geral.idUsuario, Geral.idFilialUsuario});
        require(CancelaBoletosDaFaturaPaga(first.integer("idFatura")), "Erro ao cancelar o boleto.");
        transaction.commit();
    }

    static void agree(int idOS, Logbook& log)
    {
        const DividaDaOS debt = DividaDaOS::le(idOS);
        if (debt.faturas.isEmpty())
            return;
        const Decimal total = debt.vlTotalAberto();
        // Equal instalments lose no cent only where the total divides.
        const int instalments = total.dividedBy(2, 2, Rounding::truncate) * 2 == total ? 2 : 1;
        NovoAcordo terms = OrderInDefault::terms();
        terms.parcelas =
            PlanoDeAcordo{
                total, 0, 0, {}, {}, instalments, Geral.DataServidor().date(), {byAgreementSlips, "Boleto de acordo"}}
                .parcelas();
        issueSlips(idOS, GravaAcordo(debt, terms).porBoleto, log);
    }

    static void undoAgreement(int idOS)
    {
        const Value latest = db.value("select max(idAcordo) from funAcordoOS where idOS = ?", idOS);
        if (!latest.isNull())
            ExcluiAcordo(idOS, latest.integer());
    }

    static void addLine(int idOS)
    {
        const Record os = LeOS(idOS);
        const EscolhaDeComponente choice = escolhaDeInclusao(os);
        for (const Record& offer : LeOfertas(choice, 0))
            if (!offer.flag("flPossuiSegundoComponente") && offer.decimal("vlComponente") > 0) {
                ComponenteEscolhido line;
                line.qry = offer;
                line.idUsuarioCadastro = Geral.idUsuario;
                IncluiComponenteOS(idOS, line);
                return;
            }
        throw Refusal("Nenhum componente a oferecer.");
    }

    static void removeLine(int idOS)
    {
        const Value last = db.value("select max(idComponenteOS) from funComponenteOs where idOS = ?", idOS);
        if (!last.isNull())
            ExcluiComponenteOS(idOS, last.integer());
    }

    using Action = void (*)(int idOS, int idOSDasLinhas, Logbook&);
    inline static const std::vector<std::pair<const char*, Action>> actions{
        {"bill", [](int idOS, int, Logbook& log) { bill(idOS, log); }},
        {"pay", [](int idOS, int, Logbook&) { pay(idOS); }},
        {"agree", [](int idOS, int, Logbook& log) { agree(idOS, log); }},
        {"undo agreement", [](int idOS, int, Logbook&) { undoAgreement(idOS); }},
        {"add line", [](int, int lines, Logbook&) { addLine(lines); }},
        {"remove line", [](int, int lines, Logbook&) { removeLine(lines); }},
    };

    /// A workstation's turns, each an action as a user would start it, told as the user would be.
    void work(int station, const Orders& orders, Logbook& log)
    {
        user.otherwise = [&](QDialog& box) {
            if (const auto* message = dynamic_cast<QMessageBox*>(&box))
                log.told(message->text());
        };
        QElapsedTimer clock;
        clock.start();
        for (int turn = 0; turn < turns && clock.elapsed() < secondsForAll * 500; ++turn) {
            const int idOS = station % 2 ? orders.first.id : orders.second.id;
            const auto& [name, action] = actions[(station + turn) % actions.size()];
            try {
                action(idOS, orders.lines.id, log);
                log.ok(name);
            } catch (const Cancelled&) {
                log.ok(name); // its reason was shown in a box, which the log has
            } catch (const Refusal& refusal) {
                log.told(messageOf(refusal));
            } catch (const DatabaseError& error) {
                log.fault(messageOf(error));
            } catch (const std::exception& error) {
                log.told(messageOf(error));
            }
        }
    }

    /// Forks the workstations, and ends any that outlives the time given to all.
    void runWorkstations(const Orders& orders)
    {
        db.close(); // each process opens a connection of its own
        std::vector<pid_t> running;
        for (int station = 0; station < stations; ++station) {
            running.push_back(fork());
            if (running.back() != 0)
                continue;
            Logbook log(folder.filePath(QString("station%1.log").arg(station)));
            work(station, orders, log);
            db.close();
            _exit(0);
        }
        QElapsedTimer clock;
        clock.start();
        for (const pid_t station : running) {
            int status = -1;
            while (waitpid(station, &status, WNOHANG) == 0) {
                if (clock.elapsed() > secondsForAll * 1000) {
                    const QString backends = whatTheServerDoes();
                    kill(station, SIGKILL);
                    waitpid(station, &status, 0);
                    ADD_FAILURE() << "a workstation did not finish in time:\n" << backends.toStdString();
                    break;
                }
                QThread::msleep(20);
            }
            EXPECT_EQ(status, 0);
        }
    }

    /// For a workstation that hangs: what each connection waits for.
    QString whatTheServerDoes() const
    {
        Database other;
        other.open({}, databaseName);
        QStringList lines;
        for (const Record& backend :
             other.query("select concat_ws(' | ', pid, state, wait_event_type, wait_event, left(query, 300)) as line "
                         "from pg_stat_activity where datname = current_database() and pid <> pg_backend_pid()"))
            lines << backend.text("line");
        return lines.join('\n');
    }

    QStringList logged() const
    {
        QStringList lines;
        for (int station = 0; station < stations; ++station) {
            QFile file(folder.filePath(QString("station%1.log").arg(station)));
            if (file.open(QIODevice::ReadOnly | QIODevice::Text))
                lines << QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        return lines;
    }

    static int deadlocks()
    {
        db.run("select pg_stat_clear_snapshot()");
        return db.value("select deadlocks from pg_stat_database where datname = current_database()").integer();
    }

    /// The checks that the installed database passes, run on this one as it stands; each in a transaction rolled back.
    QStringList failedChecks() const
    {
        QStringList failed;
        const QDir checks(qEnvironmentVariable("EXEQUOR_SOURCE") + "/tests/db");
        for (const QString& name : checks.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QProcess psql;
            psql.setEnvironment(QProcess::systemEnvironment() << "PGOPTIONS=-c client_min_messages=warning");
            psql.start("psql", {"-Xq", "-v", "ON_ERROR_STOP=1", "-d", databaseName, "-o", "/dev/null", "-c", "begin",
                                "-f", checks.filePath(name), "-c", "rollback"});
            if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
                failed << name + ": " + QString::fromUtf8(psql.readAllStandardError());
        }
        return failed;
    }
};

TEST_F(ManyWorkstations, WorkingOnTheSameOrdersKeepEveryFigureAndSayEveryRefusalInWords)
{
    const Orders orders;
    const int deadlocksBefore = deadlocks();
    runWorkstations(orders);

    const QStringList lines = logged();
    EXPECT_EQ(lines.filter(QRegularExpression("^fault: ")), QStringList());
    for (const auto& [name, action] : actions)
        EXPECT_FALSE(lines.filter("ok " + QString(name)).isEmpty()) << name;
    EXPECT_EQ(deadlocks(), deadlocksBefore);
    EXPECT_EQ(failedChecks(), QStringList());

    const QList<int> orderKeys{orders.first.id, orders.second.id};
    // No live slip stands for an instalment that is paid or retired.
    EXPECT_EQ(count(R"(vwBoletoUnificado B
                       join vwFaturaComAcordoOS F on F.idFatura = B.idFatura
                       where F.idOS = any(?) and (F.flExcluida or F.dtPago is not null)
                         and not slip_has_movement(B.idBancoBoleto, B.idBoleto, ?))",
                    orderKeys, MovimentoDeBoleto::Cancelamento),
              0);
    // An invoice is paid once.
    EXPECT_EQ(count(R"((select idFatura from cntFaturaBAK
                        where idFatura in (select idFatura from vwFaturaComAcordoOS where idOS = any(?))
                        group by idFatura having count(distinct dtPago) > 1) P)",
                    orderKeys),
              0);
}

} // namespace
