/*
 * Drives the form widgets, the grid and the error guards as a user would, on real windows, and
 * checks the values, texts, widths and messages that come out. Controls are laid out in a bare
 * QWidget, text goes in through `User`, which finds a control by its name, and results are read
 * from the control itself. The fixtures built on DatabaseTest also run SQL on `db`, and some use a
 * second connection as another workstation. Message boxes must be foreseen: they are queued with
 * `expect` before the action that raises them, or answered by the `otherwise` handler of the
 * guard's fixture.
 */
#include "platform/widgets/ownWords.h"
#include "support/DatabaseTest.h"
#include "support/User.h"
#include "support/printing.h"

namespace {

struct Widgets : testing::Test {
    // Takes a whole Column or a single control, as both convert to Item, so a test can keep a
    // pointer to one edit and show it alone.
    void show(const Item& contents)
    {
        contents.fill(&form, 8);
        form.show();
    }

    User user;
    QWidget form;
};

} // namespace

TEST_F(Widgets, TypedTextBecomesItsValue)
{
    // The memo holds five characters and a line break counts as one: "ab\ncdefg" ends as "ab\ncd".
    show(Column{money("money", "a"), integer("integer", "b"), date("date", "c"), month("month", "d"), cpf("cpf", "e"),
                postalCode("cep", "f"), memo("memo", "g", 5), hour("hour", "h")});
    // A point followed by a full group of three digits separates thousands, so "1.234" is 1234,
    // while the one in "12.5" is a decimal mark. In "1234.567" the digits before the point are not
    // grouped, so it is decimal too, and the third place is dropped, not rounded: 1234.56. Dates
    // are read day first, a month becomes its first day, and an empty field gives 0 for money but
    // Null for a date.
    const struct {
        const char *field, *typed;
        Value value;
    } cases[] = {{"money", "1234.567", 1234.56_dec},
                 {"money", "1.234", 1234},
                 {"money", "1.234,5", 1234.5_dec},
                 {"money", "12.5", 12.5_dec},
                 {"money", "1.234.567,89", 1234567.89_dec},
                 {"money", "-0,5x", -0.5_dec},
                 {"money", "", 0},
                 {"integer", "99999999999", 999999999},
                 {"date", "29022024", QDate(2024, 2, 29)},
                 {"date", "1/2/2024", QDate(2024, 2, 1)},
                 {"date", "", Null},
                 {"month", "122025", QDate(2025, 12, 1)},
                 {"cpf", "529.982.247-25", "52998224725"},
                 {"cep", "60115000", "60115-000"},
                 {"memo", "ab\ncdefg", "ab\ncd"},
                 {"hour", "0930", "09:30:00"}};
    // Several rows use the same control, so this relies on `type` replacing the former text
    // instead of adding to it.
    for (const auto& [field, typed, value] : cases) {
        user.type(form, field, typed);
        EXPECT_EQ(user.find<Field>(form, field).value(), value) << typed;
    }

    // None of these can be completed to a value: 31 February, month 13, a postal code of three
    // digits, hour 25. Typing them must pass, and the refusal comes only when the value is read.
    for (const auto& [field, typed] :
         {std::pair{"date", "31022024"}, {"month", "132025"}, {"cep", "601"}, {"hour", "25"}}) {
        user.type(form, field, typed);
        EXPECT_THROW(user.find<Field>(form, field).value(), Refusal) << typed;
    }
}

