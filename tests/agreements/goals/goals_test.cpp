/*
 * Checks how default goals are worked out and kept, first as plain arithmetic, then through the
 * form. A competence is generated with a snapshot of the overdue debt, a percentage turns that
 * debt into goals per band and regional, and a correction of a regional is passed on to its
 * branches. The form tests go in that order, because the Meta page works on the competence just
 * generated. They compare what the form stored with metaDe and percentualDe applied to the same
 * debt, and also cover concurrent edits and failures after a commit.
 */
#include "agreements/goals/metas.h"
#include "agreements/goals/ufrmEditaIntervalos.h"
#include "billing/invoices/faturas.h"
#include "core/forms/versoes.h"
#include "service_orders/instalments/OrderToBill.h"
#include "support/FormTest.h"

TEST(GoalRules, GoalsAreWholeRealsTiesToEven)
{
    // 10010 at 12 percent is 1201.2 and becomes 1201. 250 and 350 at 1 percent are 2.5 and 3.5,
    // both ties, and go to the even 2 and 4; rounding halves up would give 3 for the first.
    for (const auto& [debt, percentage, goal] : {std::tuple{10010_dec, 12_dec, 1201_dec},
                                                 {250_dec, 1_dec, 2_dec},
                                                 {350_dec, 1_dec, 4_dec},
                                                 {0_dec, 15_dec, 0_dec}})
        EXPECT_EQ(metaDe(debt, percentage), goal) << debt << " " << percentage;
    // The way back follows the same rounding: 125 of 1000 is 12.5 and gives 12, while 655 of 10000
    // is 6.55 and gives 7. A debt of zero yields zero instead of a division by it.
    for (const auto& [value, debt, percentage] : {std::tuple{1234_dec, 10000_dec, 12_dec},
                                                  {125_dec, 1000_dec, 12_dec},
                                                  {655_dec, 10000_dec, 7_dec},
                                                  {10_dec, 0_dec, 0_dec}})
        EXPECT_EQ(percentualDe(value, debt), percentage) << value << " " << debt;
}

TEST(GoalRules, ABranchFollowsItsRegionalByAWholePercent)
{
    // The percentage is rounded before it is applied. In the third band 125 of 1000 is 12.5, so
    // 12, and the branch's 1000 gets 120, not 125. In the second, 600 of 10000 is 6, and 2500 gets
    // 150. The first band has no regional debt, so the branch's 400 gets 0.
    const PorFaixa regional{0, 600, 125, 0, 0, 0}, regionalDebt{0, 10000, 1000, 0, 0, 0};
    const PorFaixa branch = metasDaFilial(regional, regionalDebt, {400, 2500, 1000, 0, 0, 0});
    EXPECT_EQ(branch, (PorFaixa{0, 150, 120, 0, 0, 0}));
}

namespace {

/// A competence of next month with no goal yet, generated for every regional through the form.
class Goal : public FormTest {
protected:
    void click(const QString& button, std::vector<Answer> answers = {})
    {
        // Answers are queued first, since the boxes come up while the click is still running.
        user.expect(std::move(answers));
        user.click(form, button);
    }

    // Clicks Inclui itself, so the form must not be in the middle of an entry. The answers are
    // those that Grava will raise, whether success or refusal.
    void generate(QDate month, std::vector<Answer> answers)
    {
        click("Inclui");
        user.type(form, "Competência", digitsOf(formatMonth(month)));
        for (const QString& regional : db.query("select nmRegional from tbgRegional").texts("nmRegional"))
            user.tick(form, "Regionais", regional);
        click("Grava", std::move(answers));
    }

    /// Of a band, a regional or a branch, or of all.
    static Decimal debt(int idCompetencia, int band = -1, int idRegional = 0, int idFilial = 0)
    {
        // Each filter is switched off by its own default. Zero is a real band, so "all bands" is
        // -1, while 0 serves for the regional and branch keys. Every parameter is bound twice,
        // once for the switch and once for the comparison; coalesce makes a selection without rows
        // count as 0.
        return db
            .value(R"(select coalesce(sum(vlDivida), 0) from funComissaoAdimplencia
                           where idCompetencia = ? and (? < 0 or QtdAnoVencido = ?) and (? = 0 or idRegional = ?)
                             and (? = 0 or idFilial = ?))",
                   idCompetencia, band, band, idRegional, idRegional, idFilial, idFilial)
            .decimal();
    }

