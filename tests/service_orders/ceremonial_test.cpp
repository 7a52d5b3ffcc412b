/*
 * Drives the ceremony page of a stored order through simulated input, and the ceremony dialog on
 * its own for a sale, then checks the rows left in funCerimonial. The fixture stores two lines
 * that can hold a ceremony, one a component and one a part of a package, before it opens the page.
 * Expected messages and dialogs are handed over ahead of the input that raises them, and the steps
 * given to books run inside the open dialog. Some tests also change the database or make a
 * statement fail halfway, to show what the page does when it no longer matches what is stored.
 */
#include "StoredOrder.h"
#include "service_orders/ceremonial/ufrmEditaCerimonial.h"

namespace {

// Database ids: the first two are stored as idComponente, the third as idSubComponente, and the
// last is picked in cmbReligiao.
constexpr int corpoPresente = 1751, funeralDiamante = 24, setimoDia = 1763, catolica = 2;

class OrderCeremonial : public StoredOrder {
protected:
    OrderCeremonial()
    {
        ceremonialLine = line(corpoPresente);
        // The package is never offered itself; its id is needed to attach the two parts below.
        const int package = line(funeralDiamante);
        seventhDay = db.value("insert into funSubComponenteOs (idComponenteOS, idSubComponente) values (?, ?) "
                              "returning idSubComponenteOs",
                              package, setimoDia)
                         .integer();
        // A second part of the same package, there to show that it is left out of the choices.
        db.run("insert into funSubComponenteOs (idComponenteOS, idSubComponente) values (?, 32)", package);
        // Opened last, so that whatever the page reads on opening includes the lines above.
        open("Cerimonial");
    }
    // Adds a component to the order and returns the generated idComponenteOS, by which a ceremony
    // on it is found later.
    int line(int component)
    {
        return db
            .value("insert into funComponenteOs (idOS, idComponente, vlComponente) values (?, ?, 100) "
                   "returning idComponenteOS",
                   idOS, component)
            .integer();
    }
    // Returns the component names on offer, starting at index 1 because the entry at index 0 is
    // not a component. A box of three entries gives two names; an empty box gives an empty list.
    QStringList offered(TfrmEditaCerimonial& dialog)
    {
        auto& combo = user.find<QComboBox>(dialog, "cmbComponente");
        QStringList items;
        for (int index = 1; index < combo.count(); ++index)
            items << combo.itemText(index);
        return items;
    }
    using Steps = std::function<void(TfrmEditaCerimonial&)>;
    Answer books(const Steps& steps)
    {
        // The steps are captured by copy: the answer runs after this function has returned, when a
        // reference to the caller's temporary would dangle.
        return dialog<TfrmEditaCerimonial>([steps](TfrmEditaCerimonial& dialog) {
            steps(dialog);
            // Steps that only look, or whose last OK was refused, leave the dialog open; rejecting
            // it ends it without a booking.
            if (dialog.isVisible())
                dialog.reject();
        });
    }
    Grid& list() { return user.grid(*page, "lsvCerimonial"); }

