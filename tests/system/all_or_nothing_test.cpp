// Each action that moves money is broken at each of its statements in turn: once by an error of the server, and once
// by the loss of the connection. Then each is broken just after each of its commits, where the work is stored and
// what follows (the reload, the message) must tell it as stored; and the answer of each of its commits is lost on the
// line, where the work is stored too, and must be told as stored and done once.

#include "agreements/debt/OrderInDefault.h"
#include "agreements/redemption/resgate.h"
#include "agreements/redemption/ufrmCadResgatePromissoria.h"
#include "areas.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolhaCartaCreditoOS.h"
#include "billing/invoices/Billed.h"
#include "billing/invoices/GeraFaturas.h"
#include "billing/slips/SlipTest.h"
#include "billing/slips/gerador.h"
#include "billing/slips/impressao.h"
#include "billing/writeoffs/ufrmBaixaParcelas.h"
#include "billing/writeoffs/ufrmBaixaRetroativa.h"
#include "billing/writeoffs/ufrmDocumentosDaBaixa.h"
#include "catalogue/components/ufrmCadComponente.h"
#include "catalogue/components/ufrmCadSubComponente.h"
#include "catalogue/components/ufrmEscolherServicoDesconto.h"
#include "catalogue/components/ufrmImportaSubComponentes.h"
#include "ceremonial/ufrmCadCerimonial.h"
#include "ceremonial/ufrmCadCerimonialista.h"
#include "ceremonial/ufrmCadComissaoComponente.h"
#include "claims/exemptions/ExemptionTest.h"
#include "claims/exemptions/decisao.h"
#include "claims/exemptions/ufrmEscolherStatusDispensa.h"
#include "core/forms/ufrmEscolherItens.h"
#include "sales/SaleTest.h"
#include "sales/components/ufrmConfiguraComissionamentoVenda.h"
#include "sales/instalments/faturamentoDaVenda.h"
#include "sales/provided/servicosDaVenda.h"
#include "sales/requests/solicitacoesVenda.h"
#include "service_orders/OrderEditor.h"
#include "service_orders/StoredOrder.h"
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/components/usoFuturo.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/provided/servicosPrestados.h"
#include "service_orders/requests/solicitacoes.h"
#include "service_orders/reversal/estorno.h"
#include "service_orders/reversal/ufrmEstornoParcelamento.h"
#include "support/LossyLine.h"

namespace {

const TestedArea orders(serviceOrdersArea);

/// Components of the demo catalogue.
enum : int {
    pacoteOuro = 23,
    pacoteDiamante = 24,
    salaEsperanca = 32,
    cortejo = 46,
    /// Paid by a fee of the order's contract.
    embalming = 41,
    room = 33,
    ceremony = 1756,
    wake = 1751,
    extra = 44
};

/// The tables that an action which moves money may write. Each row is known by its key, and seen by what money,
/// dates, flags, statuses and payment forms it holds, so that a row written half-way differs from one written whole.
const char* const watched[] = {"funOS",
                               "fisDestinatarioNFSe",
                               "funHistoricoOS",
                               "funHistoricoVenda",
                               "cntFatura",
                               "cntFaturaBAK",
                               "cntServicoFatura",
                               "funFaturaOS",
                               "funFaturaVenda",
                               "cntBoleto",
                               "cntBoletoArquivoRemessa",
                               "tbgPagamento",
                               "tbgFaturaPagamento",
                               "tbgPagamentoDoc",
                               "funVenda",
                               "funComponenteOs",
                               "funOrcamento",
                               "funComponenteOrcamento",
                               "funComponenteVenda",
                               "funSubComponenteOs",
                               "funSubComponenteVenda",
                               "funVendaOSCreditoFuturo",
                               "funAcordoOS",
                               "funFaturaAcordoOS",
                               "funHistoricoCobrancaOS",
                               "funResgatePromissoria",
                               "funFaturaResgate",
                               "audDispensa",
                               "audFaturaDispensa",
                               "audVariavelDispensa",
                               "funSolicitacao",
                               "funSolicitacaoVenda",
                               "cntEstorno",
                               "funServicoPrestadoOS",
                               "funServicoPrestadoVenda",
                               "cerCerimonial",
                               "cerCerimonialistaCerimonial",
                               "cerComissaoComponente",
                               "funDescontoComponente",
                               "funSubComponente",
                               "funComponenteHistorico"};

/// What the ledger sees of the rows of a table: its numbers, dates, times, flags, and the keys of kinds (statuses,
/// types, payment forms, banks, and the codes of a slip's movement or of an audit copy's operation).
struct Seen {
    QString table;
    QStringList columns;
};

/// Per table, the key and what the ledger sees of each row, as a text array.
const std::vector<Seen>& seenColumns(Database& connection, QString& query)
{
    static std::vector<Seen> tables;
    static QString text;
    if (text.isEmpty()) {
        QStringList parts;
        for (const char* table : watched) {
            const Rows columns = connection.query(R"(
                select a.attname as name, format_type(a.atttypid, a.atttypmod) as type,
                       coalesce(i.indisprimary, false) as isKey
                from pg_attribute a
                left join pg_index i on i.indrelid = a.attrelid and i.indisprimary and a.attnum = any(i.indkey)
                where a.attrelid = to_regclass(?) and a.attnum > 0 and not a.attisdropped
                order by a.attnum)",
                                                  QString(table).toLower());
            if (columns.isEmpty())
                continue;
            static const QRegularExpression kind("^(id(formapagamento|status|tipo|banco)|cd(movimento|operacao)$)",
                                                 QRegularExpression::CaseInsensitiveOption);
            QStringList key, values;
            Seen seen{table, {}};
            for (const Record& column : columns) {
                const QString name = column.text("name"), type = column.text("type");
                if (column.flag("isKey")) {
                    key << name + "::text";
                } else if (type.startsWith("numeric") || type.startsWith("timestamp") || type == "boolean" ||
                           type == "date" || kind.match(name).hasMatch()) {
                    seen.columns << name;
                    values << name + "::text";
                }
            }
            // A table of links has no key of its own: its row is what it links.
            if (key.isEmpty())
                for (const Record& column : columns)
                    if (column.text("type") == "integer")
                        key << "coalesce(" + column.text("name") + "::text, '-')";
            parts << QString("select '%1' as t, concat_ws('/', %2) as k,"
                             " array_to_string(array[%3]::text[], chr(31), '') as v from %1")
                         .arg(table, key.join(", "), values.join(", "));
            tables.push_back(seen);
        }
        text = parts.join("\nunion all\n");
    }
    query = text;
    return tables;
}

Sql snapshotQuery(Database& connection)
{
    QString text;
    seenColumns(connection, text);
    return Sql(text.toUtf8().constData());
}

/// What an action has changed so far, as another workstation sees it: per table, each row that came (with what it
/// holds), went (with what it held), or changed (with what changed, from what to what). Rows are told apart by what
/// they hold, never by their keys, which differ from one case to the next; so a row written with a wrong amount, or
/// half-way, differs from one written whole. The clock must stand still, or the dates would differ too.
using Ledger = std::vector<std::string>;

/// Keeps what the tables hold now in the connection's session, to compare with.
void remember(Database& connection)
{
    connection.run("drop table if exists pg_temp.ledgerBefore");
    connection.run(Sql("create temp table ledgerBefore as ").add(snapshotQuery(connection)));
}

