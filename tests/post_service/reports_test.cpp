/*
 * Checks the praise and complaints report, the default report and the two follow-up reports by
 * reading the text of their previews and, for the first, the exported sheet. The first fixture
 * builds a small closed world of three orders, four notes and one call, so its tests can state
 * exact totals. The second works on the demo's rows and compares the reports with counts queried
 * from the same tables. In both, preview() queues the answer, clicks and hands back the text of
 * the printed report.
 */
#include "support/FormTest.h"
#include "support/printing.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

/// One order of each of three branches in March 2020, of two regionals, with four notes and one call's answers.
class PraiseAndComplaints : public FormTest {
protected:
    PraiseAndComplaints()
    {
        // Existing notes are deleted and the orders of 2020 moved to 2019, so that nothing but the
        // rows made below falls in the March window.
        db.run("delete from funInformacaoExtra");
        db.run("update funOS set dtOS = '2019-01-01' where dtOS >= '2020-01-01' and dtOS < '2021-01-01'");
        int day = 10;
        // The orders get 10, 11 and 12 March in turn, for branches 1, 2 and 4. The tests rely on
        // this order: orders[0] and branches[0] belong to branch 1, and so on.
        for (const int branch : {1, 2, 4}) {
            const int order = db.value("select min(idOS) from funOS where idFilialDestino = ?", branch).integer();
            db.run("update funOS set dtOS = make_date(2020, 3, ?) where idOS = ?", day++, order);
            orders << order;
            branches << db.value("select nmFilial from tbgFilial where idFilial = ?", branch).text();
        }
        // Gives two notes to the first order and one to each of the others: one of kind 1, two of
        // kind 2 and one of kind 3. The null grade stands for a note that was never graded.
        // Changing any of these rows changes the totals expected in the tests.
        note(orders[0], 1, 2, "Equipe muito atenciosa.", 10);
        note(orders[0], 2, 4, "Sala quente.", Null);
        note(orders[1], 2, 1, "Remoção atrasada.", 4);
        note(orders[2], 3, 5, "Poderiam ligar antes.", 7);

        // Calls already made on these orders would bring in answers of their own, so they go
        // before the single call is inserted.
        db.run("delete from funPosOS where idOS = any(?)", orders);
        const int call =
            db.value("insert into funPosOS (idOS, idUsuario, idPosOSStatus) values (?, 1, 1) returning idPosOS",
                     orders[0])
                .integer();
        // The three answers differ on purpose: two have a text, and the last has an empty text
        // with a grade of 10.
        db.run(R"(insert into funRespostaPosOS (idPosOS, idPerguntaPosOS, flResposta, dsObservacao, vlNota)
                  values (?, 43, true, 'Os atendentes explicaram tudo.', null), (?, 46, true, 'Mais cadeiras.', null),
                         (?, 47, true, '', 10))",
               call, call, call);
        // The question is deactivated after it was answered, so that the tests can tell past
        // answers, which are still listed, from the questions asked today.
        db.run("update funPerguntaPosOS set flDesativada = true where idPerguntaPosOS = 46");
    }

    // Every note is registered on 20 March 2020 and at branch 1, whatever branch its order belongs
    // to. The counts by place therefore have to come from the order, not from the note's own
    // idFilial.
    static void note(int order, int kind, int subject, const QString& text, const Value& grade)
    {
        db.run(R"(insert into funInformacaoExtra (idOS, idTipoInclusao, idTipoAssunto, nmCliente, dsInformacao, vlNota,
                                                  idFilial, idUsuario, dtRegistro)
                  values (?, ?, ?, 'Maria', ?, ?, 1, 1, '2020-03-20'))",
               order, kind, subject, text, grade);
    }

    // Opens the form with the window set to the whole of March 2020, which holds all three orders.
    QWidget& report()
    {
        auto& form = user.open("Elogios e Reclamações");
        user.type(form, "OS de:", "01032020");
        user.type(form, "Até:", "31032020");
        return form;
    }
    QString preview(QWidget& form, const QString& name)
    {
        QString text;
        // The text is filled in through the reference during the click, so it can be returned only
        // after it. The leading :: is needed because this method hides the free function of the
        // same name.
        user.expect({::preview(name, text)});
        user.click(form, "Visualizar");
        return text;
    }

    QList<int> orders;
    QStringList branches;
};