    static int newest()
    {
        // Gives the competence of the test only when called after its generate, as the highest key
        // is taken for the latest.
        return db.value("select max(idCompetencia) from funCompetenciaComissaoInadimplencia").integer();
    }

    // Opened while the fixture is constructed, so each test body starts with the form on screen;
    // FormTest, the base, is complete by then and user can be used.
    TfrmSimples& form = user.open("Inadimplência");
};

} // namespace

TEST_F(Goal, IsGeneratedOncePerMonthWithTheDebtThenInDefault)
{
    const QDate month = QDate(today().year(), today().month(), 1);
    click("Inclui");
    user.type(form, "Competência", digitsOf(formatMonth(month)));
    click("Grava", {info("Marque Pelo Menos uma Regional!")});
    // There is no month 13. Both refusals leave the entry open, so the fields are corrected
    // without another Inclui; Cancela then closes it, because generate starts a new one.
    user.type(form, "Competência", "132024");
    user.tick(form, "Regionais", db.value("select min(nmRegional) from tbgRegional").text());
    click("Grava", {error("A Referência Informada é inválida!")});
    click("Cancela");

    generate(month, {info("Dados Gerados Com Sucesso!")});
    const int id = newest();
    // The last day of the month is the reference date. If it is 30 June, 61 days back is 30 April,
    // the latest due date that counts as more than 60 days overdue.
    const QDate end = month.addMonths(1).addDays(-1);
    // The snapshot is what was then more than 60 days overdue and not paid, by the order's receiving branch.
    const Decimal expected = db.value(R"(
        select coalesce(sum(F.vlFatura), 0)
        from cntFatura F join funFaturaOS FO on FO.idFatura = F.idFatura
        where F.dtVencimento::date <= ?::date - 61 and (F.dtPago is null or F.dtPago::date > ?)
          and (not F.flExcluida or exists (select from funFaturaSubstituidaAcordoOS S
                                          join funAcordoOS A on A.idAcordo = S.idAcordo
                                          where S.idFatura = F.idFatura and A.dtAcordo::date > ?)))",
                                      end, end, end)
                                 .decimal();
    // Without this, data with no overdue debt would let the next comparison pass as 0 against 0.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(debt(id), expected);
    // The grid has one row for each band that holds debt, not one for each possible band.
    EXPECT_EQ(user.grid(form).count(), db.value("select count(distinct QtdAnoVencido) from funComissaoAdimplencia "
                                                "where idCompetencia = ?",
                                                id)
                                           .integer());

    // The month already has its competence, so the second attempt must fail and leave the single
    // row.
    generate(month, {info("Erro Ao Gerar os Dados!")});
    EXPECT_EQ(count("funCompetenciaComissaoInadimplencia where dtCompetencia = ?", month), 1);
}

TEST_F(Goal, ABandBeyondItsColumnIsRefusedWithItsNameBeforeAnyStatement)
{
    generate(QDate(today().year(), today().month(), 1), {info("Dados Gerados Com Sucesso!")});
    user.page(form, "Meta");
    user.type(form, "Meta (%)", "10");
    click("Calcular Valor", {info("Dados Atualizados com sucesso!")});
    const Record regional = db.first(
        "select * from funComissaoInadimplenciaRegional where idCompetencia = ? order by idRegional", newest());
    // The selected row decides which regional the double click opens in the editor.
    user.select(user.grid(form, "lvPeriodoRegionais"), "idCompetenciaRegional",
                regional.integer("idCompetenciaRegional"));
    user.expect({dialog<TfrmEditaIntervalos>([&](auto& editor) {
        // Far below the goal, and so within it, but more than the column holds.
        user.type(editor, "> 5 Anos", "-9999999999999,99");
        user.expect({error("Valor acima do máximo de 999.999.999.999,99 em \"> 5 Anos\".")});
        // An empty list proves that the editor refused the value by itself, without leaving it to
        // the database. The answer to the error is queued just before, as the box appears within
        // this click.
        EXPECT_EQ(statementsSentBy([&] { user.click(editor, "Confirmar"); }), QStringList());
        EXPECT_TRUE(editor.isVisible());
        // The refusal keeps the editor open, so it has to be closed here for the double click to
        // return.
        editor.reject();
    })});
    user.doubleClick(user.grid(form, "lvPeriodoRegionais"));
    // Read again from the database and compared with the value held before the editor opened.
    EXPECT_EQ(db.first("select * from funComissaoInadimplenciaRegional where idCompetenciaRegional = ?",
                       regional.integer("idCompetenciaRegional"))
                  .decimal("vlnn5Anos"),
              regional.decimal("vlnn5Anos"));
}