Ledger changesSince(Database& connection)
{
    QString text;
    const std::vector<Seen>& tables = seenColumns(connection, text);
    const Sql changes = Sql("select coalesce(N.t, B.t) as t, B.k is null as isNew, N.k is null as isGone,"
                            "       B.v as before, N.v as now"
                            " from (")
                            .add(Sql(text.toUtf8().constData()))
                            .add(") N full join ledgerBefore B on B.t = N.t and B.k = N.k"
                                 " where N.v is distinct from B.v or N.k is null or B.k is null");
    Ledger ledger;
    for (const Record& row : connection.query(changes)) {
        const QString table = row.text("t");
        const Seen& seen = *std::ranges::find(tables, table, &Seen::table);
        const QStringList before = row.text("before").split(QChar(31)), now = row.text("now").split(QChar(31));
        QStringList values;
        for (qsizetype at = 0; at < seen.columns.size(); ++at) {
            const QString& column = seen.columns[at];
            if (row.flag("isNew")    ? !now.value(at).isEmpty()
                : row.flag("isGone") ? !before.value(at).isEmpty()
                                     : before.value(at) != now.value(at))
                values << column + '=' +
                              (row.flag("isNew")    ? now.value(at)
                               : row.flag("isGone") ? before.value(at)
                                                    : before.value(at) + "→" + now.value(at));
        }
        const QString change = row.flag("isNew") ? "nova, com " : row.flag("isGone") ? "excluída, com " : "mudou ";
        ledger.push_back((table + ": " + change + values.join(", ")).toStdString());
    }
    std::ranges::sort(ledger);
    return ledger;
}

enum class Fault { serverError, lostConnection, afterCommit, lostAnswer };

template <class Base>
class Breaking : public Base, public testing::WithParamInterface<Fault> {
protected:
    /// `prepare` makes a fresh case and gives the action on it. Left alone, the action must commit in as many steps
    /// as the business prescribes. Broken, it must stop at one of those steps, and tell the user unless it is the last.
    void sweep(int transactions, const std::function<Handler()>& prepare)
    {
        // Each case is made anew, and must hold the same dates as the last.
        this->setClock(Geral.DataServidor());
        this->user.otherwise = [this](QDialog& window) {
            if (auto* box = qobject_cast<QMessageBox*>(&window); box && box->icon() == QMessageBox::Question) {
                box->button(QMessageBox::Yes)->click();
            } else if (box) {
                told = true;
                boxes << box->text();
            } else if (dialogs) {
                dialogs(window);
            }
        };

        QList<Ledger> steps;
        const auto noteStep = [&] {
            if (steps.isEmpty() || steps.last() != added())
                steps << added();
        };
        run(prepare(), noteStep);
        noteStep();
        ASSERT_EQ(steps.size(), 1 + transactions) << testing::PrintToString(steps);
        if (this->GetParam() == Fault::afterCommit)
            return sweepAfterEachCommit(transactions, prepare, steps);
        if (this->GetParam() == Fault::lostAnswer)
            return sweepLosingEachCommitAnswer(transactions, prepare, steps, {told, boxes});

        for (int n = 1;; ++n) {
            int sent = 0;
            run(prepare(), [&] {
                if (++sent == n)
                    breakDown();
            });
            ASSERT_THAT(steps, testing::Contains(added())) << "statement " << n;
            ASSERT_TRUE(told || added() == steps.last()) << "statement " << n;
            if (sent < n)
                return;
        }
    }

    bool told = false;
    /// What a bare function tells of its own failure, as a window would show it.
    void tell(const QString& text)
    {
        told = true;
        boxes << text;
    }
    /// Whether the action, done again after a commit in doubt, learns that the first one stored the work and does
    /// not do it again, as a registry's "Grava" does.
    bool settlesWhenDoneAgain = false;
    /// Answers the action's own dialogs, which a broken statement may keep from coming.
    std::function<void(QDialog&)> dialogs;
    /// Words of the action's own that tell, after a commit, what was stored or what failed after it, besides those of
    /// the after-commit layer.
    QStringList toldAfterCommit;

private:
    /// The first statement after the Nth commit fails, for each N in turn. What was committed stays, and the action
    /// of a window tells it as stored, then what failed after it; the program goes on, and the window does the action
    /// again whole. A bare function lets the failure go to its caller, which tells it.
    void sweepAfterEachCommit(int transactions, const std::function<Handler()>& prepare, const QList<Ledger>& steps)
    {
        for (int n = 1; n <= transactions; ++n) {
            bool broken = false;
            run(prepare(), [&] {
                if (!broken && db.commits() - commitsBefore >= quint64(n)) {
                    broken = true;
                    breakDown();
                }
            });
            if (!broken)
                continue;
            const std::string after = "after commit " + std::to_string(n) + ": " + testing::PrintToString(boxes);
            ASSERT_THAT(steps, testing::Contains(added())) << after;
            EXPECT_TRUE(escaped || !boxes.isEmpty()) << after;
            for (const QString& text : boxes)
                EXPECT_FALSE(text.contains("aconteceu um erro", Qt::CaseInsensitive)) << after;
            if (!escaped && !boxes.isEmpty())
                EXPECT_TRUE(std::ranges::any_of(boxes, [this](const QString& text) {
                    return text.contains("Porém, não foi possível ") ||
                           std::ranges::any_of(toldAfterCommit, [&](const QString& own) { return text.contains(own); });
                })) << after;
        }
        run(prepare(), [] {});
        EXPECT_FALSE(escaped) << "once the connection works again";
        EXPECT_EQ(added(), steps.last()) << "once the connection works again";
    }

    /// The answer of the Nth commit is lost on the line, for each N in turn, as the server has committed. The layer
    /// asks the server what became of it: the action goes on as after any commit, stores its work once and whole,
    /// and tells what it tells when nothing fails.
    ///
    /// Then the same, with the server out of reach once the answer is lost, so that nobody can tell what became of the
    /// work: what is stored is a step of the action, and the words say that the work may be stored.
    void sweepLosingEachCommitAnswer(int transactions, const std::function<Handler()>& prepare,
                                     const QList<Ledger>& steps, const std::pair<bool, QStringList>& whenWhole)
    {
        db.open(line.server(), this->databaseName);
        for (const bool unreachable : {false, true})
            for (int n = 1; n <= transactions; ++n) {
                const int lost = line.answersLost();
                if (!losingTheAnswerOf(n, unreachable, prepare()))
                    continue;
                line.setUnreachable(false);
                const std::string after = "commit " + std::to_string(n) +
                                          (unreachable ? " in doubt: " : " unanswered: ") +
                                          testing::PrintToString(boxes);
                EXPECT_EQ(line.answersLost(), lost + 1) << after;
                if (unreachable) {
                    EXPECT_THAT(steps, testing::Contains(added())) << after;
                    EXPECT_TRUE(std::ranges::any_of(boxes, [](const QString& text) {
                        return text.contains("pode estar gravado");
                    })) << after;
                    if (settlesWhenDoneAgain) {
                        run(
                            prepare(), [] {}, false);
                        EXPECT_EQ(added(), steps.last()) << after << ", done again";
                        EXPECT_TRUE(std::ranges::any_of(
                            boxes,
                            [](const QString& text) { return text.startsWith("A gravação anterior foi concluída"); }))
                            << after << ", done again";
                    } else {
                        // Whatever write comes next, the action done again among them, learns first that the work
                        // was stored, and is not done.
                        try {
                            Transaction again(db);
                            ADD_FAILURE() << after << ", done again";
                        } catch (const SettledAsStored& settled) {
                            EXPECT_TRUE(messageOf(settled).contains("foi concluída")) << after << ", done again";
                        }
                        EXPECT_THAT(steps, testing::Contains(added())) << after << ", done again";
                    }
                } else {
                    EXPECT_EQ(added(), steps.last()) << after;
                    EXPECT_FALSE(escaped) << after;
                    EXPECT_EQ(std::pair(told, boxes), whenWhole) << after;
                }
            }
        run(prepare(), [] {});
        EXPECT_EQ(added(), steps.last()) << "done again";
    }