    // Keys of the two bookable lines: an idComponenteOS and an idSubComponenteOs.
    int ceremonialLine = 0, seventhDay = 0;
};

// One more field is put right before each OK, so the messages also fix the order of the checks:
// date, time, component, place, religion. Reordering the checks in the dialog breaks this test
// even if none is dropped.
TEST_F(OrderCeremonial, BooksEachCeremonialComponentOnce)
{
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              // The ceremonial part of a package counts; its other parts do not.
              EXPECT_EQ(offered(dialog), QStringList({"Cerimonial de 7º Dia", "Cerimonial de Corpo Presente"}));
              user.expect({error("Digite uma data válida para o cerimonial")});
              user.click(dialog, "OK");
              // Reads as 31 February 2027: complete, but no real date, so the same message comes
              // again.
              user.type(dialog, "edtDtCerimonial", "31022027");
              user.expect({error("Digite uma data válida para o cerimonial")});
              user.click(dialog, "OK");
              user.type(dialog, "edtDtCerimonial", "05022027");
              // Reads as 25:61, with both hour and minute out of range.
              user.type(dialog, "edtHrCerimonia", "2561");
              user.expect({error("Digite uma hora válida para o cerimonial")});
              user.click(dialog, "OK");
              user.type(dialog, "edtHrCerimonia", "1530");
              user.expect({error("Selecione o componente")});
              user.click(dialog, "OK");
              user.choose(dialog, "cmbComponente", "Cerimonial de 7º Dia");
              // Spaces alone count as no place.
              user.type(dialog, "edtDsLocalCerimonial", "   ");
              user.expect({error("Digite o local do cerimonial")});
              user.click(dialog, "OK");
              user.type(dialog, "edtDsLocalCerimonial", "CAPELA SÃO JOSÉ");
              user.expect({error("Selecione a religião")});
              user.click(dialog, "OK");
              user.choose(dialog, "cmbReligiao", catolica);
              user.type(dialog, "edtDsTelefone", "11987654321");
              user.type(dialog, "edtNmCelebrante", "PADRE JOÃO");
              user.click(dialog, "OK");
          })});
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              // The first booking took the seventh-day line, so one choice is left.
              EXPECT_EQ(offered(dialog), QStringList({"Cerimonial de Corpo Presente"}));
              // Phone and celebrant are not typed here and the booking is still accepted, so both
              // are optional.
              user.type(dialog, "edtDtCerimonial", "06022027");
              user.type(dialog, "edtHrCerimonia", "1000");
              user.choose(dialog, "cmbComponente", "Cerimonial de Corpo Presente");
              user.type(dialog, "edtDsLocalCerimonial", "SALA 2");
              user.choose(dialog, "cmbReligiao", catolica);
              user.click(dialog, "OK");
          })});
    // With both lines taken the dialog does not open; the message is the only answer expected.
    click("Incluir Cerimonial", {info("todos os componentes do tipo \"Cerimonial\" já foram cadastrados aqui.")});

    // A ceremony on a part of a package is keyed by idSubComponenteOs alone. The phone is stored
    // as bare digits; its punctuation appears only in the list.
    EXPECT_EQ(count("funCerimonial where idOS = ? and idSubComponenteOs = ? and idComponenteOS is null "
                    "and dtCerimonial = '2027-02-05 15:30' and dsTelefone = '11987654321'",
                    idOS, seventhDay),
              1);
    EXPECT_EQ(list().rows().texts("dsCelular"), QStringList({"(11) 98765-4321", ""}));

    // An alteration keeps the kind of its component, and may move the ceremony onto one that has its own.
    user.select(list(), "dsLocalCerimonial", "SALA 2");
    click("Alterar Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              EXPECT_EQ(user.read(dialog, "cmbComponente"), "Cerimonial de Corpo Presente");
              // Both lines are on offer although both are booked, unlike in a new booking.
              EXPECT_EQ(offered(dialog).size(), 2);
              user.choose(dialog, "cmbComponente", "Cerimonial de 7º Dia");
              user.click(dialog, "OK");
          })});
    // Two ceremonies now share the seventh-day line: one per line is a rule for new bookings, not
    // for alterations.
    EXPECT_EQ(count("funCerimonial where idOS = ? and idSubComponenteOs = ?", idOS, seventhDay), 2);

    user.select(list(), "dsLocalCerimonial", "SALA 2");
    // Declining must keep both the row and its selection, since the next click deletes it without
    // selecting again.
    click("Excluir Cerimonial", {no("Deseja realmente excluir o cerimonial selecionado?")});
    click("Excluir Cerimonial", {yes("Deseja realmente excluir o cerimonial selecionado?")});
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              // The deleted ceremony had moved to the seventh-day line, where the first one
              // remains, so only the other line is free.
              EXPECT_EQ(offered(dialog), QStringList({"Cerimonial de Corpo Presente"}));
          })});
    // Booking, altering and deleting a ceremony leave no entry in the order's history.
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(OrderCeremonial, ASaleBooksOnItsOwnLines)
{
    // Takes an existing sale line that admits a ceremony and has none yet; the ordering makes the
    // choice repeatable.
    const Record sold = db.first(R"(
        select CV.idVenda, CV.idComponenteVenda, C.nmComponente
        from funComponenteVenda CV join vwComponente C on C.idComponente = CV.idComponente
        where C.flCerimonial and not exists (select from funCerimonial where idComponenteVenda = CV.idComponenteVenda)
        order by 1, 2 limit 1)");
    TfrmEditaCerimonial booking({.idVenda = sold.integer("idVenda")});
    // Queued before ShowModal, which does not return until the dialog has closed.
    user.expect({books([&](TfrmEditaCerimonial& dialog) {
        // The sale may have other free lines, hence contains and not equality. A failed ASSERT
        // leaves only this lambda; books then rejects the dialog and the test goes on to its own
        // checks.
        ASSERT_TRUE(offered(dialog).contains(sold.text("nmComponente")));
        user.type(dialog, "edtDtCerimonial", "06022027");
        user.type(dialog, "edtHrCerimonia", "1000");
        user.choose(dialog, "cmbComponente", sold.text("nmComponente"));
        user.type(dialog, "edtDsLocalCerimonial", "IGREJA");
        user.choose(dialog, "cmbReligiao", catolica);
        user.click(dialog, "OK");
    })});
    EXPECT_TRUE(booking.ShowModal());
    // A sale's ceremony is keyed by idVenda and idComponenteVenda, with idOS left null.
    EXPECT_EQ(count("funCerimonial where idVenda = ? and idComponenteVenda = ? and idOS is null", sold["idVenda"],
                    sold["idComponenteVenda"]),
              1);
}

