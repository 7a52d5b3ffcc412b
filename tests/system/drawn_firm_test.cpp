#include "core/ufrmLogin.h"
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

// An older firm drawn by the release before (tools/draw-older-firm): its orders and budgets, made through that
// release's forms over the shapes that firms make, and the figures that it showed on removing each of their lines.
// This release updates the firm and removes the same lines through its forms, each from the updated state, and must
// show the same figures, but where the release before was at fault.

namespace {

/// What the release before recorded of an order or a budget, and of each of its lines.
struct DrawnLine {
    int key = 0;
    Decimal raised, givesBack, feeAfter, billsAfter;
    QString shapes;
};
struct DrawnOwner {
    bool order = true;
    int key = 0;
    Decimal fee, bills;
    QString draw, shapes;
    std::vector<DrawnLine> lines;

    QString name() const
    {
        return QString("%1 %2 (draw %3: %4)").arg(order ? "OS" : "orçamento").arg(key).arg(draw, shapes);
    }
};

Decimal amount(const QString& text)
{
    const auto parsed = Decimal::parse(text.toStdString());
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(Decimal());
}

QString source(const QString& file)
{
    return qEnvironmentVariable("EXEQUOR_SOURCE") + "/" + file;
}

std::vector<DrawnOwner> drawnFigures()
{
    QFile file(source("tests/drawn/figures.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<DrawnOwner> owners;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (!line.startsWith(' ')) {
            owners.push_back(
                {words[0] == "OS", words[1].toInt(), amount(words[2]), amount(words[3]), words[4], words.value(5)});
        } else {
            owners.back().lines.push_back({words[0].toInt(), amount(words[1]), amount(words[2]), amount(words[3]),
                                           amount(words[4]), words.value(5)});
        }
    }
    return owners;
}

/// The orders and budgets are shared among this many tests, which ctest runs side by side.
constexpr int shares = 8;

class DrawnFirm : public FormTest, public testing::WithParamInterface<int> {
protected:
    DrawnFirm()
    {
        user.otherwise = [](QDialog& window) {
            ADD_FAILURE() << "Not expected: " << window.windowTitle();
            window.reject();
        };
    }

    /// The drawn firm in a database of its own, as the release before left it, then updated on the day on which it
    /// was taken to this release, which is after all that it records, whatever the day of the run.
    void loadAndUpdate()
    {
        name = databaseName + "_drawn";
        runOnServer(Sql::stored(QString("create database %1 template template0 encoding 'UTF8' locale_provider icu "
                                        "icu_locale 'pt-BR' locale 'C.UTF-8'")
                                    .arg(name),
                                {}));
        QProcess load;
        load.setWorkingDirectory(source(""));
        load.start("psql", {"-Xq", "-v", "ON_ERROR_STOP=1", "-o", "/dev/null", "-d", name, "-f",
                            "db/updates/unstamped.sql", "-f", "tests/drawn/firm.sql", "-c",
                            "create or replace function public.getdate() returns timestamp language sql stable "
                            "return timestamp '2027-03-15 09:00'"});
        ASSERT_TRUE(load.waitForFinished(120000));
        ASSERT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();
        QProcess update;
        update.setWorkingDirectory(source(""));
        update.start("bash", {"db/install", "--update", name});
        ASSERT_TRUE(update.waitForFinished(300000));
        ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
        ASSERT_TRUE(TfrmLogin({"Login=admin", "Senha=demo", "Database=" + name}).Executa());
        // The removals were tried on that day too.
        setClock(QDateTime(QDate(2027, 3, 15), QTime(9, 0)));
    }
    void TearDown() override
    {
        if (name.isEmpty())
            return;
        runOnServer(Sql::stored(QString("drop database if exists %1 with (force)").arg(name), {}));
    }

    Decimal fee(const DrawnOwner& owner)
    {
        return owner.order
                   ? db.value("select vlCreditoTaxaDoExequor from funOS where idOS = ?", owner.key).decimal()
                   : db.value("select vlCreditoTaxaDoExequor from funOrcamento where idOrcamento = ?", owner.key)
                         .decimal();
    }
    Decimal bills(const DrawnOwner& owner)
    {
        if (owner.order)
            return db
                .value(R"(
                select (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0) from funComponenteOs
                        where idOS = O.idOS) - vlCredito - vlCreditoTaxaDoExequor - vlDesconto
                from funOS O where idOS = ?)",
                       owner.key)
                .decimal();
        return db
            .value(R"(
            select (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0) from funComponenteOrcamento
                    where idOrcamento = B.idOrcamento) - vlCredito - vlCreditoTaxaDoExequor
            from funOrcamento B where idOrcamento = ?)",
                   owner.key)
            .decimal();
    }

    /// The components page of the order or the budget, as it stands.
    QWidget& pageOf(const DrawnOwner& owner)
    {
        if (!owner.order) {
            budgets->Localiza(owner.key);
            return user.page(*budgets, "Componentes");
        }
        TfrmCadOS& form = AbreOS(owner.key);
        user.page(form, "Dados");
        return user.page(form, "Componentes");
    }

    /// The line's removal through its page, inside a transaction begun as the user says yes, so that the figures it
    /// leaves are read before it is undone. Gives the fee credit and what is left to bill. The page shows its lines
    /// anew only once a removal is committed, so it shows them as they are again.
    std::pair<Decimal, Decimal> tried(QWidget& page, const DrawnOwner& owner, const DrawnLine& line)
    {
        user.select(user.grid(page, "lsvComponentes"), owner.order ? "idComponenteOS" : "idComponenteOrcamento",
                    line.key);
        std::optional<Transaction> undone;
        user.expect({dialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.text(), QString("Deseja realmente excluir este serviço?"));
            undone.emplace(db);
            box.button(QMessageBox::Yes)->click();
        })});
        user.click(page, "Excluir Comp.");
        EXPECT_TRUE(undone) << "the line " << line.key << " of " << owner.name();
        const std::pair<Decimal, Decimal> figures{fee(owner), bills(owner)};
        undone.reset();
        return figures;
    }

    QString name;
    TfrmCadOrcamento* budgets = nullptr;
};