    /// Runs the action with the answer of its Nth commit lost; false when it made fewer. A write sent outside a
    /// transaction has no commit of its own to lose.
    bool losingTheAnswerOf(int n, bool thenUnreachable, const Handler& action)
    {
        const auto committing = Database::committingObserver;
        bool losing = false;
        Database::committingObserver = [&, seen = 0](Database& connection) mutable {
            if (committing)
                committing(connection);
            if (&connection == &db && ++seen == n) {
                losing = true;
                line.loseNextCommitAnswer();
                if (thenUnreachable)
                    line.thenUnreachable();
            }
        };
        run(action, [] {});
        Database::committingObserver = committing;
        return losing;
    }

    /// What the action changes is told since it begins, or since the last run began when it goes on from there.
    void run(const Handler& action, const Handler& beforeEachStatement, bool anew = true)
    {
        if (anew)
            remember(*onlooker);
        told = escaped = false;
        boxes.clear();
        commitsBefore = db.commits();
        db.observer = [&, busy = false](const Sql&) mutable {
            if (busy)
                return;
            const QScopedValueRollback once(busy, true);
            beforeEachStatement();
        };
        if (this->GetParam() == Fault::afterCommit || this->GetParam() == Fault::lostAnswer) {
            try {
                action();
            } catch (const std::exception& error) {
                escaped = true;
                boxes << messageOf(error);
            } catch (...) {
                escaped = true;
            }
        } else {
            guarded(action);
        }
        db.observer = {};
    }

    void breakDown()
    {
        db.run(this->GetParam() == Fault::serverError ? "select 1 / 0"
                                                      : "select pg_terminate_backend(pg_backend_pid())");
    }

    /// What another workstation sees of the action so far.
    Ledger added() const { return changesSince(*onlooker); }

    const std::unique_ptr<Database> onlooker = this->otherWorkstation();
    LossyLine line;
    /// The texts of the boxes that the action has shown, questions excepted.
    QStringList boxes;
    /// Whether a failure left the action, as it leaves a bare function.
    bool escaped = false;
    quint64 commitsBefore = 0;
};

/// The pages of the order and sale editors, on a case made anew each time.
class EditorPages : public FormTest {
protected:
    QWidget& ofOrder(int idOS, const QString& caption)
    {
        TfrmCadOS& form = AbreOS(idOS);
        user.page(form, "Dados");
        return user.page(form, caption);
    }
    QWidget& ofSale(int idVenda, const QString& caption)
    {
        TfrmCadVenda& form = AbreVenda(idVenda);
        user.page(form, "Dados");
        return user.page(form, caption);
    }

    /// What the chooser of components is given next: a component, and the discount typed.
    struct Choice {
        int idComponente;
        QString discount = {};
    };
    QList<Choice> choices;

    void chooseComponent(QDialog& window)
    {
        auto* chooser = dynamic_cast<TfrmEscolherComponente*>(&window);
        if (!chooser || choices.isEmpty())
            return;
        const Choice next = choices.takeFirst();
        if (user.canUse(*chooser, "cmbComponente")) {
            user.choose(*chooser, "cmbComponente", next.idComponente);
            if (user.canUse(*chooser, "cmbUsuario"))
                user.choose(*chooser, "cmbUsuario", Geral.idUsuario);
        }
        if (!next.discount.isEmpty())
            user.type(*chooser, "EdtVlDesconto", next.discount);
        user.click(*chooser, "OK");
    }

    /// A ceremonial of the wake of a new order, in its form.
    TfrmCadCerimonial& aWake(int ceremonialists = 0)
    {
        const OrderToBill order;
        db.run(
            "insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto) values (?, ?, 1, 100, 0)",
            order.id, wake);
        const int key = db.value(R"(insert into cerCerimonial (dtCerimonial, idOS, idFilial, idComponente, vlGrafica)
                                    values (getdate(), ?, 1, ?, 12.5) returning idCerimonial)",
                                 order.id, wake)
                            .integer();
        db.run(R"(insert into cerCerimonialistaCerimonial (idCerimonial, idCerimonialista, vlComissao)
                  select ?, idCerimonialista, 70 from cerCerimonialista order by idCerimonialista limit ?)",
               key, ceremonialists);
        // A save that has failed leaves the last one in the form.
        auto& form = Geral.CriaForm<TfrmCadCerimonial>();
        if (form.editando())
            user.click(form, "Cancela");
        form.Localiza(key);
        return form;
    }

    /// Adds lines by the page's button, as the user does.
    void include(QWidget& page, const QString& button, QList<Choice> chosen)
    {
        choices = std::move(chosen);
        user.click(page, button);
    }
};

using AllOrNothing = Breaking<EditorPages>;
using AllOrNothingInTheEditor = Breaking<OrderEditor>;
using AllOrNothingOfAContract = Breaking<ExemptionTest>;

const auto faults = testing::Values(Fault::serverError, Fault::lostConnection, Fault::afterCommit, Fault::lostAnswer);
const auto byFault = [](const auto& test) {
    return test.param == Fault::serverError      ? "ServerError"
           : test.param == Fault::lostConnection ? "LostConnection"
           : test.param == Fault::afterCommit    ? "AfterCommit"
                                                 : "LostAnswer";
};
INSTANTIATE_TEST_SUITE_P(, AllOrNothing, faults, byFault);
INSTANTIATE_TEST_SUITE_P(, AllOrNothingInTheEditor, faults, byFault);
INSTANTIATE_TEST_SUITE_P(, AllOrNothingOfAContract, faults, byFault);

using Ledgers = DatabaseTest;

TEST_F(Ledgers, TellWhatTheRowsHoldAndNotWhichRowsTheyAre)
{
    setClock(QDateTime(QDate(2031, 6, 20), QTime(10, 0)));
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    const auto after = [&](const Sql& statement) {
        remember(*onlooker);
        db.run(statement);
        return changesSince(*onlooker);
    };
    const int idFatura = db.value("select min(idFatura) from funFaturaOS").integer();
    const auto paying = [&](const char* amount) {
        db.run("update cntFatura set vlPago = null where idFatura = ?", idFatura);
        return after(Sql("update cntFatura set vlPago = ?::numeric where idFatura = ?", amount, idFatura));
    };
    const auto payingBy = [&](int idFormaPagamento) {
        db.run("update funFaturaOS set idFormaPagamento = 1 where idFatura = ?", idFatura);
        return after(Sql("update funFaturaOS set idFormaPagamento = ? where idFatura = ?", idFormaPagamento, idFatura));
    };
    const auto billing = [&](const char* amount) {
        return after(Sql(R"(insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura)
                            values (2, '001', '2031-06-10', ?::numeric))",
                         amount));
    };
    const int idBoleto = db.value("select min(idBoleto) from braBoleto").integer();
    const auto moving = [&](const QString& cdMovimento) {
        return after(Sql(R"(insert into braBoletoArquivoRemessa (idBoleto, cdMovimento, dtMovimento)
                            values (?, ?, getdate()))",
                         idBoleto, cdMovimento));
    };
    const auto copying = [&](const char* cdOperacao) {
        return after(Sql(R"(insert into cntFaturaBAK (cdOperacao, nmUsuarioSeguranca, idFatura, vlFatura)
                            values (?, 'exequor', ?, 50))",
                         cdOperacao, idFatura));
    };
    constexpr int cheque = 21, notaPromissoria = 6;

    EXPECT_NE(paying("499"), paying("500"));
    EXPECT_EQ(paying("500"), paying("500.00"));
    EXPECT_NE(payingBy(cheque), payingBy(notaPromissoria));
    EXPECT_NE(moving(MovimentoDeBoleto::Entrada), moving(MovimentoDeBoleto::Cancelamento));
    EXPECT_NE(copying("U"), copying("D"));
    // Two new rows differ only by their keys.
    EXPECT_EQ(billing("50"), billing("50"));
    EXPECT_NE(billing("50"), billing("50.01"));
    EXPECT_THAT(
        billing("50"),
        testing::Contains("cntFatura: nova, com idtipofatura=2, dtvencimento=2031-06-10 00:00:00, vlfatura=50.00, "
                          "flplano=false, flexcluida=false"));
}