TEST_F(Widgets, MoneyKeepsHiddenPlacesUntilItIsTypedOver)
{
    TFloatEdt* price = money("price");
    show(price);
    price->setValor(10.1234_dec);
    // Entering and leaving without a keystroke must not read the value back from a text of two
    // places, or 10.1234 would come back as 10.12.
    price->setFocus();
    price->clearFocus();
    EXPECT_EQ(price->Valor(), 10.1234_dec);
    // What is typed equals 10.1234 cut to two places, so comparing texts could miss the change;
    // the typing itself has to replace the stored number.
    user.type(form, "price", "10,12");
    EXPECT_EQ(price->Valor(), 10.12_dec);

    // The keypad's point is the decimal comma.
    price->clear();
    QTest::keyClicks(price, "1234");
    // The modifier is what tells this key from the point of the main keyboard, which can also
    // separate thousands.
    QTest::keyClick(price, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(price, "5");
    EXPECT_EQ(price->Valor(), 1234.5_dec) << price->text();
}

TEST_F(Widgets, MoneyIsShownWithItsThousandsAsInAListAndTypedWithout)
{
    TFloatEdt* price = money("price");
    TextEdit* other = text("other");
    show(Column{price, other});
    // Qt gives the keyboard focus only within an active window. The other edit takes it, so that
    // price starts as a field that is read and not typed in.
    form.activateWindow();
    other->setFocus();
    User::settle();

    price->setValor(5400);
    EXPECT_EQ(price->text(), "5.400,00");
    // The grouped text is expected straight after `type`, so the typing has to end with the edit
    // no longer in its bare form.
    user.type(form, "price", "5400,00");
    EXPECT_EQ(price->text(), "5.400,00");
    EXPECT_EQ(price->Valor(), 5400);
    // Typing starts from the bare number, and whatever is typed means what it meant before.
    price->setFocus();
    EXPECT_EQ(price->text(), "5400,00");
    // "5.400" stays five thousand four hundred and does not become 5,40; a single decimal is
    // filled up to two, and a third one is not shown.
    for (const auto& [typed, shown] : {std::pair{"5400", "5.400,00"},
                                       {"5.400", "5.400,00"},
                                       {"5.400,5", "5.400,50"},
                                       {"1234567,891", "1.234.567,89"},
                                       {"-12,5", "-12,50"}}) {
        user.type(form, "price", typed);
        EXPECT_EQ(price->text(), shown) << typed;
    }
    // Set by code, the number must be grouped at once behind its sign, and the points in the text
    // must not disturb the value read back.
    price->setValor(-1234567.8_dec);
    EXPECT_EQ(price->text(), "-1.234.567,80");
    EXPECT_EQ(price->Valor(), -1234567.8_dec);
}

TEST_F(Widgets, TabFollowsReadingOrderAndCaptionsFollowTheirFields)
{
    // The edits are created in another order than they are laid out, so a Tab order that merely
    // followed creation would fail here.
    TextEdit *last = text("last"), *second = text("second"), *first = text("first"), *hidden = text("hidden");
    // A widget hidden explicitly stays hidden when its window is shown, so Tab has to pass it by
    // and go from second to last.
    hidden->hide();
    show(Column{Row{first, Group{"group", second, hidden}}, last});
    form.activateWindow();
    User::settle();
    first->setFocus();
    for (const TextEdit* next : {second, last}) {
        user.press(*form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), next);
    }
    EXPECT_FALSE(user.sees(form, "hidden"));
    hidden->show();
    EXPECT_TRUE(user.sees(form, "hidden"));
}

TEST_F(Widgets, GridSortsByTypeAndKeepsSelectionAndTicksWithTheirRows)
{
    // The values are chosen so that naive sorting fails. By character code "Zé" would come before
    // "bala" and "Água" last; as text, 100.5 would come before 9. Null sorts before any number.
    Rows rows(QStringList{"id", "name", "amount"});
    rows.append({1, "Zé", 9});
    rows.append({2, "Água", 100.5_dec});
    rows.append({3, "bala", Null});
    Grid* list = grid({{"name", "Nome"}, {"amount", "Valor", 80, Format::money}})->keyedBy("id")->checkable();
    show(list);
    list->setRows(rows);
    // Ticking also makes the row current: nothing else selects it, yet key 2 is expected as the
    // current one below.
    user.tick(*list, "id", 2);

    // Reads the first column through the list's own model, line by line, and so in the order the
    // user sees.
    const auto names = [&] {
        QStringList shown;
        for (int line = 0; line < list->count(); ++line)
            shown << list->model()->index(line, 0).data().toString();
        return shown.join(' ');
    };
    list->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(names(), "Água bala Zé");
    list->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(names(), "bala Zé Água");
    EXPECT_EQ(list->currentKey(), 2);
    EXPECT_EQ(list->checkedKeys(), QList{2});

    // After the sort by amount "Água" is on the last line, though it is the second of the rows
    // given. The selection must therefore be found again by its key, not by its line number.
    list->setRows(rows);
    EXPECT_EQ(list->currentKey(), 2);
    // The misspelt field is intended: a column that names no field of the rows must throw and not
    // just stay empty.
    EXPECT_THROW(list->setColumns({{"nmae", "Nome"}}), Error);
}