TEST_F(Goal, ABandCorrectedAtAnotherWorkstationIsNotWrittenOver)
{
    generate(QDate(today().year(), today().month(), 1), {info("Dados Gerados Com Sucesso!")});
    user.page(form, "Meta");
    user.type(form, "Meta (%)", "10");
    click("Calcular Valor", {info("Dados Atualizados com sucesso!")});
    const int key = db.value("select min(idCompetenciaRegional) from funComissaoInadimplenciaRegional "
                             "where idCompetencia = ?",
                             newest())
                        .integer();
    user.select(user.grid(form, "lvPeriodoRegionais"), "idCompetenciaRegional", key);
    user.expect({dialog<TfrmEditaIntervalos>([&](auto& editor) {
        user.type(editor, "> 5 Anos", "0");
        // The other workstation writes after the editor has read its row and before it confirms.
        // Written earlier, the 1 would simply be loaded as the current value and there would be no
        // conflict.
        otherWorkstation()->run(
            "update funComissaoInadimplenciaRegional set vlnn0Anos = 1 where idCompetenciaRegional = ?", key);
        user.expect({error(VersoesLidas::alteradoPorOutro)});
        user.click(editor, "Confirmar");
        EXPECT_TRUE(editor.isVisible());
        editor.reject();
    })});
    user.doubleClick(user.grid(form, "lvPeriodoRegionais"));
    // The 1 is the other workstation's figure, which the refused save must leave in place.
    EXPECT_EQ(db.value("select vlnn0Anos from funComissaoInadimplenciaRegional where idCompetenciaRegional = ?", key)
                  .decimal(),
              1);
}