constexpr int bySlips = 13;

/// A redemption of today with as many instalments of 100,00, which number their documents.
int redemption(int instalments)
{
    const int id = db.first(R"(insert into funResgatePromissoria (dtResgate, idPessoa, idFilialResgate)
                               select getdate(), min(idPessoa), 1 from tbgPessoaFisica
                               returning idResgate)")
                       .integer("idResgate");
    for (int n = 0; n < instalments; ++n)
        IncluiParcelaDoResgate(id, {"", Geral.DataServidor().date().addMonths(n), 100, bySlips, "BOLETO PARCELADO"},
                               true);
    return id;
}

/// A transfer of service 2 in two vehicles by one career, on the daily rate that replaces another row's bonus.
ServicoPrestadoEscolhido twoVehiclesInPlaceOf(int replaced, int career)
{
    ServicoPrestadoEscolhido escolhido{.servico =
                                           db.first("select * from funServicoPrestado where idServicoPrestado = 2"),
                                       .substituidos = {replaced},
                                       .idPessoaDiaria = career};
    const QDateTime start = Geral.DataServidor().addSecs(-6 * 3600);
    escolhido.primeira = {.idFilialPrestadora = 1,
                          .idCarreiraExecutante = career,
                          .idVeiculo = 1,
                          .dsDe = "A",
                          .dsPara = "B",
                          .km = 30,
                          .inicio = start,
                          .fim = start.addSecs(3600)};
    escolhido.segunda = escolhido.primeira;
    escolhido.segunda->idVeiculo = 2;
    escolhido.segunda->inicio = start.addSecs(7200);
    escolhido.segunda->fim = start.addSecs(9000);
    return escolhido;
}

} // namespace

/// The ledger sees what a write filled, so a payment written half-way is not one written whole.
TEST_F(FormTest, TheLedgerTellsAHalfWrittenPaymentFromAWholeOne)
{
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    const int idFatura = OrderToBill().bill(500);
    remember(*onlooker);
    db.run("update cntFatura set dtPago = getdate() where idFatura = ?", idFatura);
    const Ledger half = changesSince(*onlooker);
    db.run("update cntFatura set vlPago = 500 where idFatura = ?", idFatura);
    const Ledger whole = changesSince(*onlooker);

    EXPECT_THAT(half, testing::Contains(testing::StartsWith("cntFatura: mudou dtpago=→")));
    EXPECT_THAT(whole, testing::Contains(testing::AllOf(testing::StartsWith("cntFatura: mudou dtpago=→"),
                                                        testing::EndsWith(", vlpago=→500.00"))));
    EXPECT_NE(half, whole);
}

TEST_P(AllOrNothingInTheEditor, SavingAnOrder)
{
    settlesWhenDoneAgain = true;
    sweep(1, [this, made = 0]() mutable -> Handler {
        // A save that has failed leaves the order in the form, to be saved again.
        if (!form.editando()) {
            const QString deceased = QString("ZACARIAS %1 FALECIDO").arg(++made);
            includePrivate();
            fillRequester();
            newPerson(deceased);
            beside("Nome do Falecido*", {picks(deceased)});
            fillDeath();
            fillBurial();
        }
        return [this] { user.click(form, "Grava"); };
    });
}

TEST_P(AllOrNothing, AServiceProvidedWithTwoVehiclesInPlaceOfAnotherOnesBonus)
{
    sweep(1, [] {
        const int idOS = OrderToBill().id;
        const int career = db.value("select min(idCarreira) from dbFolha.vwCarreiraAtiva").integer();
        const int replaced = db.value(R"(
            insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                              vlComissaoExecutante, idUsuarioCadastro)
            values (?, 1, 1, ?, 20, 1) returning idServicoPrestadoOS)",
                                      idOS, career)
                                 .integer();
        const ServicoPrestadoEscolhido escolhido = twoVehiclesInPlaceOf(replaced, career);
        return [idOS, escolhido] { IncluiServicoPrestado(idOS, escolhido); };
    });
}

TEST_P(AllOrNothing, AServiceProvidedToASaleWithTwoVehiclesInPlaceOfAnotherOnesBonus)
{
    sweep(1, [] {
        const int idVenda = Sale().id;
        const int career = db.value("select min(idCarreira) from dbFolha.vwCarreiraAtiva").integer();
        const int replaced = db.value(R"(
            insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                                 vlComissaoExecutante, idUsuarioCadastro)
            values (?, 1, 1, ?, 20, 1) returning idServicoPrestadoVenda)",
                                      idVenda, career)
                                 .integer();
        const ServicoPrestadoEscolhido escolhido = twoVehiclesInPlaceOf(replaced, career);
        return [idVenda, escolhido] { IncluiServicoDaVenda(idVenda, escolhido); };
    });
}

/// The plan, and then its slips, which are written together.
TEST_P(AllOrNothing, BillingAnOrderAndThenItsSlips)
{
    sweep(1 + 1, [] {
        const auto plan = parcelasDoPlano({today(), 1000, 100, 2, {bySlips, "BOLETO"}, {1, "ESPÉCIE"}});
        return [plan, idOS = OrderToBill().id] { EmiteBoletosDaOS(idOS, LancaPlanoDaOS(idOS, plan)); };
    });
}

/// The plan, and then its slips, which are written together.
TEST_P(AllOrNothing, BillingASaleAndThenItsSlips)
{
    // The instalment stays; the slip that could not be issued is told for it.
    toldAfterCommit = {"Não foi possível gerar um boleto para esta parcela."};
    sweep(1 + 1, [] {
        const Sale sale;
        sale.sell(Sale::package, 100);
        return [sale, due = today()] { LancaParcelasDaVenda(sale.id, {2, 10, due, {bySlips, "BOLETO"}}); };
    });
}

TEST_P(AllOrNothing, IssuingASlip)
{
    sweep(1, [this] {
        return [this, request = newRequest()] {
            if (const Emissao issued = GeraBoleto(BancoBoleto::Bradesco, request); !issued)
                tell(issued.Erro);
        };
    });
}

TEST_P(AllOrNothing, CancellingASlip)
{
    for (const bool printed : {false, true}) {
        sweep(1, [printed] {
            const PedidoDeBoleto request = newRequest();
            EXPECT_TRUE(GeraBoleto(BancoBoleto::Bradesco, request));
            db.run("update cntBoleto set flImpresso = ? where idFatura = ?", printed, request.idFatura);
            return
                [idBoleto = slipOf(request).integer("idBoleto")] { CancelarBoletos(BancoBoleto::Bradesco, idBoleto); };
        });
    }
}