/// What the database recorded of a line as it came in, and so what its removal must give back.
enum class Records {
    /// An order's line whose moment its history gives, with the line before it, the adhesions and bands, and the
    /// grants unchanged since: it gives back what it raised, no more than is held.
    tellAll,
    /// An order under a fee whose grant was lowered or withdrawn since, which nothing keeps as it was; a budget's
    /// line, which nothing dates, and whose budget holds the contract's own part as its fees were sold then: each
    /// line gives back no more than it raised, and what the rule cannot place stays with the order or the budget.
    boundIt,
    /// An order made private after some of its lines, which nothing recorded, so that lines that raised nothing then
    /// are not told from those that raised the fee's grant; a fee's grant raised since, or a budget's fee withdrawn
    /// from sale with its own credit lowered, whose earlier amounts nothing keeps, so that what each line raised
    /// cannot be told from the stored credit: the order or the budget gives back what it holds once at most.
    tellNothing,
};

Records recordsOf(const DrawnOwner& owner)
{
    const QStringList shapes = owner.shapes.split(',');
    if (shapes.contains("made-private") || shapes.contains("grant-raised") ||
        (!owner.order && shapes.contains("fee-withdrawn")))
        return Records::tellNothing;
    if (shapes.contains("grant-lowered") || shapes.contains("grants-withdrawn") || shapes.contains("fee-withdrawn") ||
        !owner.order)
        return Records::boundIt;
    return Records::tellAll;
}

} // namespace

TEST_P(DrawnFirm, RemovingEachOlderLineGivesBackWhatItRaised)
{
    const std::vector<DrawnOwner> owners = drawnFigures();
    ASSERT_GT(owners.size(), 200u);
    loadAndUpdate();
    budgets = &user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");

    // Where the release before was at fault: on removing a line, it gave back what the fee granted on the day of the
    // removal, reckoned from the deceased's own adhesion, whatever the line had raised as it came in. So it gave back
    // more, or less, for a line whose band had moved on since, or whose fee's grant had been raised, lowered or
    // withdrawn; the grant of the deceased's adhesion for a joined second line, which the contract's waiting period
    // paid; a grant for a line that raised nothing (added while the order was private, to a dependant's budget, to a
    // budget shown again); and nothing for the line of an order made private since. Each such figure is compared here
    // with the sound one, what the line raised.
    int compared = 0, atFault = 0;
    for (std::size_t n = GetParam(); n < owners.size(); n += shares) {
        const DrawnOwner& owner = owners[n];
        EXPECT_EQ(fee(owner), owner.fee) << owner.name() << ": the update keeps the fee credit";
        EXPECT_EQ(bills(owner), owner.bills) << owner.name() << ": the update keeps what is left to bill";
        std::vector<std::pair<Decimal, Decimal>> after;
        QWidget& page = pageOf(owner);
        for (const DrawnLine& line : owner.lines)
            after.push_back(tried(page, owner, line));
        Decimal givenBack = 0;
        const Records records = recordsOf(owner);
        QStringList beyondWhatTheyRaised;
        for (std::size_t k = 0; k < owner.lines.size(); ++k) {
            const DrawnLine& line = owner.lines[k];
            const auto [feeAfter, billsAfter] = after[k];
            const Decimal sound = std::max<Decimal>(owner.fee - line.raised, 0);
            atFault += line.feeAfter != sound;
            ++compared;
            const QString what = QString("removing the line %1 (%2) of %3, which raised %4; the release before left "
                                         "%5 of fee credit, this one %6, and the sound figure is %7")
                                     .arg(line.key)
                                     .arg(line.shapes, owner.name(), line.raised.toString(2), line.feeAfter.toString(2),
                                          feeAfter.toString(2), sound.toString(2));
            if (records == Records::tellAll)
                EXPECT_EQ(feeAfter, sound) << what;
            else
                EXPECT_TRUE(0 <= feeAfter && feeAfter <= owner.fee) << what;
            if (feeAfter < sound)
                beyondWhatTheyRaised << what;
            givenBack += owner.fee - feeAfter;
            // All else is as the release before left it: the lines that went, the plan's credit, the discount.
            EXPECT_EQ(billsAfter, line.billsAfter + line.feeAfter - feeAfter) << what;
        }
        if (records == Records::boundIt)
            EXPECT_TRUE(beyondWhatTheyRaised.isEmpty()) << "more than they raised: " << beyondWhatTheyRaised.join("; ");
        if (records != Records::tellAll)
            EXPECT_LE(givenBack, owner.fee) << owner.name() << " gives back its fee credit once at most";
    }
    EXPECT_GT(compared, 50);
    EXPECT_GT(atFault, 0) << "the draw reaches the faults of the release before";
    budgets->done(QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(Shares, DrawnFirm, testing::Range(0, shares));