/// The dialog offers the lines that were free as it opened; a line that another workstation books meanwhile is
/// refused here, with what was typed kept, and holds the one ceremony.
TEST_F(OrderCeremonial, ALineBookedMeanwhileByAnotherWorkstationIsBookedOnce)
{
    const auto workstation = otherWorkstation();
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              user.type(dialog, "edtDtCerimonial", "06022027");
              user.type(dialog, "edtHrCerimonia", "1000");
              user.choose(dialog, "cmbComponente", "Cerimonial de Corpo Presente");
              user.type(dialog, "edtDsLocalCerimonial", "SALA 2");
              user.choose(dialog, "cmbReligiao", catolica);
              // Must run between the opening of the dialog and OK: any earlier and the line would
              // not be on offer, so the check made on OK would not be reached.
              workstation->run(R"(insert into funCerimonial (idOS, idComponenteOS, dtCerimonial, dsLocalCerimonial,
                                                             idReligiao)
                                  values (?, ?, '2027-02-06 11:00', 'CAPELA DA OUTRA FILIAL', ?))",
                               idOS, ceremonialLine, catolica);
              user.expect({error("\"Cerimonial de Corpo Presente\" já tem um cerimonial")});
              user.click(dialog, "OK");
              EXPECT_TRUE(dialog.isVisible());
              EXPECT_EQ(user.read(dialog, "edtDsLocalCerimonial"), "SALA 2");
          })});
    // The single row is the other workstation's, neither doubled nor overwritten.
    EXPECT_EQ(db.query("select dsLocalCerimonial from funCerimonial where idComponenteOS = ?", ceremonialLine)
                  .texts("dsLocalCerimonial"),
              QStringList({"CAPELA DA OUTRA FILIAL"}));

    // The other line is still free, and is booked.
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              EXPECT_EQ(offered(dialog), QStringList({"Cerimonial de 7º Dia"}));
              user.type(dialog, "edtDtCerimonial", "12022027");
              user.type(dialog, "edtHrCerimonia", "1900");
              user.choose(dialog, "cmbComponente", "Cerimonial de 7º Dia");
              user.type(dialog, "edtDsLocalCerimonial", "SALA 2");
              user.choose(dialog, "cmbReligiao", catolica);
              user.click(dialog, "OK");
          })});
    EXPECT_EQ(count("funCerimonial where idSubComponenteOs = ?", seventhDay), 1);
}

} // namespace

/// A ceremony booked, altered or deleted is stored before the list is read again: a list that cannot be read then is
/// told with the ceremony as stored, and the page goes on.
TEST_F(OrderCeremonial, StoredButNotListedAgainIsToldAsStored)
{
    // Common tail of the three messages; each puts its own sentence about what was stored in
    // front.
    const QString notListed = "\r\rPorém, não foi possível atualizar a tela:\rfalha provocada";
    // The text singles out the statement that reads the list. Failing only after a commit lets the
    // booking itself go through.
    failStatementAfterCommitWith("formatarCelular(CE.dsTelefone)");
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
                                     user.type(dialog, "edtDtCerimonial", "06022027");
                                     user.type(dialog, "edtHrCerimonia", "1000");
                                     user.choose(dialog, "cmbComponente", "Cerimonial de Corpo Presente");
                                     user.type(dialog, "edtDsLocalCerimonial", "SALA 2");
                                     user.choose(dialog, "cmbReligiao", catolica);
                                     user.click(dialog, "OK");
                                 }),
                                 error("O cerimonial foi gravado." + notListed)});
    // Proves that a statement did match; if the list's query were reworded, the failure would
    // never be triggered.
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("funCerimonial where idOS = ?", idOS), 1);

    // The failed reading left the list without the new ceremony, so the page is opened again
    // before the row can be selected.
    open("Cerimonial");
    user.select(list(), "dsLocalCerimonial", "SALA 2");
    failStatementAfterCommitWith("formatarCelular(CE.dsTelefone)");
    click("Alterar Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
                                     user.type(dialog, "edtDsLocalCerimonial", "SALA 3");
                                     user.click(dialog, "OK");
                                 }),
                                 error("O cerimonial foi gravado." + notListed)});
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("funCerimonial where idOS = ? and dsLocalCerimonial = 'SALA 3'", idOS), 1);

    // The deletion writes outside a transaction: the list is the next statement.
    failStatementWith("formatarCelular(CE.dsTelefone)");
    // The row is not selected again: the list has to keep its selection through the failed
    // reading.
    click("Excluir Cerimonial",
          {yes("Deseja realmente excluir o cerimonial selecionado?"), error("O cerimonial foi excluído." + notListed)});
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("funCerimonial where idOS = ?", idOS), 0);
    // Both lines are free again, although the list could not be read after the deletion.
    click("Incluir Cerimonial", {books([&](TfrmEditaCerimonial& dialog) {
              EXPECT_EQ(offered(dialog).size(), 2);
              dialog.reject();
          })});
}