TEST_P(AllOrNothing, WritingOffEachInvoice)
{
    // The invoice that fails is told, and then how many were written off.
    toldAfterCommit = {"fatura(s) baixada(s)."};
    sweep(2, [this] {
        const OrderToBill order;
        EmiteBoletosDaOS(order.id, {order.bill(500, 0, bySlips), order.bill(500, 30, bySlips)});
        auto& form = Geral.CriaForm<TfrmBaixaParcelas>();
        user.type(form, "EdtTextoLocaliza", order.code);
        user.click(form, "Localizar OS");
        user.grid(form, "lsvOs").selectFirst();
        user.page(form, "Parcelas");
        user.grid(form).checkAll(true);
        return [this, &form] { user.click(form, "Baixar"); };
    });
}

TEST_P(AllOrNothing, WritingOffRetroactivelyWithDocuments)
{
    dialogs = [this](QDialog& window) {
        if (auto* documents = dynamic_cast<TfrmDocumentosDaBaixa*>(&window)) {
            user.choose(*documents, "Forma de Pagamento:", "Cheque");
            user.click(*documents, "Adicionar");
            user.click(*documents, "OK");
        }
    };
    sweep(1, [this] {
        const OrderToBill order;
        order.bill(500);
        order.bill(500, 30);
        auto& form = Geral.CriaForm<TfrmBaixaRetroativa>();
        user.choose(form, "Tipo a ser Baixo:", "OS");
        user.type(form, "EdtCdOs", order.code);
        user.press(user.find<QLineEdit>(form, "EdtCdOs"), Qt::Key_Return);
        user.check(form, "Registrar Documentos");
        user.grid(form).checkAll(true);
        return [this, &form] { user.click(form, "Baixar"); };
    });
}

TEST_P(AllOrNothing, AnInstalmentOfAnOrderAndThenItsSlip)
{
    sweep(1 + 1, [] {
        return [idOS = OrderToBill().id] {
            EmiteBoletosDaOS(idOS, IncluiParcelaDaOS(idOS, {"", today(), 400, bySlips, "BOLETO"}, true));
        };
    });
}

TEST_P(AllOrNothing, DeletingTheLastInstalmentsOfAnOrderWithTheirSlips)
{
    sweep(1, [] {
        const OrderToBill order;
        const QList<int> invoices{order.bill(300, 0, bySlips), order.bill(300, 30, bySlips),
                                  order.bill(300, 60, bySlips)};
        EmiteBoletosDaOS(order.id, invoices);
        return [order, lastTwo = invoices.last(2)] { ExcluiParcelasDaOS(order.id, lastTwo, "Lançadas em duplicado"); };
    });
}

TEST_P(AllOrNothing, ChangingThePaymentFormOfAnOrdersInstalments)
{
    sweep(1, [] {
        const OrderToBill order;
        const QList<int> invoices{order.bill(300, 0, FormaPagamento::Cheque),
                                  order.bill(300, 30, FormaPagamento::Cheque)};
        return [order, invoices] { AlterarFormaPagamento(order.id, invoices, FormaPagamento::AVista); };
    });
}

TEST_P(AllOrNothing, AnInstalmentOfASaleAndThenItsSlip)
{
    // The instalment stays; the slip that could not be issued is told for it.
    toldAfterCommit = {"Não foi possível gerar um boleto para esta parcela."};
    sweep(1 + 1, [] {
        const Sale sale;
        sale.sell(Sale::package, 100);
        return [sale] { IncluiParcelaDaVenda(sale.id, {"", today(), 60, bySlips, "BOLETO"}, true); };
    });
}

TEST_P(AllOrNothing, DeletingTheLastInstalmentsOfASaleWithTheirSlips)
{
    sweep(1, [] {
        const Sale sale;
        sale.sell(Sale::package, 100);
        LancaParcelasDaVenda(sale.id, {3, 0, today(), {bySlips, "BOLETO"}});
        return [sale, lastTwo = sale.instalments().integers("idFatura").last(2)] {
            ExcluiParcelasDaVenda(sale.id, lastTwo);
        };
    });
}

TEST_P(AllOrNothing, ChangingThePaymentFormOfASalesInstalments)
{
    sweep(1, [] {
        const Sale sale;
        sale.sell(Sale::package, 100);
        LancaParcelasDaVenda(sale.id, {2, 0, today(), {FormaPagamento::Cheque, "CHEQUE"}});
        return [sale, invoices = sale.instalments().integers("idFatura")] {
            AlteraFormaPagamentoDaVenda(sale.id, invoices, FormaPagamento::AVista);
        };
    });
}

/// A package brings its parts and the lines that its discount pays for.
TEST_P(AllOrNothing, APackageInAnOrder)
{
    dialogs = [this](QDialog& window) { chooseComponent(window); };
    sweep(1, [this] {
        QWidget& page = ofOrder(StoredOrder::newOrder(), "Componentes");
        choices = {{pacoteDiamante}};
        return [this, &page] { user.click(page, "Incluir Comp."); };
    });
}

/// The second of a pair is written on its own, after the first.
TEST_P(AllOrNothing, APairOfLinesInAnOrder)
{
    dialogs = [this](QDialog& window) { chooseComponent(window); };
    sweep(2, [this] {
        QWidget& page = ofOrder(StoredOrder::newOrder(), "Componentes");
        choices = {{room, "75,25"}, {wake}};
        return [this, &page] { user.click(page, "Incluir Comp."); };
    });
}

/// The lines that came with a package go with it, and give back the fee credit that they raised.
TEST_P(AllOrNothing, RemovingAPackageFromAnOrder)
{
    db.run("insert into funDescontoComponente (idComponente, idComponenteSala, pcrDesconto) values (?, ?, 0)",
           pacoteDiamante, embalming);
    dialogs = [this](QDialog& window) { chooseComponent(window); };
    sweep(1, [this] {
        const int idOS = StoredOrder::newOrder();
        QWidget& page = ofOrder(idOS, "Componentes");
        include(page, "Incluir Comp.", {{pacoteDiamante}});
        include(page, "Incluir Comp.", {{salaEsperanca}});
        include(page, "Incluir Comp.", {{embalming}});
        user.select(user.grid(page, "lsvComponentes"), "idComponente", pacoteDiamante);
        return [this, &page] { user.click(page, "Excluir Comp."); };
    });
}

/// A budget's package goes with the lines that came with it, and gives back the fee credit that they raised.
TEST_P(AllOrNothing, RemovingAPackageFromABudget)
{
    db.run("insert into funDescontoComponente (idComponente, idComponenteSala, pcrDesconto) values (?, ?, 0)",
           pacoteDiamante, embalming);
    sweep(1, [this] {
        const int id = db.value(R"(insert into funOrcamento (idFalecido, idUsuario, idFilial, idContrato,
                                                             vlCreditoTaxaDoExequor)
                                   select idPessoa, 1, 1, idContrato, 1700 from cntContrato where idContrato = ?
                                   returning idOrcamento)",
                                StoredOrder::idContrato)
                           .integer();
        db.run(R"(insert into funComponenteOrcamento (idOrcamento, idComponente, vlComponente, vlCreditoTaxaConcedido)
                  values (?, ?, 5000, 0), (?, ?, 100, 0), (?, ?, 850, 850))",
               id, pacoteDiamante, id, salaEsperanca, id, embalming);
        auto& form = Geral.CriaForm<TfrmCadOrcamento>();
        form.Localiza(id);
        QWidget& page = user.page(form, "Componentes");
        user.select(user.grid(page, "lsvComponentes"), "idComponente", pacoteDiamante);
        return [this, &page] { user.click(page, "Excluir Comp."); };
    });
}