/// A column's title stands over its values, though the first rows are empty; and a list short of room squeezes its
/// wide columns down to their titles, never into them.
TEST_F(Widgets, GridTitlesStandOverTheirValuesAndAreReadWhole)
{
    Rows rows(QStringList{"service", "place", "km"});
    rows.append({"Tanatopraxia", "Capela", Null});
    rows.append({"Traslado", "Cidade natal", 300});
    Grid* list = grid({{"service", "Serviço", 300},
                       {"place", "Local do cerimonial", 160},
                       {"km", "Km Tras.", 50},
                       {"service", "Descrição do Cerimonial", 180}});
    show(list);
    list->setRows(rows);
    // The role gives horizontal and vertical flags in one number, and the mask keeps only the one
    // that matters here.
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);

    // The drawn widths add up to 300 + 160 + 50 + 180 = 690, so a window of 470 makes the columns
    // give up at least 220 between them.
    form.resize(470, 200);
    User::settle();
    const QFontMetrics metrics = list->horizontalHeader()->fontMetrics();
    for (const int column : {1, 3}) {
        const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
        // The advance is the width of the text alone, and 12 more pixels are asked for around it.
        EXPECT_GE(list->columnWidth(column), metrics.horizontalAdvance(title) + 12) << title;
    }
    EXPECT_LT(list->columnWidth(0), 300) << "the widest still gives room";
}

/// The spare room of a wide list goes first to the column whose values would be cut, though it was drawn narrower.
TEST_F(Widgets, GridGivesItsSpareRoomFirstToTheValuesThatWouldBeCut)
{
    Rows rows(QStringList{"name", "branch"});
    rows.append({"MARIA DAS GRAÇAS CAMPOS BRANDÃO DE ALBUQUERQUE", "SOBRAL"});
    Grid* list = grid({{"name", "Solicitante", 150}, {"branch", "Filial", 230}});
    show(list);
    // The drawn widths come to 150 + 230 = 380, half of this window, so there is room to widen
    // both columns.
    form.resize(760, 200);
    // The rows arrive after the resize, so the widths have to be shared out again when the values
    // are known, not only when the window changes.
    list->setRows(rows);
    User::settle();
    const int needed = list->fontMetrics().horizontalAdvance(rows.first().text("name")) + 12;
    EXPECT_GE(list->columnWidth(0), needed);
    EXPECT_GT(list->columnWidth(1), 230) << "what is left still goes to the others";
}