TEST_F(Goal, IsSplitByBandRegionalAndBranchAndCorrectedWithinTheGoalAbove)
{
    const QDate month = QDate(today().year(), today().month(), 1);
    generate(month, {info("Dados Gerados Com Sucesso!")});
    const int id = newest();
    user.page(form, "Meta");
    user.type(form, "Meta (%)", "10");
    click("Calcular Valor", {info("Dados Atualizados com sucesso!")});

    const Decimal total = debt(id);
    const Record competence = db.first("select * from funCompetenciaComissaoInadimplencia where idCompetencia = ?", id);
    EXPECT_EQ(competence.decimal("vlMeta"), metaDe(total, 10));
    const Rows regionals =
        db.query("select * from funComissaoInadimplenciaRegional where idCompetencia = ? order by idRegional", id);
    ASSERT_FALSE(regionals.isEmpty());
    // Each band of each regional is rounded on its own, so the regionals together need not add up
    // exactly to the competence's goal, which is rounded once from the total.
    for (const Record& regional : regionals)
        EXPECT_EQ(regional.decimal("vlnn0Anos"), metaDe(debt(id, 0, regional.integer("idRegional")), 10));

    // The regionals together may reach the competence's goal, not pass it.
    Decimal others;
    // Adds every band of all regionals but the first, from the stored goals rather than from the
    // percentage, so rounding differences are included.
    for (const Record& regional : regionals)
        if (regional.integer("idCompetenciaRegional") != regionals.first().integer("idCompetenciaRegional"))
            others += soma(valoresDe(regional));
    // With a goal of 1000 and 700 held by the others, 300 is left for the first regional: 301 must
    // be refused and 300 accepted.
    const Decimal room = competence.decimal("vlMeta") - others;
    user.select(user.grid(form, "lvPeriodoRegionais"), "idCompetenciaRegional",
                regionals.first().integer("idCompetenciaRegional"));
    user.expect({dialog<TfrmEditaIntervalos>([&](auto& editor) {
        // With the other five bands at zero, the regional's sum is just what is typed in "60
        // Dias", and the limit can be tested to the unit.
        for (const QString& band : {"> 5 Anos", "4 Anos", "3 Anos", "2 Anos", "1 Ano"})
            user.type(editor, band, "0");
        user.type(editor, "60 Dias", QString::number(room.truncated() + 1));
        user.expect({info("A Soma dos Intervalos Ultrapassa O Valor da Meta!")});
        user.click(editor, "Confirmar");
        // The refused editor stays open, so the second value goes into the same one, which closes
        // once the save succeeds.
        user.type(editor, "60 Dias", QString::number(room.truncated()));
        user.expect({info("Dados Alterados com Sucesso")});
        user.click(editor, "Confirmar");
    })});
    user.doubleClick(user.grid(form, "lvPeriodoRegionais"));

    const int idRegional = regionals.first().integer("idRegional");
    EXPECT_EQ(db.value("select vlnn0Anos from funComissaoInadimplenciaRegional where idCompetenciaRegional = ?",
                       regionals.first().integer("idCompetenciaRegional"))
                  .decimal(),
              room);
    // Its branches follow it by a whole percent of their own debt.
    const Decimal regionalDebt = debt(id, 0, idRegional);
    // If room is 300 and the regional's debt 2400, the percentage is 12.5, rounded to 12, and a
    // branch owing 1000 gets 120. The branches' sum may therefore differ from the regional's goal.
    for (const Record& branch : db.query(R"(select C.* from funComissaoInadimplenciaFilial C
                                            join tbgFilial F on F.idFilial = C.idFilial
                                            where C.idCompetencia = ? and F.idRegional = ?)",
                                         id, idRegional))
        EXPECT_EQ(branch.decimal("vlnn0Anos"),
                  metaDe(debt(id, 0, 0, branch.integer("idFilial")), percentualDe(room, regionalDebt)));
}

TEST_F(Goal, GeneratedButNotShownAgainIsToldAsGenerated)
{
    const QDate month = QDate(today().year(), today().month(), 1);
    // The failure strikes the first matching statement after the commit, when the generated data
    // is already stored; hence the success message first and the display error after it.
    failStatementAfterCommitWith("funCompetenciaComissaoInadimplencia");
    generate(month, {info("Dados Gerados Com Sucesso!"),
                     error("Os dados foram gerados.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("funCompetenciaComissaoInadimplencia where dtCompetencia = ?", month), 1);
    // The form has left the entry in spite of the failed refresh, so the same month cannot be sent
    // again from it.
    EXPECT_FALSE(user.canUse(form, "Grava"));
}

/// The goal is stored before the list is read again: a list that cannot be read then is told after the stored goal,
/// set by its value or by its percent alike.
TEST_F(Goal, AGoalStoredBeforeTheListFailsToReloadIsToldAsStored)
{
    const QDate month = QDate(today().year(), today().month(), 1);
    generate(month, {info("Dados Gerados Com Sucesso!")});
    const int id = newest();
    user.page(form, "Meta");
    for (const auto& [field, typed, button] :
         {std::tuple{"Meta (R$)", "100,00", "Calcular %"}, {"Meta (%)", "10", "Calcular Valor"}}) {
        user.type(form, field, typed);
        // Armed anew in each round, and before the click, because the goal is committed and the
        // list read again within it.
        failStatementAfterCommitWith("from funCompetenciaComissaoInadimplencia C");
        click(button, {error("A alteração foi gravada.\r\rPorém, não foi possível concluir a operação:\r"
                             "falha provocada")});
        EXPECT_TRUE(failureHappened()) << button;
    }
    // The second round overwrites the first, so the stored pair is that of 10 percent; the goal of
    // 100,00 is attested by its message alone.
    const Record competence = db.first("select * from funCompetenciaComissaoInadimplencia where idCompetencia = ?", id);
    EXPECT_EQ(competence.decimal("prMeta"), 10);
    EXPECT_EQ(competence.decimal("vlMeta"), metaDe(debt(id), 10));
}