/// A budget taken off its contract takes back, with the contract's own part, what its lines raised under it.
TEST_P(AllOrNothing, ABudgetLeavingItsContract)
{
    sweep(1, [this] {
        const int id = db.value(R"(insert into funOrcamento (idFalecido, idUsuario, idFilial, idContrato,
                                                             vlCreditoTaxaDoExequor)
                                   select idPessoa, 1, 1, idContrato, 1700 from cntContrato where idContrato = ?
                                   returning idOrcamento)",
                                StoredOrder::idContrato)
                           .integer();
        db.run(R"(insert into funComponenteOrcamento (idOrcamento, idComponente, vlComponente, vlCreditoTaxaConcedido)
                  values (?, ?, 850, 850))",
               id, embalming);
        // A save that has failed leaves the last budget in the form.
        auto& form = Geral.CriaForm<TfrmCadOrcamento>();
        if (form.editando())
            user.click(form, "Cancela");
        form.Localiza(id);
        user.click(form, "Altera");
        user.clickBeside(form, "Contrato", 1);
        return [this, &form] { user.click(form, "Grava"); };
    });
}

/// An order made private gives back, in its save, what its lines raised under the contract.
TEST_P(AllOrNothing, AnOrderLeavingItsContract)
{
    sweep(1, [this] {
        // A copy of the first order of a contract, which saves as it is.
        const QString columns = db.value(R"(select string_agg(column_name, ', ' order by ordinal_position)
                                            from information_schema.columns
                                            where table_name = 'funos' and column_name not in ('idos', 'cdos'))")
                                    .text();
        const int idOS = db.value(Sql("insert into funOS (?) select ? from funOS where idOS = 1 returning idOS",
                                      Sql(columns.toUtf8().constData()), Sql(columns.toUtf8().constData())))
                             .integer();
        db.run(R"(insert into fisDestinatarioNFSe (idOS, idPessoaNFSe, idLogradouroNFSe, nnEnderecoNFSe)
                  select ?::integer, idPessoaNFSe, idLogradouroNFSe, nnEnderecoNFSe from fisDestinatarioNFSe
                  where idOS = 1)",
               idOS);
        db.run("update funOS set idStatusOS = 1, vlDesconto = 0, vlCreditoTaxaDoExequor = 850 where idOS = ?", idOS);
        db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlCreditoTaxaConcedido)
                  values (?, ?, 1, 850, 850))",
               idOS, embalming);
        // A save that has failed leaves the last order in the form.
        TfrmCadOS& form = Geral.CriaForm<TfrmCadOS>();
        if (form.editando())
            user.click(form, "Cancela");
        form.Localiza(idOS);
        user.click(form, "Altera");
        user.check(form, "OS de Associado", false);
        user.choose(form, "idTipoOS", "Particular");
        return [this, &form] { user.click(form, "Grava"); };
    });
}

TEST_P(AllOrNothing, ADiscountOnALineOfAnOrder)
{
    dialogs = [this](QDialog& window) { chooseComponent(window); };
    sweep(1, [this] {
        QWidget& page = ofOrder(StoredOrder::newOrder(), "Componentes");
        include(page, "Incluir Comp.", {{cortejo}});
        user.select(user.grid(page, "lsvComponentes"), "idComponente", cortejo);
        choices = {{cortejo, "100"}};
        return [this, &page] { user.click(page, "Desconto Comp."); };
    });
}

TEST_P(AllOrNothing, APairOfLinesInASale)
{
    db.run("update funComponente set flUnico = false, flAtualizaValorComponente = (idComponente = ?)", ceremony);
    dialogs = [this](QDialog& window) { chooseComponent(window); };
    sweep(2, [this] {
        QWidget& page = ofSale(Sale().id, "Componente Venda");
        choices = {{room, "10"}, {ceremony, "1"}};
        return [this, &page] { user.click(page, "Incluir Componente"); };
    });
}

TEST_P(AllOrNothing, RemovingALineOfASale)
{
    sweep(1, [this] {
        const Sale sale;
        sale.sell(extra, 100);
        const int line = sale.sell(room, 80, 10);
        QWidget& page = ofSale(sale.id, "Componente Venda");
        user.select(user.grid(page), "idComponenteVenda", line);
        return [this, &page] { user.click(page, "Excluir Componente"); };
    });
}

TEST_P(AllOrNothing, ADiscountOnALineOfASale)
{
    dialogs = [this](QDialog& window) { chooseComponent(window); };
    sweep(1, [this] {
        const Sale sale;
        const int line = sale.sell(extra, 100);
        QWidget& page = ofSale(sale.id, "Componente Venda");
        user.select(user.grid(page), "idComponenteVenda", line);
        choices = {{extra, "5"}};
        return [this, &page] { user.click(page, "Desconto Comp."); };
    });
}

TEST_P(AllOrNothing, TheHelpCostOfALineOfASale)
{
    db.run("update funComponente set flNaoComissionar = false, flCustoComissao = true");
    const int seller =
        db.value("select min(idPessoa) from segUsuario where idFilial <> 1 and dtInativo is null").integer();
    dialogs = [this, seller](QDialog& window) {
        if (auto* box = dynamic_cast<TfrmConfiguraComissionamentoVenda*>(&window)) {
            user.choose(*box, "cmbUsuario", seller);
            user.type(*box, "edtValor", "30");
            user.click(*box, "Confirmar");
        }
    };
    sweep(1, [this] {
        const Sale sale;
        const int line = sale.sell(extra, 110, 10);
        QWidget& page = ofSale(sale.id, "Componente Venda");
        user.select(user.grid(page), "idComponenteVenda", line);
        return [this, &page] { user.click(page, "Ajuda de Custo"); };
    });
}

/// A sale paid ahead, for future use, by the holder of the contract of StoredOrder.
int paidAhead()
{
    const int sale =
        db.value(R"(insert into funVenda (idFilialVende, idUsuarioVende, idPessoa, idContrato, flVendaUsoFuturo)
                                 values (1, 1, 2, ?, true) returning idVenda)",
                 StoredOrder::idContrato)
            .integer();
    db.run(R"(with F as (insert into cntFatura (cdReferencia, dtVencimento, vlFatura, idTipoFatura, vlPago, dtPago)
                         values ('001', getdate(), 300, 4, 300, getdate()) returning idFatura)
              insert into funFaturaVenda (idVenda, idFatura, idFormaPagamento) select ?, idFatura, 1 from F)",
           sale);
    return sale;
}

TEST_P(AllOrNothing, AFutureUseCreditOnAnOrder)
{
    int sale = 0;
    dialogs = [this, &sale](QDialog& window) {
        if (auto* sales = dynamic_cast<TfrmEscolherItens*>(&window)) {
            user.select(user.grid(*sales), "idVenda", sale);
            user.click(*sales, "OK");
        }
    };
    sweep(1, [this, &sale] {
        sale = paidAhead();
        QWidget& page = ofOrder(StoredOrder::newOrder(), "Componentes");
        return [this, &page] { user.click(page, "Adicionar"); };
    });
}

TEST_P(AllOrNothing, RemovingAFutureUseCreditFromAnOrder)
{
    sweep(1, [this] {
        const int idOS = StoredOrder::newOrder();
        IncluiCreditoUsoFuturo(idOS, paidAhead());
        QWidget& page = ofOrder(idOS, "Componentes");
        user.grid(page, "lvUsoFuturo").selectFirst();
        return [this, &page] { user.click(page, "Remover"); };
    });
}