TEST_F(PraiseAndComplaints, ListEachNoteAndEachAnswerOnceWithTheirSummary)
{
    QWidget& form = report();
    const QString text = preview(form, "ElogiosReclamacoes.fr3");
    EXPECT_THAT(text,
                AllOf(HasText("Regional: METROPOLITANA"), HasText("Regional: INTERIOR"),
                      HasText("Filial: " + branches[1]), HasText("Equipe muito atenciosa."), HasText("Sala quente."),
                      HasText("Poderiam ligar antes."), HasText("Total: 4 registro(s)"), HasText("4 6,50 1 2")))
        << text;
    // Two notes of one call, but its answers once; one without an observation is left out.
    EXPECT_EQ(text.count("Os atendentes explicaram tudo."), 1);
    // This answer belongs to the deactivated question and must still be listed.
    EXPECT_EQ(text.count("Mais cadeiras."), 1);

    // The registration window counts only once it is typed.
    user.type(form, "Registro de:", "21032020");
    // The start is one day after the 20 March on which all the notes were registered, so nothing
    // is left to print.
    user.expect({error("Sem OS para os filtros selecionados")});
    user.click(form, "Visualizar");
    // The start is emptied first, so that the next error can only come from the end date, as 31
    // February does not exist.
    user.type(form, "Registro de:", "");
    user.type(form, "Até (opcionais)", "31022020");
    user.expect({error("Data Final do Registro é inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(PraiseAndComplaints, CountByThePlaceBelowTheFinestChosen)
{
    QWidget& form = report();
    user.choose(form, "Tipo de Relatório", "Sintético");
    // The first two orders are in METROPOLITANA and hold 2 + 1 = 3 notes; the third is in INTERIOR
    // with 1. By kind the same four notes split into 1, 2 and 1.
    EXPECT_THAT(preview(form, "ElogiosReclamacoesSintetico.fr3"),
                AllOf(HasText("METROPOLITANA 3"), HasText("INTERIOR 1"), HasText("Elogio 1"), HasText("Reclamação 2"),
                      HasText("Sugestão 1"), HasText("Total 4")));
    user.choose(form, "Regional:", "METROPOLITANA");
    // With the regional chosen, its 3 notes are split one level down, 2 for the first order and 1
    // for the second, and the other regional drops out.
    EXPECT_THAT(preview(form, "ElogiosReclamacoesSintetico.fr3"),
                AllOf(HasText("ADM FORTALEZA 2"), HasText("ADM REGIÃO METROPOLITANA 1"), Not(HasText("INTERIOR"))));
    user.choose(form, "Filial Administrativa:", "ADM REGIÃO METROPOLITANA");
    EXPECT_THAT(preview(form, "ElogiosReclamacoesSintetico.fr3"), HasText(branches[1] + " 1"));
    user.choose(form, "Filial:", branches[1]);
    const QString text = preview(form, "ElogiosReclamacoesSintetico.fr3");
    // A branch has no level below it, so it is counted as itself. The one note left is the
    // complaint on orders[1], which gives the user no praise and one complaint.
    EXPECT_THAT(text, AllOf(HasText(branches[1] + " 1"), Not(HasText("ADM REGIÃO METROPOLITANA 1")),
                            HasText("ADMINISTRADOR DO SISTEMA 0 1 1")))
        << text;
}

TEST_F(PraiseAndComplaints, HoldAUserToTheOwnRegionalOrBranchInEveryCount)
{
    deny(105010013);
    QWidget& regional = report();
    EXPECT_EQ(user.find<QComboBox>(regional, "Regional:").count(), 2) << "the catch-all and the own regional";
    EXPECT_GT(user.find<QComboBox>(regional, "Filial:").count(), 4);
    const QString text = preview(regional, "ElogiosReclamacoes.fr3");
    // Three notes remain, those of the first two orders; the missing text belongs to the third
    // order, in the other regional.
    EXPECT_THAT(text, AllOf(HasText("Total: 3 registro(s)"), Not(HasText("Poderiam ligar antes."))));

    // The form is closed and opened anew so that the second denial is in force when it opens. The
    // unchecked cast holds only as long as this form is a QDialog.
    static_cast<QDialog&>(regional).reject();
    deny(105010012);
    QWidget& own = report();
    EXPECT_EQ(user.find<QComboBox>(own, "Filial:").count(), 2);
    // Only branch 1 is left, with the two notes of orders[0]. They have different subjects, which
    // is why each subject counts 1 in the summary below.
    EXPECT_THAT(preview(own, "ElogiosReclamacoes.fr3"),
                AllOf(HasText("Total: 2 registro(s)"), Not(HasText("Remoção"))));
    user.choose(own, "Tipo de Relatório", "Sintético");
    EXPECT_THAT(preview(own, "ElogiosReclamacoesSintetico.fr3"),
                AllOf(HasText("METROPOLITANA 2"), HasText("Atendimento 1"), HasText("Sala de Velório 1")));
}

TEST_F(PraiseAndComplaints, WriteASheetWithAColumnForEachQuestionAskedToday)
{
    QWidget& form = report();
    user.choose(form, "Tipo de Relatório", "Sintético");
    user.click(form, "Excel");
    const ReadSheet sheet = readSheet(user.openedUrls.last().toLocalFile());
    EXPECT_EQ(sheet.name, "ElogiosEReclamacoes");
    EXPECT_EQ(sheet.row(1), "Elogios e Reclamações||||Tipo OS: --TODOS OS TIPOS");
    EXPECT_EQ(sheet.row(4), "Filial: --TODAS AS FILIAIS||||Dt. OS: de 01/03/2020 a 31/03/2020");
    EXPECT_TRUE(sheet["A7"].bold);
    // Empty cells are kept by the split, so a position in this list is also the position of the
    // column in every other row.
    const QStringList titles = sheet.row(7).split('|');
    EXPECT_EQ(titles.mid(0, 12).join('|'), "Regional|Filial Adm.|Filial|Nº OS|Dt. OS|Dt. Registro|Assunto|Tipo de "
                                           "Inclusão|Cliente (solicitante)|Usuário|Nota|Informação");
    // Both scripts ask these; the general script's copy comes last.
    const qsizetype asked = titles.lastIndexOf("A família ficou satisfeita com o atendimento da nossa equipe?");
    // The fixed titles take positions 0 to 11, so a question starts at 12 at the earliest. A title
    // that is not found gives -1 and fails here too, before the position is used.
    ASSERT_GE(asked, 12);
    EXPECT_EQ(titles.count("Há algo que deveríamos melhorar?"), 1) << "the general script's is deactivated";

    int praise = 0;
    // The titles are in row 7 and the four notes fill rows 8 to 11, in an order this test does not
    // assume. Zero remains if the note is in none of them.
    for (int row = 8; row <= 11; ++row)
        if (sheet.row(row).contains("Equipe muito atenciosa."))
            praise = row;
    ASSERT_GT(praise, 0);
    const QStringList cells = sheet.row(praise).split('|');
    EXPECT_EQ(cells.value(asked), "Os atendentes explicaram tudo.");
    EXPECT_EQ(cells.value(4), "10/03/2020");
    // Position 4 counted from zero is column E, the order's date, which is written as text and not
    // as a date cell.
    EXPECT_EQ(sheet[QString("E%1").arg(praise)].type, "text");
    EXPECT_EQ(sheet.row(12), "");

    // With nothing to list the sheet still has its titles.
    user.type(form, "OS de:", "01012001");
    user.type(form, "Até:", "02012001");
    user.click(form, "Excel");
    // Each export opens another address, so the last one is looked up again and not taken from the
    // sheet read above.
    EXPECT_EQ(readSheet(user.openedUrls.last().toLocalFile()).row(7).split('|').first(), "Regional");
    EXPECT_EQ(readSheet(user.openedUrls.last().toLocalFile()).row(8), "");
}

/// The follow-up reports over the demo's orders, calls and answers.
class FollowUpReports : public FormTest {
protected:
    QString preview(QWidget& form, const QString& name)
    {
        QString text;
        user.expect({::preview(name, text)});
        user.click(form, "Visualizar");
        return text;
    }
};

TEST_F(FollowUpReports, DefaultListsOnlyWhoStoppedPayingMoreThanThreeMonthsAfter)
{
    // The clock is set before the form opens because the default window is the month of that day,
    // 1 to 30 June 2031.
    setClock(QDate(2031, 6, 20));
    const Record order = db.first(R"(select OS.idOS, OS.cdOS, OS.idContrato, C.cdContrato, C.idFilial
                                     from funOS OS join cntContrato C using (idContrato) order by OS.idOS limit 1)");
    db.run("update funOS set dtOS = '2031-01-10 15:00' where idOS = ?", order["idOS"]);
    // Any other order dated 2031 or later is moved out of the way, and the invoices still open on
    // this contract are paid below, so the one inserted afterwards is the only debt that can be
    // listed.
    db.run("update funOS set dtOS = '2019-01-01' where idOS <> ? and dtOS >= '2031-01-01'", order["idOS"]);
    db.run("update cntFatura set dtPago = getdate(), vlPago = vlFatura where idContrato = ? and dtPago is null",
           order["idContrato"]);
    // The order is of 10 January and the invoice falls due on 10 April, exactly three months
    // later, which does not yet count.
    const int invoice =
        db.value(R"(insert into cntFatura (idContrato, idTipoFatura, flPlano, cdReferencia, dtVencimento, vlFatura)
                    values (?, 2, true, '04/2031', '2031-04-10', 55.5) returning idFatura)",
                 order["idContrato"])
            .integer();
    // The order's own branch is another than the contract's.
    db.run("update funOS set idFilialCadastro = 93, idFilialDestino = 93 where idOS = ?", order["idOS"]);

    auto& form = user.open("Inadimplência - Pós Serviço");
    EXPECT_EQ(user.read(form, "Data Inicial"), "01/06/2031");
    EXPECT_EQ(user.read(form, "Data Final"), "30/06/2031");
    user.press(form, Qt::Key_Escape);
    // The rest of the test types into this form, so it stops here if Esc has closed it.
    ASSERT_TRUE(form.isVisible()) << "only the answers and the counts close on Esc";
    user.type(form, "Data Inicial", "01012031");
    user.type(form, "Data Final", "");
    const QString cdOS = order.text("cdOS");
    EXPECT_THAT(preview(form, "InadimplenciaPosServico.fr3"), Not(HasText(cdOS + " 10/01/2031")));

    // One day later, 11 April, is past the three months, and the same order is now listed with 1
    // invoice of 55,50. The end date is still empty, which leaves the period open after "Até".
    db.run("update cntFatura set dtVencimento = '2031-04-11' where idFatura = ?", invoice);
    const QString text = preview(form, "InadimplenciaPosServico.fr3");
    EXPECT_THAT(text, AllOf(HasText(cdOS + " 10/01/2031 " + order.text("cdContrato") + " 11/04/2031 1 55,50"),
                            HasText("Período De 01/01/2031 Até")))
        << text;
    const QString contractBranch =
        db.value("select nmFilial from tbgFilial where idFilial = ?", order["idFilial"]).text();
    user.choose(form, "Filial:", contractBranch);
    // Both branches of the order were set to 93, so finding it under this name shows that the
    // filter goes by the contract's branch.
    EXPECT_THAT(preview(form, "InadimplenciaPosServico.fr3"), HasText(cdOS + " 10/01/2031"));

    user.type(form, "Data Final", "31022031");
    user.expect({error("A data final digitada é inválida!")});
    user.click(form, "Visualizar");
}

TEST_F(FollowUpReports, AnswersShowEachRunOfTheQuestionnaireUnderItsOwnCaller)
{
    const Record run = db.first(R"(select R.idOS, OS.cdOS, OS.dtOS::date as dia, R.idUsuario
                                   from funRegistroPosServico R join funOS OS using (idOS) order by R.idRegistroPosServico)");
    // The second run needs a caller other than the first one, or the two headings could not be
    // told apart by name.
    const Record other = db.first("select idUsuario, nmUsuario from vwUsuario where idUsuario <> ? order by idUsuario",
                                  run["idUsuario"]);
    const int again = db.value(R"(insert into funRegistroPosServico (idOS, idUsuario, dtRegistro)
                                  values (?, ?, '2030-05-06 09:30') returning idRegistroPosServico)",
                               run["idOS"], other["idUsuario"])
                          .integer();
    // The aggregate without grouping yields a single row, so exactly one answer is added to the
    // new run.
    db.run(R"(insert into tbgRespostaScript (idRegistroPosServico, idPergunta, nmResposta)
              select ?, min(idPergunta), 'Respondido na segunda ligação.' from tbgRespostaScript)",
           again);

    auto& answers = user.open("Analítico");
    user.type(answers, "OS de:", formatDate(run.date("dia")));
    user.type(answers, "Até:", formatDate(run.date("dia")));
    const QString text = preview(answers, "OSPosServico.fr3");
    const QString heading = "OS " + run.text("cdOS") + " · atendido por ";
    // One heading for each run, not one for the order.
    EXPECT_EQ(text.count(heading), 2) << text;
    EXPECT_THAT(text, HasText(heading + other.text("nmUsuario") + " em 06/05/2030 09:30")) << text;
    const qsizetype second = text.indexOf(heading + other.text("nmUsuario"));
    // A missing answer gives -1, which is never greater than the heading's position, so this also
    // fails when the answer is not printed at all.
    EXPECT_GT(text.indexOf("Respondido na segunda ligação."), second);
}

TEST_F(FollowUpReports, AnswersAndCallCountsAgreeWithTheirRows)
{
    const Record run = db.first(R"(select R.idOS, OS.cdOS, OS.dtOS::date as dia
                                   from funRegistroPosServico R join funOS OS using (idOS) order by R.idRegistroPosServico)");
    auto& answers = user.open("Analítico");
    EXPECT_EQ(user.read(answers, "OS de:"), user.read(answers, "Até:"));
    user.type(answers, "OS de:", formatDate(run.date("dia")));
    user.type(answers, "Até:", formatDate(run.date("dia")));
    const QString text = preview(answers, "OSPosServico.fr3");
    // Counts the answers of all orders of that day and not just of this run's, because the report
    // is filtered by date alone.
    const int expected = db.value(R"(select count(*) from tbgRespostaScript A
                                     join funRegistroPosServico R using (idRegistroPosServico)
                                     join funOS OS using (idOS) where OS.dtOS::date = ?)",
                                  run.date("dia"))
                             .integer();
    EXPECT_THAT(text,
                AllOf(HasText("OS " + run.text("cdOS") + " · atendido por"),
                      HasText("Como a família foi recebida no primeiro contato? Com muito respeito, e sem espera."),
                      HasText(QString("resposta(s)").prepend(QString::number(expected) + " "))))
        << text;

    auto& counts = user.open("Sintético");
    const QDate today = Geral.dtServidor().date();
    EXPECT_EQ(user.read(counts, "OS de:"), formatDate(firstOfMonth(today)));
    user.type(counts, "OS de:", "01012000");
    // The bound is the day after the month's last, so calls on orders of the last day count
    // whatever their hour: in June, anything before 1 July. There is no lower bound, so the
    // figures agree as long as no order is older than 2000.
    const int calls =
        db.value("select count(*) from funPosOS join funOS using (idOS) where dtOS < ?", lastOfMonth(today).addDays(1))
            .integer();
    EXPECT_THAT(preview(counts, "OSPosServicoSintetico.fr3"), HasText(QString("Total geral %1").arg(calls)));
    user.choose(counts, "Status", "Rejeitado");
    // Status 6 is the one the form offers as "Rejeitado"; the dates stay as they were for the
    // total.
    const int rejected =
        db.value("select count(*) from funPosOS join funOS using (idOS) where idPosOSStatus = 6 and dtOS < ?",
                 lastOfMonth(today).addDays(1))
            .integer();
    EXPECT_THAT(preview(counts, "OSPosServicoSintetico.fr3"), HasText(QString("Rejeitado %1").arg(rejected)));
}

} // namespace