TEST_F(Widgets, GridReadsOnlyTheRowsInView)
{
    Rows rows(QStringList{"id"});
    for (int id = 0; id < 100'000; ++id)
        rows.append({id});
    int reads = 0;
    // The computed column is a probe: the comma operator first counts the call and then gives the
    // id, so `reads` tells how often a cell's value was asked for.
    Grid* list = grid({{.title = "Id", .compute = [&](const Record& row) { return ++reads, row["id"]; }}});
    show(list);
    list->setRows(rows);
    list->scrollToBottom();
    // Rendering the window to an image forces the painting, and with it the reading of the cells
    // in view.
    form.grab();
    EXPECT_LT(reads, 1000);
}

namespace {

/// Numbers in order, of which all but the first four wait until the other workstation lets them go.
class LoadingGrid : public DatabaseTest {
protected:
    LoadingGrid()
    {
        // The lock belongs to the session of this connection, so it outlasts the statement and
        // holds back the rows beyond the fourth until `restCame` releases it.
        holder->run("select pg_advisory_lock(7)");
        list->setColumns({{"nome", "Nome"}})->keyedBy("id")->checkable();
        list->show();
    }

    static Sql numbers(const char* prefix)
    {
        // Only rows with g above 4 ask for the lock, so the statement gives four rows and then
        // waits at the fifth. The lock function returns void, and the cast to text makes it usable
        // as a column.
        return Sql(R"(select g as id, ? || g as nome, case when g > 4 then pg_advisory_xact_lock_shared(7)::text end
                      from generate_series(1, 10) g order by g)",
                   prefix);
    }
    // Releases the lock and runs the event loop until the grid has its remaining rows. It gives up
    // after 30 seconds and returns false, so a load that never ends fails the test and does not
    // hang it.
    bool restCame()
    {
        holder->run("select pg_advisory_unlock_all()");
        QElapsedTimer watch;
        for (watch.start(); list->loading() && watch.elapsed() < 30'000;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !list->loading();
    }
    QString names() const
    {
        QStringList shown;
        for (int line = 0; line < list->count(); ++line)
            shown << list->model()->index(line, 0).data().toString();
        return shown.join(' ');
    }

    std::unique_ptr<Database> holder = otherWorkstation();
    std::unique_ptr<Grid> list = std::make_unique<Grid>();
    User user;
};

} // namespace

TEST_F(LoadingGrid, ShowsTheFirstRowsAtOnceAndKeepsWhatTheUserDidWhenTheRestCome)
{
    // Four is exactly the number of rows that come without the lock; a fifth would need the lock
    // that only `restCame` lets go.
    list->load(db, numbers("n"), 4);
    EXPECT_TRUE(list->loading());
    EXPECT_EQ(names(), "n1 n2 n3 n4");
    user.tick(*list, "id", 3);
    user.select(*list, "id", 2);
    list->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(names(), "n4 n3 n2 n1");

    ASSERT_TRUE(restCame());
    // The names sort as text, so n10 falls between n2 and n1. The late rows must be merged into
    // the order the user chose, not appended below it.
    EXPECT_EQ(names(), "n9 n8 n7 n6 n5 n4 n3 n2 n10 n1");
    EXPECT_EQ(list->currentKey(), 2);
    EXPECT_EQ(list->checkedKeys(), QList{3});

    // A list shorter than its first rows is whole at once.
    list->load(db, numbers("n"), 20);
    // `restCame` has already let the lock go, so all ten rows can be read without waiting.
    EXPECT_FALSE(list->loading());
    EXPECT_EQ(list->count(), 10);
}

TEST_F(LoadingGrid, ANewLoadDropsTheRestOfTheLastOneAndSoDoesClosing)
{
    list->load(db, numbers("a"), 4);
    // The first load is still waiting for the lock, while this query needs none. It has to drop
    // the waiting one and not queue behind it.
    list->load(db, Sql("select g as id, 'b' || g as nome from generate_series(1, 6) g order by g"), 4);
    ASSERT_TRUE(restCame());
    EXPECT_EQ(names(), "b1 b2 b3 b4 b5 b6");
    // Gives rows of the dropped load one more chance to arrive; six lines must still be all there
    // is.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->count(), 6);

    // `restCame` released every lock of this connection, so it has to be taken again for the next
    // load to be caught halfway.
    holder->run("select pg_advisory_lock(7)");
    list->load(db, numbers("c"), 4);
    list.reset();
    QCoreApplication::processEvents();
    // The grid was destroyed while its query was waiting; the program's connection must still
    // answer and not be left stuck behind that query.
    EXPECT_EQ(db.value("select 1"), 1);
}

/// A number edit takes what its column holds, as the database's catalogue gives it, and refuses one beyond with its
/// name before anything is written; an edit bound to no column takes the limit of the column that its value goes to.
class NumberLimits : public DatabaseTest {
protected:
    NumberLimits()
    {
        db.run("create table tmpLimite (vlLimite numeric(14,2), prLimite numeric(9,4), qtLimite smallint, "
               "nnLimite integer, vlLivre numeric)");
        // The limits come from the catalogue, so the table has to exist before it is read.
        readNumberColumns(db);
        form.show();
    }

    User user;
    QWidget form;
};

TEST_F(NumberLimits, ANumberBeyondItsColumnIsRefusedWithTheFieldsName)
{
    Column{money("Valor", "vlLimite"),
           number("Percentual", "prLimite", 2),
           integer("Quantidade", "qtLimite"),
           integer("Número", "nnLimite"),
           money("Livre", "vlLivre"),
           money("Custo")->limitedAs("vlLimite"),
           integer("Dias")->limitedAs("qtLimite")}
        .fill(&form, 8);
    const struct {
        const char *field, *typed;
        const char* refused;
    } cases[] = {{"Valor", "999999999999,99", nullptr},
                 {"Valor", "-999999999999,99", nullptr},
                 {"Valor", "9999999999999,99", "Valor acima do máximo de 999.999.999.999,99 em \"Valor\"."},
                 {"Valor", "-1000000000000", "Valor acima do máximo de 999.999.999.999,99 em \"Valor\"."},
                 {"Percentual", "99999,99", nullptr},
                 {"Percentual", "100000", "Valor acima do máximo de 99.999,9999 em \"Percentual\"."},
                 {"Quantidade", "32767", nullptr},
                 {"Quantidade", "40000", "Valor acima do máximo de 32.767 em \"Quantidade\"."},
                 {"Número", "999999999", nullptr},
                 {"Livre", "9999999999999,99", nullptr},
                 {"Custo", "9999999999999,99", "Valor acima do máximo de 999.999.999.999,99 em \"Custo\"."},
                 {"Dias", "99999", "Valor acima do máximo de 32.767 em \"Dias\"."}};
    for (const auto& [field, typed, refused] : cases) {
        user.type(form, field, typed);
        Field& edit = user.find<Field>(form, field);
        if (!refused) {
            EXPECT_NO_THROW(edit.value()) << field << ' ' << typed;
            continue;
        }
        try {
            edit.value();
            // Reached only if `value()` did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << field << ' ' << typed << " was taken";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(messageOf(refusal), QString(refused)) << typed;
        }
    }
}

TEST_F(Widgets, AnExceptionOutsideAnyHandlerEndsInTheErrorBox)
{
    // The timer fires from the event loop, so the exception leaves a function that no handler of
    // the program has called.
    QTimer::singleShot(0, [] { throw Error("inesperado"); });
    user.expect({error("ACONTECEU UM ERRO: \rinesperado")});
    User::settle();
}

/// Every user's action runs in `guarded`, which tells from the program's connection whether the action has stored
/// anything: one that has committed and then fails is told as stored, whatever path it took and with no word of its
/// own; a commit of another workstation, or of the test's own answer to a question, is not the action's.
class Guard : public DatabaseTest {
protected:
    Guard()
    {
        db.run("create table tmpGuarda (n integer)");
        // The button calls whatever `acao` holds at the moment of the click, so one form serves
        // all the cases.
        Column{button("Agir", {}, [this] { acao(); })}.fill(&form, 8);
        form.show();
        user.otherwise = [this](QDialog& window) {
            auto& box = dynamic_cast<QMessageBox&>(window);
            if (box.icon() == QMessageBox::Question) {
                // Another workstation's doing, on the program's connection, while the clerk reads the question.
                db.run("insert into tmpGuarda values (9)");
                return box.button(QMessageBox::Yes)->click();
            }
            // Line breaks are brought to the one form that the expected texts use.
            shown << box.text().replace('\n', '\r');
            box.done(QDialog::Accepted);
        };
    }

    // Runs one action through a real click and returns the texts of the boxes it raised, in order;
    // the list is emptied first, so nothing of the case before is left in it.
    QStringList acts(Handler action)
    {
        acao = std::move(action);
        shown.clear();
        user.click(form, "Agir");
        return shown;
    }

    // Commits one row with n = 1, the mark by which the rows of this function are counted at the
    // end.
    static void grava()
    {
        Transaction transaction(db);
        db.run("insert into tmpGuarda values (1)");
        transaction.commit();
    }

    User user;
    QWidget form;
    Handler acao;
    QStringList shown;
};

TEST_F(Guard, AnActionThatCommittedAndThenFailedIsToldAsStored)
{
    const QString stored = "A alteração foi gravada.\r\rPorém, não foi possível concluir a operação:\r";
    const struct {
        const char* what;
        Handler action;
        QString told;
    } cases[] = {
        {"a transaction, then a failure",
         [] {
             grava();
             throw Error("a lista não foi lida");
         },
         stored + "a lista não foi lida"},
        {"a write sent alone, then a refusal",
         [] {
             // Sent outside a Transaction, the statement commits by itself and must count as
             // stored too.
             db.run("insert into tmpGuarda values (2)");
             throw Refusal("Informe o nome.");
         },
         stored + "Informe o nome."},
        {"a transaction, then the server's refusal",
         [] {
             grava();
             db.run("do $$ begin raise 'falha provocada'; end $$");
         },
         stored + "falha provocada"},
        {"nothing stored", [] { throw Error("a lista não foi lida"); }, "ACONTECEU UM ERRO: \ra lista não foi lida"},
        {"a transaction rolled back",
         [] {
             // The exception destroys the transaction before any commit, so the row is rolled back
             // and the refusal stands alone.
             Transaction transaction(db);
             db.run("insert into tmpGuarda values (3)");
             throw Refusal("Informe o nome.");
         },
         "Informe o nome."},
        {"another workstation's commit",
         [this] {
             otherWorkstation()->run("insert into tmpGuarda values (4)");
             throw Refusal("Informe o nome.");
         },
         "Informe o nome."},
        {"the test's own answer",
         [] {
             askYesNo("Continua?");
             throw Refusal("Informe o nome.");
         },
         "Informe o nome."},
        {"a nested action that committed and failed, told there",
         [] {
             // The inner guard tells the failure and the outer one must not repeat it; a second
             // box would make the list longer than the one text expected.
             guarded([] {
                 grava();
                 throw Error("a lista não foi lida");
             });
         },
         stored + "a lista não foi lida"},
        {"work deferred to after the commit, which fails",
         [] {
             Transaction transaction(db);
             db.run("insert into tmpGuarda values (5)");
             // This work runs when the commit has already succeeded, so its failure can no longer
             // undo the row.
             db.afterCommit([] { throw Error("o banco não respondeu"); });
             transaction.commit();
         },
         stored + "o banco não respondeu"},
        {"a nested action that failed after the outer one committed",
         [] {
             grava();
             // The inner guard looks only at what was committed since it began; the row stored
             // before it does not make its failure "stored".
             guarded([] { throw Error("a lista não foi lida"); });
         },
         "ACONTECEU UM ERRO: \ra lista não foi lida"},
    };
    for (const auto& [what, action, told] : cases)
        EXPECT_EQ(acts(action), QStringList{told}) << what;
    EXPECT_EQ(acts([] {
                  grava();
                  throw Cancelled();
              }),
              QStringList())
        << "cancelled after a commit";
    // Five actions called `grava`: two of the plain ones, the two with a nested guard and the
    // cancelled one. Neither a failure nor a cancellation takes back what was committed.
    EXPECT_EQ(db.value("select count(*) from tmpGuarda where n = 1"), 5);
}

/// A failure that leaves no handler, as in a timer's work or a slot connected without `on`, reaches the error box by
/// the event loop; after a commit of the program's connection it is told as stored too.
TEST_F(Guard, AFailureOutsideAnyHandlerAfterACommitIsToldAsStored)
{
    QTimer::singleShot(0, [] {
        grava();
        throw Error("a lista não foi lida");
    });
    User::settle();
    EXPECT_EQ(
        shown,
        QStringList{"A alteração foi gravada.\r\rPorém, não foi possível concluir a operação:\ra lista não foi lida"});
    // Nothing is committed this time, so the earlier commit must not cling to the next failure.
    QTimer::singleShot(0, [] { throw Error("inesperado"); });
    shown.clear();
    User::settle();
    EXPECT_EQ(shown, QStringList{"ACONTECEU UM ERRO: \rinesperado"});
}

namespace {

struct OwnWords : DatabaseTest {
    /// What leaves a step that a handler tells in its own words.
    template <class Failure = Error>
    QString told(const Handler& step)
    {
        try {
            inOwnWords<Failure>(db, step, "Erro ao Gravar");
            return "done";
        } catch (const Refusal& refusal) {
            return "refused: " + messageOf(refusal);
        } catch (const MayBeStored& stored) {
            return "may be stored: " + messageOf(stored);
        } catch (const std::exception& failure) {
            return "as it is: " + messageOf(failure);
        }
    }

    User user;
};

} // namespace

/// A handler's own words are for a failure before anything was committed. Once the step has committed, what fails
/// leaves as it is, for the guard to tell the work as stored; a refusal keeps its words; and the doubt and the settled
/// notice, which no catch of every error takes from the guard, keep theirs.
TEST_F(OwnWords, AreOnlyForAFailureBeforeAnyCommit)
{
    const auto fails = [] { throw DatabaseError("falhou"); };
    const auto commitsThenFails = [&] {
        Transaction transaction(db);
        db.run("insert into funBanco (nmBanco) values ('GRAVADO')");
        transaction.commit();
        fails();
    };
    // Neither of these follows a real commit here: it is their type alone that keeps them from
    // being replaced by the handler's words.
    const auto inDoubt = [] { throw CommitInDoubt("1", 1); };
    const auto settled = [] { throw SettledAsStored("já gravado"); };
    EXPECT_EQ(told([] {}), "done");
    EXPECT_EQ(told(fails), "refused: Erro ao Gravar");
    EXPECT_EQ(told([] { throw Refusal("Informe o nome"); }), "refused: Informe o nome");
    EXPECT_EQ(told(commitsThenFails), "as it is: falhou");
    EXPECT_EQ(told(inDoubt), "may be stored: " + messageOf(CommitInDoubt("1", 1)));
    EXPECT_EQ(told(settled), "may be stored: já gravado");
    // Even a handler that catches std::exception must let these two through, while an ordinary
    // runtime_error is replaced.
    EXPECT_EQ(told<std::exception>(inDoubt), "may be stored: " + messageOf(CommitInDoubt("1", 1)));
    EXPECT_EQ(told<std::exception>(settled), "may be stored: já gravado");
    EXPECT_EQ(told<std::exception>([] { throw std::runtime_error("outra"); }), "refused: Erro ao Gravar");
    EXPECT_EQ(count("funBanco where nmBanco = 'GRAVADO'"), 1);

    // The boxes are expected in the order of the calls below, the doubt as an error and the
    // settled notice as information.
    user.expect({error("pode estar gravado"), info("já gravado")});
    guarded(inDoubt);
    guarded(settled);
    user.expect(
        {error("A alteração foi gravada.\r\rPorém, não foi possível mostrar:\r" + messageOf(CommitInDoubt("1", 1))),
         info("A alteração foi gravada.\r\rPorém, não foi possível mostrar:\rjá gravado")});
    // The second and third arguments build the text: what was stored, then what could not be done,
    // with the exception's own message after it. The kind of box stays the same.
    guardedAfterCommit(inDoubt, "A alteração foi gravada.", "mostrar");
    guardedAfterCommit(settled, "A alteração foi gravada.", "mostrar");
}