/// Contract 10 moved from plan 1 to plan 2, six days after it had joined plan 1.
TEST_P(AllOrNothing, ThePlanUpgradeOfAnOrder)
{
    db.run("update cntHistoricoServicoContrato set dtInclusao = dtRemocao - interval '6 days' where idContrato = 10");
    dialogs = [this](QDialog& window) {
        chooseComponent(window);
        if (auto* letters = dynamic_cast<TfrmEscolhaCartaCreditoOS*>(&window))
            user.click(*letters, "btnOpcaoI");
    };
    sweep(1, [this] {
        const int idOS = StoredOrder::newOrder();
        db.run(R"(update funOS set idTipoOS = 3, idContrato = 10, idServico = 2, vlCredito = 2160,
                                   idPessoaFalecida = (select idPessoa from cntContrato where idContrato = 10)
                  where idOS = ?)",
               idOS);
        QWidget& page = ofOrder(idOS, "Componentes");
        include(page, "Incluir Comp.", {{pacoteOuro}});
        return [this, &page] { user.click(page, "Upgrade Plano"); };
    });
}

/// The agreement, and then its slips, which are written together.
TEST_P(AllOrNothing, AnAgreementAndThenItsSlips)
{
    sweep(1 + 1, [] { return [order = OrderInDefault()] { order.agree(); }; });
}

TEST_P(AllOrNothing, DeletingAnAgreement)
{
    sweep(1, [] {
        const OrderInDefault order;
        return [order, idAcordo = order.agree()] { ExcluiAcordo(order.id, idAcordo); };
    });
}

TEST_P(AllOrNothing, GrantingADeletionRequest)
{
    sweep(1, [] {
        const OrderToBill order;
        ExcluiFatura(order.bill(500));
        db.run("insert into funHistoricoCobrancaOS (idOS, dtHistoricoCobranca, idUsuario) values (?, getdate(), 1)",
               order.id);
        SolicitaExclusaoOS(order.id, "Lançada em duplicidade");
        const int idSolicitacao = db.value("select max(idSolicitacao) from funSolicitacao").integer();
        return [=] { AtendeSolicitacao(idSolicitacao, order.id, true, {}); };
    });
}

TEST_P(AllOrNothing, GrantingTheDeletionOfASale)
{
    sweep(1, [] {
        const Sale sale;
        db.run(
            R"(insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro)
                  values (?, 1, 1, 1))",
            sale.id);
        SolicitaExclusaoVenda(sale.id, "Cliente errado");
        const int idSolicitacaoVenda = db.value("select max(idSolicitacaoVenda) from funSolicitacaoVenda").integer();
        return [=] { AtendeSolicitacaoVenda(idSolicitacaoVenda, sale.id, true, {}); };
    });
}

TEST_P(AllOrNothing, ReversingAnInstalment)
{
    sweep(1, [] {
        const OrderToBill order;
        const int idFatura = order.bill(500);
        order.pay(idFatura);
        return [idFatura] { EstornaParcela(idFatura, "Baixada na OS errada"); };
    });
}

TEST_P(AllOrNothing, AnInstalmentOfARedemption)
{
    sweep(1, [] {
        return [id = redemption(1)] {
            IncluiParcelaDoResgate(id, {"", today(), 100, bySlips, "BOLETO PARCELADO"}, true);
        };
    });
}

/// Each instalment goes with its link on its own, from the last.
TEST_P(AllOrNothing, DeletingTheLastInstalmentsOfARedemption)
{
    sweep(2, [] {
        const int id = redemption(3);
        const Rows instalments = Parcelamento::doResgate(id).parcelas();
        const QList<int> lastTwo{instalments[1].integer("idFatura"), instalments[2].integer("idFatura")};
        return [id, lastTwo] { ExcluiParcelasDoResgate(id, lastTwo); };
    });
}

TEST_P(AllOrNothingOfAContract, MonthlyGeneration)
{
    sweep(1, [this] {
        // Each case generates the same months anew.
        const Sql generated("select idFatura from cntFatura where idContrato = ? and dtVencimento >= '2032-04-01'",
                            contract);
        db.run("delete from cntServicoFatura where idFatura in (?)", generated);
        db.run("delete from cntFatura where idFatura in (?)", generated);
        return [this] {
            told = !GeraFaturas(contract, TipoFatura::Mensalidade, QDate(2032, 4, 1), QDate(2032, 6, 1), false, {{1}});
        };
    });
}

TEST_P(AllOrNothingOfAContract, AnExemption)
{
    // A slip of a waived invoice that cannot be cancelled is warned of, and stops nothing; the form tells the rest.
    toldAfterCommit = {"ERRO: "};
    sweep(1, [this] {
        db.run("delete from audDispensa where idContrato = ?", contract);
        db.run("update cntFatura set dtPago = null, vlPago = null where idContrato = ?", contract);
        db.run(
            "update cntServicoFatura set vlPago = null where idFatura in (select idFatura from cntFatura where idContrato = ?)",
            contract);
        const int key = filed(Courtesy);
        AvaliacaoDaDispensa checks;
        checks.MontaVariaveis({key, contract, Courtesy, 1});
        return [key, checks] { ExecutaDispensa(key, {}, checks, {}); };
    });
}

TEST_P(AllOrNothingOfAContract, DenyingAnExemption)
{
    sweep(1, [this] {
        db.run("delete from audDispensa where idContrato = ?", contract);
        return [key = filed(ManualCheck)] { NegaDispensa(key, {{"@dsObservacaoAuditoria", "Sem comprovante"}}, {}); };
    });
}

/// The request and the set of its invoices are saved together.
TEST_P(AllOrNothingOfAContract, RewritingTheInvoicesOfAnExemption)
{
    sweep(1, [this] {
        // A save that has failed leaves the request in the form.
        if (auto& form = Geral.CriaForm<TfrmCadDispensa>(); form.editando())
            user.click(form, "Cancela");
        db.run("delete from audDispensa where idContrato = ?", contract);
        auto& form = altering(filed(ManualCheck));
        user.check(form, "Exibir Todas as Faturas Abertas");
        for (const int fee : {fees[0], fees[4]})
            user.tick(user.grid(form, "lsvFaturas"), "idFatura", fee);
        return [this, &form] { user.click(form, "Gravar Faturas"); };
    });
}

TEST_P(AllOrNothingOfAContract, ChangingTheStatusOfAnExemption)
{
    dialogs = [this](QDialog& window) {
        if (auto* statuses = dynamic_cast<TfrmEscolherStatusDispensa*>(&window)) {
            user.choose(*statuses, "Escolha um status:", "Realizada");
            user.click(*statuses, "OK");
        }
    };
    sweep(1, [this] {
        db.run("delete from audDispensa where idContrato = ?", contract);
        filed(Courtesy);
        auto& form = Geral.CriaForm<TfrmCadDispensa>();
        user.search(form, "Contrato", QString::number(contract));
        return [this, &form] { user.menu(form, "Alterar o Status da Dispensa"); };
    });
}

/// Printing marks each slip of the order.
TEST_P(AllOrNothing, MarkingTheSlipsOfAnOrderPrinted)
{
    sweep(1, [] {
        const OrderToBill order;
        EmiteBoletosDaOS(order.id, {order.bill(300, 0, bySlips), order.bill(300, 30, bySlips)});
        QList<BoletoEscolhido> slips;
        for (const Record& instalment : order.instalments())
            slips << BoletoEscolhido::de(instalment);
        return [slips] { RelatorioDeBoletos(slips, BoletosDeOS()); };
    });
}

/// A celebrant, whose function is commissioned freely.
TEST_P(AllOrNothing, ACommissionedCeremonialist)
{
    constexpr int celebrant = 3;
    sweep(1, [this] {
        auto& form = aWake();
        user.expect({dialog<TfrmCadCerimonialista>([this](auto& chooser) {
            user.select(user.grid(chooser), "idCerimonialista", celebrant);
            user.click(chooser, "OK");
        })});
        user.clickBeside(form, "Nome:");
        user.type(form, "Comissão:", "135");
        return [this, &form] { user.click(form, "Incluir"); };
    });
}

TEST_P(AllOrNothing, RemovingACommissionedCeremonialist)
{
    sweep(1, [this] {
        auto& form = aWake(2);
        user.grid(user.page(form, "Cerimonialistas")).selectFirst();
        return [this, &form] { user.click(form, "Excluir"); };
    });
}

TEST_P(AllOrNothing, TheCostsOfACeremonial)
{
    sweep(1, [this] {
        auto& form = aWake();
        if (!form.editando())
            user.click(form, "Altera");
        user.type(form, "Rosalve", "30");
        return [this, &form] { user.click(form, "Grava"); };
    });
}

/// What a component pays a function, which each ceremonialist of that function then earns.
TEST_P(AllOrNothing, TheCommissionOfACeremonialComponent)
{
    static constexpr int receptionist = 4;
    sweep(1, [this] {
        db.run("delete from cerComissaoComponente where idComponente = ? and idTipoFuncao = ?", wake, receptionist);
        auto& form = Geral.CriaForm<TfrmCadComissaoComponente>();
        if (form.editando())
            user.click(form, "Cancela");
        user.click(form, "Inclui");
        user.choose(form, "Componente:", wake);
        user.choose(form, "Tipo Função:", receptionist);
        user.type(form, "Valor Comissão:", "45,5");
        return [this, &form] { user.click(form, "Grava"); };
    });
}

namespace {

/// The redemption's form, on a redemption of today with as many instalments, at its page of instalments.
TfrmSimples& redemptionForm(User& user, int instalments)
{
    auto& form = Geral.CriaForm<TfrmCadResgatePromissoria>();
    form.Localiza(redemption(instalments));
    user.page(form, "Parcelas");
    return form;
}

/// A page of links of the component registry, on the component.
QWidget& componentPage(User& user, int idComponente, const QString& caption)
{
    auto& form = Geral.CriaForm<TfrmCadComponente>();
    form.Localiza(idComponente);
    return user.page(form, caption);
}

constexpr int funeralFamiliar = 22, cremation = 43;

} // namespace

TEST_P(AllOrNothing, AnInstalmentOfARedemptionInItsForm)
{
    dialogs = [this](QDialog& window) {
        if (auto* editor = dynamic_cast<TfrmEditaParcelas*>(&window)) {
            user.type(*editor, "Valor", "100");
            user.choose(*editor, "Forma de Pagamento", bySlips);
            user.click(*editor, "OK");
        }
    };
    sweep(1, [this] {
        TfrmSimples& form = redemptionForm(user, 1);
        return [this, &form] { user.click(form, "Incluir Parcela"); };
    });
}

TEST_P(AllOrNothing, DeletingTheLastInstalmentsOfARedemptionInItsForm)
{
    sweep(2, [this] {
        TfrmSimples& form = redemptionForm(user, 3);
        Grid& list = user.grid(form, "LsvParcelas");
        list.checkAll(false);
        for (const char* reference : {"002", "003"})
            user.tick(list, "cdReferencia", Value(reference));
        return [this, &form] { user.click(form, "Excluir Parcela"); };
    });
}

TEST_P(AllOrNothing, ReversingAnInstalmentInItsWindow)
{
    QString code;
    dialogs = [this, &code](QDialog& window) {
        if (auto* finder = dynamic_cast<TfrmLocalizaOS*>(&window))
            user.pick(*finder, "Código da OS/Venda", code);
    };
    sweep(1, [this, &code] {
        const OrderToBill order;
        order.pay(order.bill(500));
        code = order.code;
        auto& form = user.openHidden<TfrmEstornoParcelamento>("Estornar Parcelas");
        if (!user.sees(form, order.code))
            user.click(form, "Outra OS");
        user.select(user.grid(form, "LsvParcelamento"), "cdReferencia", Value("001"));
        user.type(form, "edtMotivoEstorno", "Baixada na OS errada, por engano");
        return [this, &form] { user.click(form, "Estornar Parcela"); };
    });
}

TEST_P(AllOrNothing, DiscountsOfAComponentOnItsRooms)
{
    dialogs = [this](QDialog& window) {
        if (auto* chooser = dynamic_cast<TfrmEscolherServicoDesconto*>(&window)) {
            user.choose(*chooser, "Tipo de OS", "Particular");
            user.check(*chooser, "Marcar  / Desmarcar Todos");
            user.type(*chooser, "Desconto ( % )", "12,5");
            user.click(*chooser, "Gravar");
        }
    };
    sweep(1, [this] {
        db.run("delete from funDescontoComponente where idComponente = ?", funeralFamiliar);
        QWidget& page = componentPage(user, funeralFamiliar, "Descontos");
        return [this, &page] { user.click(page, "Incluir"); };
    });
}

TEST_P(AllOrNothing, RemovingADiscountOfAComponent)
{
    sweep(1, [this] {
        db.run("delete from funDescontoComponente where idComponente = ?", funeralFamiliar);
        db.run("insert into funDescontoComponente (idComponente, idComponenteSala, pcrDesconto) values (?, ?, 10)",
               funeralFamiliar, salaEsperanca);
        QWidget& page = componentPage(user, funeralFamiliar, "Descontos");
        user.grid(page).selectFirst();
        return [this, &page] { user.click(page, "Excluir"); };
    });
}

TEST_P(AllOrNothing, ASubComponent)
{
    dialogs = [this](QDialog& window) {
        if (auto* link = dynamic_cast<TfrmCadSubComponente*>(&window)) {
            user.choose(*link, "Sub Componente", cortejo);
            user.type(*link, "Quantidade", "2");
            user.click(*link, "Gravar");
        }
    };
    sweep(1, [this] {
        db.run("delete from funSubComponente where idComponente = ?", cremation);
        QWidget& page = componentPage(user, cremation, "SubComponentes");
        return [this, &page] { user.click(page, "Incluir"); };
    });
}

TEST_P(AllOrNothing, RemovingASubComponent)
{
    sweep(1, [this] {
        db.run("delete from funSubComponente where idComponente = ?", cremation);
        db.run("insert into funSubComponente (idComponente, idSubComponente, qtSubComponente) values (?, ?, 1)",
               cremation, cortejo);
        QWidget& page = componentPage(user, cremation, "SubComponentes");
        user.grid(page).selectFirst();
        return [this, &page] { user.click(page, "Excluir"); };
    });
}

TEST_P(AllOrNothing, ImportingSubComponents)
{
    dialogs = [this](QDialog& window) {
        if (auto* chooser = dynamic_cast<TfrmImportaSubComponentes*>(&window)) {
            user.check(*chooser, "Marcar/Desmarcar todos");
            user.click(*chooser, "Importar");
        }
    };
    sweep(1, [this] {
        db.run("delete from funSubComponente");
        db.run(R"(insert into funSubComponente (idComponente, idSubComponente, qtSubComponente)
                  values (?, ?, 1), (?, ?, 1))",
               funeralFamiliar, cortejo, funeralFamiliar, extra);
        QWidget& page = componentPage(user, cremation, "SubComponentes");
        return [this, &page] { user.click(page, "Importar de Pacotes"); };
    });
}
