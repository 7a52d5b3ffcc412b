/*
 * Exercises the commission and bonus forms against the database. A test typically writes orders,
 * sales, services or agreements, pays invoices with `payOn`, fills in the dates with `period` and
 * compares the text that `report` gets from the print preview. The dialogs that a click will raise
 * are queued with `user.expect` before that click. The fixture's `later` keeps the demo's own
 * events out of the period, so that the totals come from the rows of the test. Expected amounts
 * are worked out from values that the test has set or has just read.
 */
#include "agreements/debt/OrderInDefault.h"
#include "billing/invoices/faturas.h"
#include "sales/SaleTest.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "support/FormTest.h"
#include "support/printing.h"

using testing::AllOf;
using testing::Not;

namespace {

class Commissions : public FormTest {
protected:
    // The preview is queued after the dialogs in `before`, which must therefore be given in the
    // order in which they come up. It writes into the local `text` by reference, so the click has
    // to finish printing before the return.
    QString report(TfrmSimples& form, const QString& templateName, std::vector<Answer> before = {})
    {
        QString text;
        before.push_back(preview(templateName, text));
        user.expect(std::move(before));
        user.click(form, "Visualizar");
        return text;
    }

    // `start` and `end` are the captions of the two date fields, which differ between forms:
    // "Período de:" and "a" in some, "Do Dia" and "Ao Dia" in others.
    void period(TfrmSimples& form, QDate first, QDate last, const QString& start, const QString& end)
    {
        user.type(form, start, digitsOf(formatDate(first)));
        user.type(form, end, digitsOf(formatDate(last)));
    }

    /// Pays the whole invoice on that day.
    static void payOn(int idFatura, QDate day)
    {
        // The payment is stamped 9:00, not midnight, so a report whose period ends on that same
        // day finds it only if it takes in the whole of its last day.
        BaixaFatura(idFatura, "", {day.startOfDay().addSecs(9 * 3600), Geral.idUsuario, 1});
    }

    /// A day on which nothing of the demo happens.
    const QDate later = today().addDays(45);
};

} // namespace

TEST_F(Commissions, BandsOfDaysLateNeitherOverlapNorRunBackwards)
{
    // The last value tells the expected outcome: negative is a refusal. 3 to 10 runs into the band
    // that starts at 6; 30 to 31 touches two bands, since both ends count as part of a band; 40 to
    // 35 runs backwards; 10000 begins just after the last band, which ends at 9999.
    for (const auto& [from, to, answer] : {std::tuple{3, 10, -1}, {30, 31, -1}, {40, 35, -1}, {10000, 10010, 1}}) {
        const auto call = [&] {
            db.call("SPIfunComissaoAcordo", {{"@dsComissaoAcordo", "Faixa"}, {"@qtdDe", from}, {"@qtdAte", to}});
        };
        if (answer < 0)
            EXPECT_THROW(call(), ProcedureRefused) << from << " " << to;
        else
            EXPECT_NO_THROW(call());
    }
    const int own = db.value("select idComissaoAcordo from funComissaoAcordo where qtdDe = 0").integer();
    // A band being altered must not be held to overlap itself: the new days, 0 to 4, start where
    // its stored ones do.
    EXPECT_NO_THROW(db.call("SPUfunComissaoAcordo", {{"@idComissaoAcordo", own}, {"@qtdDe", 0}, {"@qtdAte", 4}}));

    auto& form = user.open("Tabela de Comissão de Acordo de OS");
    user.click(form, "Inclui");
    user.type(form, "Descrição", "Sobreposta");
    user.type(form, "De", "20");
    user.type(form, "Até", "40");
    // 20 to 40 meets two bands, 6 to 30 and 31 to 9999; the message names the lower one.
    user.expect({error("O intervalo de 20 a 40 dias se sobrepõe à faixa \"Até 30 dias de atraso\", de 6 a 30 dias.")});
    user.click(form, "Grava");
    EXPECT_EQ(user.read(form, "Descrição"), "Sobreposta") << "what was typed stays";
    // The start typed before is still there, so the form now holds 20 to 10, which gets the
    // message about the order of the days and not the one about an overlap.
    user.type(form, "Até", "10");
    user.expect({error("O intervalo de dias deve terminar depois de começar.")});
    user.click(form, "Grava");
    EXPECT_EQ(count("funComissaoAcordo where dsComissaoAcordo = 'Sobreposta'"), 0);
    user.click(form, "Cancela");

    // A band altered into its neighbour is told the same, and one without a description by its days.
    user.search(form, "Descrição", "Até 30 dias");
    user.click(form, "Altera");
    user.type(form, "Até", "31");
    user.expect(
        {error("O intervalo de 6 a 31 dias se sobrepõe à faixa \"Mais de 30 dias de atraso\", de 31 a 9999 dias.")});
    user.click(form, "Grava");
    // The neighbour changes in the database while the form stays in edition, so the next message
    // is right only if the bands are read again at each refusal.
    db.run("update funComissaoAcordo set dsComissaoAcordo = ' ' where qtdDe = 31");
    user.expect({error("O intervalo de 6 a 31 dias se sobrepõe à faixa de 31 a 9999 dias.")});
    user.click(form, "Grava");
    // Neither refused save has touched the stored band, still 6 to 30.
    EXPECT_EQ(count("funComissaoAcordo where qtdDe = 6 and qtdAte = 30"), 1);

    // A refusal that no band explains keeps the registry's own words.
    user.type(form, "Até", "30");
    // Removes the very row being altered. The days 6 to 30 then overlap no band that is left, so
    // the form has none to blame and passes on the general refusal.
    db.run("delete from funComissaoAcordo where qtdDe = 6");
    user.expect({error("Tentativa de Alterar falhou!")});
    user.click(form, "Grava");
}

TEST_F(Commissions, TheGroupsThatReportsReadCannotBeDeleted)
{
    auto& form = user.open("Grupo de Comissão");
    // Groups are looked up by fixed id: in the tests below, group 3 holds the reducer of the
    // attendants' report and group 2 that of the performers'.
    user.select(user.grid(form, "dbg"), "idGrupoComissao", 3);
    user.expect({yes("Deseja realmente excluir este cadastro?"), error("Tentativa de Excluir falhou!")});
    user.click(form, "Exclui");
    EXPECT_EQ(count("funGrupoComissao where idGrupoComissao = 3"), 1);

    user.click(form, "Inclui");
    user.type(form, "Nome do Grupo", "Motoristas");
    user.type(form, "Valor do Redutor", "12,5");
    user.click(form, "Grava");
    // A group added by the user must get an id above 4, clear of the low ids that the reports look
    // up.
    EXPECT_GT(db.value("select idGrupoComissao from funGrupoComissao where nmGrupoComissao = 'Motoristas'").integer(),
              4);

    // Deletes straight from the table what the form would refuse to delete, to see that the report
    // names the missing group instead of printing without a reducer.
    db.run("delete from funGrupoComissao where idGrupoComissao = 2");
    auto& report = user.open("Executante");
    user.expect({error("O grupo de comissão 2 não está cadastrado")});
    user.click(report, "Visualizar");
}

TEST_F(Commissions, AnAgreementPaysEachRoleItsBandOfThePaidInstalment)
{
    const OrderInDefault order;
    const int idAcordo = order.agree();
    // Takes the instalment that falls due first; its value and its lateness on `later` decide what
    // the report must show.
    const Record first = db.first(R"(select F.* from funFaturaAcordoOS A join cntFatura F on F.idFatura = A.idFatura
                                     where A.idAcordo = ? order by F.dtVencimento limit 1)",
                                  idAcordo);
    payOn(first.integer("idFatura"), later);
    // The demo has an award for each of the last months: early in a month it is already the one wanted here.
    db.run("insert into funPremiacaoAcordoOS values (?, (select idRegional from tbgFilial F join funAcordoOS A "
           "on A.idFilialExecutante = F.idFilial where A.idAcordo = ?), 1234.5) "
           "on conflict (dtCompetencia, idRegional) do update set vlPremiacao = excluded.vlPremiacao",
           QDate(later.year(), later.month(), 1).addMonths(-1), idAcordo);
    const Decimal paid = first.decimal("vlFatura");
    const int daysLate = daysBetween(first.date("dtVencimento"), later);
    // Both ends of a band are inclusive, so a payment 30 days late belongs to the band of 6 to 30
    // and one 31 days late to the next. The assertion that follows stops the test if no band fits,
    // before its percentages are read.
    const Record band = db.first("select * from funComissaoAcordo where ? between qtdDe and qtdAte", daysLate);
    ASSERT_TRUE(bool(band));

    auto& form = user.open("Premiação Acordo");
    period(form, later, later.addDays(1), "Período de:", "a");
    // The form accepts only a period within one month. Whether `later` and the day after it share
    // a month depends on the day of the run, so the refusal is tried only when they do not, as
    // with the 31st and the 1st. The period is then cut to the single day, for the report to be
    // printed either way.
    if (later.month() != later.addDays(1).month()) {
        user.expect({info("Somente Período na Mesma Competência!")});
        user.click(form, "Visualizar");
        period(form, later, later, "Período de:", "a");
    }
    const QString text = report(form, "ComissaoAcordoOS.fr3");
    // Builds the text expected for a role: its percentage, then that share of the amount paid,
    // with half cents rounded away from zero. For 200,00 paid and a percentage of 5, that is "5,00
    // 10,00".
    const auto line = [&](const char* role, const char* column) {
        return QString("%1 %2").arg(formatMoney(band.decimal(column)),
                                    formatMoney(paid.percent(band.decimal(column)).rounded(2, Rounding::halfAway)));
        Q_UNUSED(role);
    };
    // The 1.234,50 is the award stored above for the month before that of the payment, so the
    // report of one month shows the award of the previous one.
    EXPECT_THAT(text,
                AllOf(HasText("Executante"), HasText("Gerente"), HasText(line("Executante", "vlPercentualExecutante")),
                      HasText(line("Gerente", "vlPercentualGerente")), HasText("1.234,50")));
    EXPECT_THAT(text, Not(HasText("Superintendente")));

    // With the start date emptied no preview is queued: the message has to come before anything is
    // printed.
    user.type(form, "Período de:", "");
    user.expect({info("Data inicial inválida.")});
    user.click(form, "Visualizar");
}

TEST_F(Commissions, TheFollowUpCountsEachDebtOnceBesideTheActiveAgreements)
{
    // Leaves the competence inserted below as the one that the report can find.
    db.run("delete from funCompetenciaComissaoInadimplencia");
    const OrderToBill owing, other;
    // The debts are recorded under the month before the period that the report is asked for.
    const QDate month = QDate(later.year(), later.month(), 1).addMonths(-1);
    db.run(
        "insert into funCompetenciaComissaoInadimplencia (idCompetencia, dtCompetencia, idUsuario) values (90, ?, 1)",
        month);
    // Each row is an order, its years overdue and its debt: the first order owes 100 under 0 years
    // and 50 under 1, the second 30 under 0. The cast on the first parameter gives the whole
    // column its type. The first order also gets two agreements below, so a plain join of debts
    // and agreements would count its 100 twice.
    db.run(
        R"(insert into funComissaoAdimplencia (idCompetencia, idOS, QtdAnoVencido, cdOS, idFilial, idRegional, vlDivida)
              select 90, O.idOS, B, O.cdOS, 1, F.idRegional, V
              from (values (?::integer, 0, 100), (?, 1, 50), (?, 0, 30)) D(idOS, B, V)
              join funOS O on O.idOS = D.idOS join tbgFilial F on F.idFilial = 1)",
        owing.id, owing.id, other.id);
    // The 13 and the 5 add up to the 18,00 that ends both lines of the report.
    db.run(
        "insert into funComissaoInadimplenciaRegional (idCompetencia, idRegional, vlnn0Anos, vlnn1Anos, vlnn2Anos, "
        "vlnn3Anos, vlnn4Anos, vlnn5Anos) select 90, idRegional, 13, 5, 0, 0, 0, 0 from tbgFilial where idFilial = 1");
    // Writes an agreement straight into the tables, which lets the test pick its status. The
    // instalments come as pairs of amount and whether paid; each gets an invoice and its link to
    // the agreement, and those marked as paid are settled on `later`.
    const auto agreement = [&](int idOS, int status, const std::vector<std::pair<Decimal, bool>>& instalments) {
        const int id = db.value("insert into funAcordoOS (idOS, idStatusAcordo, dtAcordo, idUsuario) "
                                "values (?, ?, ?, 1) returning idAcordo",
                                idOS, status, later.startOfDay())
                           .integer();
        for (const auto& [amount, paid] : instalments) {
            const int idFatura = InsereFaturaDeParcela(TipoFatura::ParcelaOS, "001", later, amount, id);
            db.run(
                "insert into funFaturaAcordoOS (idAcordo, idFatura, dtVencimento, vlFaturaAcordo) values (?, ?, ?, ?)",
                id, idFatura, later, amount);
            if (paid)
                payOn(idFatura, later);
        }
    };
    // Under status 1 the instalments add up to 40 + 60 + 25 = 125, of which 40 is paid. The
    // agreement of 1000 has status 2 and must be left out, although it is paid in the period.
    agreement(owing.id, 1, {{40, true}, {60, false}});
    agreement(owing.id, 1, {{25, false}});
    agreement(other.id, 2, {{1000, true}});

    auto& form = user.open("Acompanhamento de Meta");
    period(form, QDate(later.year(), later.month(), 1), later, "Dt. Inicio", "Dt. Final");
    const QString text = report(form, "AcompanhamentoMetaInadimplencia.fr3");
    // Overall, 60 days: 130,00 of debt, 125,00 agreed of which 40,00 paid; 1 year: 50,00 beside the same agreements.
    EXPECT_THAT(text, AllOf(HasText("60 DIAS 130,00 125,00 40,00 18,00"), HasText("1 ANO 50,00 125,00 40,00 18,00"),
                            HasText("180,00 250,00 80,00")));
    // The amount of the agreement with status 2, paid or agreed, must not turn up in any column.
    EXPECT_THAT(text, Not(HasText("1.000,00")));
}

TEST_F(Commissions, AnAttendantEarnsByFormAndTimeLessTheReducer)
{
    // A reducer known beforehand, so that the totals below can be worked out as the sum less 12.
    db.run("update funGrupoComissao set vlRedutor = 12 where idGrupoComissao = 3");
    const OrderToBill order;
    // Three days before the payment, which keeps the cash invoice within the ten days in which it
    // earns the cash rate.
    order.set("dtOS", later.addDays(-3).startOfDay());
    // Credits the order's lines to the logged-in user, whom the form is later asked for. The
    // amounts expected below come from the two rates and not from this 50.
    db.run("update funComponenteOs set idUsuarioComissiona = ?, vlComissao = 50 where idOS = ?", Geral.idUsuario,
           order.id);
    // Parameter 571 is the rate for cash and 572 the one for instalments, both as fractions: at
    // 0.02, a payment of 200,00 earns 4,00. They are read from the database, so the test holds for
    // whatever rates are stored.
    const Decimal cash = db.value("select vlReal from cntParametro where idParametro = 571").decimal(),
                  instalment = db.value("select vlReal from cntParametro where idParametro = 572").decimal();
    // The two invoices differ in their form of payment, so that each rate is used once.
    payOn(order.bill(200, 45, FormaPagamento::AVista), later);
    payOn(order.bill(300, 45, 13), later);
    const Decimal first = (cash * 200).rounded(2, Rounding::halfAway),
                  second = (instalment * 300).rounded(2, Rounding::halfAway);

    auto& form = user.open("Premiação Atendente");
    period(form, later, later, "Período de:", "a");
    user.choose(form, "Filial Prestadora da OS:", 1);
    user.choose(form, "Usuário:", Geral.idUsuario);
    EXPECT_THAT(report(form, "ComissaoAtendente.fr3"),
                AllOf(HasText("200,00 FORMA DE PAGAMENTO OK " + formatMoney(first)),
                      HasText("300,00 FORMA DE PAGAMENTO OK " + formatMoney(second)),
                      HasText("Total menos o redutor: R$ " + formatMoney(first + second - 12))));
    // Once checked, the box keeps the 12 from being taken off, and the total is the bare sum of
    // both commissions.
    user.check(form, "Zerar Redutor");
    EXPECT_THAT(report(form, "ComissaoAtendente.fr3"),
                HasText("Total menos o redutor: R$ " + formatMoney(first + second)));

    // Without the certificate the payments earn 0,00. The reducer is switched on again to show
    // that the total stops at zero instead of going down to -12.
    order.set("flAnexoCertidao", false);
    user.check(form, "Zerar Redutor", false);
    EXPECT_THAT(report(form, "ComissaoAtendente.fr3"),
                AllOf(HasText("SEM ANEXO CERTIDÃO 0,00"), HasText("Total menos o redutor: R$ 0,00")));

    form.close();
    // The right governs the box alone: the form still opens without it.
    deny(113052251);
    EXPECT_FALSE(user.canUse(user.open("Premiação Atendente"), "Zerar Redutor"));
}

/// Paid in cash more than ten days after the order, the line is paid the instalment rate, which the report names.
TEST_F(Commissions, ALateCashPaymentNamesItsRateWithoutTrailingZeros)
{
    const OrderToBill order;
    // Fifteen days before the payment, past the ten within which cash earns its own rate.
    order.set("dtOS", later.addDays(-15).startOfDay());
    db.run("update funComponenteOs set idUsuarioComissiona = ?, vlComissao = 50 where idOS = ?", Geral.idUsuario,
           order.id);
    payOn(order.bill(200, 45, FormaPagamento::AVista), later);

    auto& form = user.open("Premiação Atendente");
    period(form, later, later, "Período de:", "a");
    user.choose(form, "Filial Prestadora da OS:", 1);
    user.choose(form, "Usuário:", Geral.idUsuario);
    // Each pair is a stored rate and the percentage expected in print. 0.1 must read 10 and not 1,
    // so dropping zeros may not go beyond the decimals; 0.025 keeps its half as 2.5, and on 200,00
    // gives 5,00.
    for (const auto& [rate, named] : {std::pair{"0.02", "2"}, {"0.025", "2.5"}, {"0.1", "10"}}) {
        const Decimal instalment = *Decimal::parse(rate);
        // The rate changes while the form stays open, so each print has to read the parameter
        // afresh.
        db.run("update cntParametro set vlReal = ? where idParametro = 572", instalment);
        EXPECT_THAT(report(form, "ComissaoAtendente.fr3"),
                    HasText(QString("200,00 COMISSIONADO %1 % %2")
                                .arg(named, formatMoney((instalment * 200).rounded(2, Rounding::halfAway)))))
            << rate;
    }
}

TEST_F(Commissions, NamesakeAttendantsAreEachPaidTheirOwnTotalLessTheReducer)
{
    db.run("update funGrupoComissao set vlRedutor = 1 where idGrupoComissao = 3");
    const int other = db.value("select idPessoa from segUsuario where nmLogin = 'atendente'").integer();
    // Gives the second attendant the name of the first, which leaves the id as the one thing that
    // tells them apart.
    db.run("update tbgPessoa set nmPessoa = (select nmPessoa from tbgPessoa where idPessoa = ?) where idPessoa = ?",
           Geral.idUsuario, other);
    const OrderToBill order;
    db.run("update funComponenteOs set idUsuarioComissiona = ?, vlComissao = 50 where idOS = ?", Geral.idUsuario,
           order.id);
    // Copies a line of the order for the other attendant at a value of 0, so that both have a
    // share in the order while its amount stays the same.
    db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto,
                                           idUsuarioComissiona, vlComissao)
              select idOS, idComponente, 1, 0, 0, ?, 50 from funComponenteOs where idOS = ? limit 1)",
           other, order.id);
    // Each instalment is shared by both, so their rows alternate when sorted by name and date alone.
    payOn(order.bill(200, 45, FormaPagamento::AVista), later);
    // The same day, form of payment and hour as the invoice before, so neither date nor rate can
    // keep the rows of one attendant together.
    payOn(order.bill(300, 45, FormaPagamento::AVista), later);

    auto& form = user.open("Premiação Atendente");
    period(form, later, later, "Período de:", "a");
    // One total for each attendant. Grouping by name would print one; starting a group at every
    // change of attendant in rows that alternate would print more than two.
    EXPECT_EQ(report(form, "ComissaoAtendente.fr3").count("Total menos o redutor"), 2);
}

TEST_F(Commissions, ThePerformerReducerLeavesOutTheExemptServices)
{
    // Higher than the 30 of the ordinary service below, so that the reducer uses up that amount
    // entirely.
    db.run("update funGrupoComissao set vlRedutor = 40 where idGrupoComissao = 2");
    const OrderToBill order;
    // Takes a career that has not ended, the one with the lowest id, so that the choice is the
    // same at every run.
    const Record career = db.first("select C.idCarreira, F.nmFuncionario from dbFolha.folCarreira C "
                                   "join dbFolha.folFuncionario F using (idFuncionario) where C.dtFim is null "
                                   "order by C.idCarreira limit 1");
    const Rows kinds = db.query("select idServicoPrestado from funServicoPrestado "
                                "where not flTanato and not flDiaria order by idServicoPrestado limit 2");
    // Sets the flag on the whole table by a comparison: it turns true for the second kind and
    // false for the others, whatever they held before.
    db.run("update funServicoPrestado set flDesconsideraRedutor = (idServicoPrestado = ?)",
           kinds[1].integer("idServicoPrestado"));
    // Pairs the index in `kinds` with the commission: 30 for the ordinary service, at 10:00, and
    // 20 for the exempt one, at 11:00. Were the exemption ignored, the total would be 50 less 40,
    // or 10,00, and not the 20,00 expected.
    for (const auto& [kind, value] : {std::pair{0, 30}, {1, 20}})
        db.run(
            "insert into funServicoPrestadoOS (idOS, idFilialPrestadora, idUsuarioCadastro, idServicoPrestado, idCarreiraExecutante, "
            "vlComissaoExecutante, dtCadastro) values (?, 1, 1, ?, ?, ?, ?)",
            order.id, kinds[kind].integer("idServicoPrestado"), career.integer("idCarreira"), value,
            later.startOfDay().addSecs(3600 * (10 + kind)));

    auto& form = user.open("Executante");
    period(form, later, later, "Do Dia", "Ao Dia");
    // 30,00 less 40,00 is nothing, and the exempt 20,00 is paid whole.
    EXPECT_THAT(report(form, "ComissaoExecutante.fr3"),
                AllOf(HasText(career.text("nmFuncionario")), HasText("Total menos o redutor: R$ 20,00")));
    // A sale's line is listed under the sale's number; a sale without an order counts as certified.
    const Sale sale;
    // Uses the ordinary kind, so its 15 is subject to the reducer, and midnight, the first instant
    // of the period, which must still count.
    db.run("insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante, "
           "vlComissaoExecutante, idUsuarioCadastro, dtCadastro) values (?, ?, 1, ?, 15, 1, ?)",
           sale.id, kinds[0].integer("idServicoPrestado"), career.integer("idCarreira"), later.startOfDay());
    // Takes the certificate from the order, whose lines then earn nothing. The sale's 15,00
    // remains as the total of the performer, and less the reducer of 40 it comes to 0,00.
    order.set("flAnexoCertidao", false);
    EXPECT_THAT(report(form, "ComissaoExecutante.fr3"),
                AllOf(HasText(sale.code + " " + formatDate(later) + " 00:00"),
                      HasText("Total menos o redutor: R$ 0,00"),
                      HasText("Total de " + career.text("nmFuncionario") + " 15,00")));
}

TEST_F(Commissions, AnAuxiliarysLineWithNoAidReadsNothingDue)
{
    const OrderToBill order;
    const int career = db.value("select min(idCarreira) from dbFolha.folCarreira where dtFim is null").integer();
    // A kind that has the assistant's allowance and is not a daily one, with the lowest id for a
    // repeatable choice.
    const Record kind = db.first("select idServicoPrestado, nmServicoPrestado from funServicoPrestado "
                                 "where flAjudaDeCustoAuxiliar and not flDiaria order by idServicoPrestado limit 1");
    // The assistant's value of a line is paid to its performer.
    for (const auto& [value, hour] : {std::pair<Value, int>{25, 10}, {Null, 11}})
        db.run("insert into funServicoPrestadoOS (idOS, idFilialPrestadora, idUsuarioCadastro, idServicoPrestado, "
               "idCarreiraExecutante, vlComissaoAjudante, dtCadastro) values (?, 1, 1, ?, ?, ?, ?)",
               order.id, kind["idServicoPrestado"], career, value, later.startOfDay().addSecs(3600 * hour));

    auto& form = user.open("Auxiliar");
    period(form, later, later, "Do Dia", "Ao Dia");
    // One pattern for both rows: `%1` takes the hour and `%2` the amount. The line break at the
    // end makes the amount the last thing in the row.
    const QString line = order.code + " " + formatDate(later) + " %1:00 " + kind.text("nmServicoPrestado") + " %2\n";
    // The row at 11:00 has a null value and must still be listed, with 0,00 in place of a blank.
    EXPECT_THAT(report(form, "ComissaoAuxiliar.fr3"),
                AllOf(HasText(line.arg("10", "25,00")), HasText(line.arg("11", "0,00"))));
}

TEST_F(Commissions, NamesakesAreEachPaidTheirOwnTotalLessTheReducer)
{
    db.run("update funGrupoComissao set vlRedutor = 40 where idGrupoComissao = 2");
    const OrderToBill order;
    const int kind = db.value("select min(idServicoPrestado) from funServicoPrestado "
                              "where not flTanato and not flDiaria and not flDesconsideraRedutor")
                         .integer();
    std::vector<int> careers;
    // Creates two employees with the same name, each with a career of their own. Position and unit
    // are copied from an existing career, so that both refer to rows that exist.
    for (int i = 0; i < 2; ++i) {
        const int employee =
            db.value(
                  "insert into dbFolha.folFuncionario (nmFuncionario) values ('JOSÉ HOMÔNIMO') returning idFuncionario")
                .integer();
        careers.push_back(db.value("insert into dbFolha.folCarreira (idFuncionario, idCargoNivel, idUnidade) "
                                   "select ?, idCargoNivel, idUnidade from dbFolha.folCarreira "
                                   "order by idCarreira limit 1 returning idCarreira",
                                   employee)
                              .integer());
    }
    // Their lines cross in time: the first earns 30,00 and 20,00, the second 70,00 in between.
    for (const auto& [career, value, hour] : {std::tuple{0, 30, 10}, {1, 70, 11}, {0, 20, 12}})
        db.run("insert into funServicoPrestadoOS (idOS, idFilialPrestadora, idUsuarioCadastro, idServicoPrestado, "
               "idCarreiraExecutante, vlComissaoExecutante, dtCadastro) values (?, 1, 1, ?, ?, ?, ?)",
               order.id, kind, careers[career], value, later.startOfDay().addSecs(3600 * hour));

    auto& form = user.open("Executante");
    period(form, later, later, "Do Dia", "Ao Dia");
    const QString text = report(form, "ComissaoExecutante.fr3");
    // The first earns 30 + 20 = 50, less 40 is 10; the second 70, less 40 is 30. Merged by name
    // they would have 120, less a single reducer, or 80.
    EXPECT_THAT(text, AllOf(HasText("Total de JOSÉ HOMÔNIMO 50,00"), HasText("Total de JOSÉ HOMÔNIMO 70,00"),
                            HasText("Total menos o redutor: R$ 10,00"), HasText("Total menos o redutor: R$ 30,00")));
    // With rows ordered by time alone, the first employee's would be split by the second's and
    // give three totals.
    EXPECT_EQ(text.count("Total menos o redutor"), 2);
}

TEST_F(Commissions, TheServiceTableFallsBackToTheKindColumnByColumn)
{
    // The kind's own values, 11, 7 and 3, are what a band falls back to where it has none of its
    // own.
    const int kind =
        db.value("insert into funServicoPrestado (nmServicoPrestado, vlComissaoExecutante, "
                 "vlComissaoAjudante, vlCusto) values ('ZZ TRASLADO', 11, 7, 3) returning idServicoPrestado")
            .integer();
    // The first band lacks the assistant's value and the second has them both. So 1 to 10 must
    // show 20,00 from the band beside 7,00 from the kind, and 11 to 50 its own 30,00 and 9,00; the
    // kind's 11 gives way in both.
    db.run("insert into funComissaoServicoPrestado (idServicoPrestado, qtDe, qtAte, vlComissaoExecutante, "
           "vlComissaoAjudante) values (?, 1, 10, 20, null), (?, 11, 50, 30, 9)",
           kind, kind);
    auto& form = user.open("Tabela de Comissionamento");
    user.choose(form, "Serviços Prestados", kind);
    EXPECT_THAT(report(form, "ServicosPrestado.fr3"),
                AllOf(HasText("ZZ TRASLADO 1 10 20,00 7,00 3,00"), HasText("11 50 30,00 9,00")));
}

TEST_F(Commissions, ASaleInstalmentTakesItsPartOfEachLinesCommission)
{
    // With the cash rate at 1, the amounts expected below are the plain proportion of each
    // instalment.
    db.run("update cntParametro set vlReal = 1 where idParametro = 571");
    const Sale sale;
    const int line = sale.sell(Sale::package, 1000);
    // Puts a commission of 100 on the line sold for 1000, credited to the user chosen in the form.
    db.run("update funComponenteVenda set idUsuarioComissiona = ?, vlComissao = 100, idFilialVenda = 1 "
           "where idComponenteVenda = ?",
           Geral.idUsuario, line);
    const Parcelamento instalments = Parcelamento::daVenda(sale.id);
    // Two halves of the sale: each 500 of 1000 takes half of the line's 100, or 50,00, and the two
    // together pay it exactly once.
    for (const char* reference : {"001", "002"})
        payOn(instalments.insere({reference, later, 500, FormaPagamento::AVista}), later);

    auto& form = user.open("Premiação Venda de Componente ");
    period(form, later, later, "Período de:", "a");
    user.choose(form, "Usuário Venda:", Geral.idUsuario);
    // Paid in cash more than 10 days after the sale, which is told but changes nothing.
    const QString row = sale.code + " %1 " + formatDate(later) + " À VISTA 500,00 100,00 ERRO NA FORMA DE PAGAMENTO %2";
    EXPECT_THAT(report(form, "ComissaoVendaComponentes.fr3"),
                AllOf(HasText(row.arg("001", "50,00")), HasText(row.arg("002", "50,00"))));

    // A sale whose live invoices add up to nothing earns nothing, and the report still runs.
    db.run(
        "update cntFatura set vlFatura = 0 where idFatura in (select idFatura from funFaturaVenda where idVenda = ?)",
        sale.id);
    // The share is a part of the sum of the invoices, now zero, so the division has to be guarded
    // to give 0,00. The row still shows the 500,00 that was paid.
    EXPECT_THAT(report(form, "ComissaoVendaComponentes.fr3"), HasText(row.arg("001", "0,00")));
}

TEST_F(Commissions, TheDetailedBonusListsEveryLineOfAnOrderPaidInThePeriod)
{
    const OrderToBill order;
    // Picks a component that is linked to a service.
    const int service = db.value("select min(idComponente) from funComponente where idServico is not null").integer();
    // Clears the order's own lines, so that the report can list nothing but the two inserted next.
    db.run("delete from funComponenteOs where idOS = ?", order.id);
    // The two lines are equal in every value given here, so a query that drops repeated rows would
    // show one of them and fail the count of 2.
    for (int twin = 0; twin < 2; ++twin)
        db.run("insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto, vlComissao, "
               "idUsuarioComissiona) values (?, ?, 2, 100, 30, 40, ?)",
               order.id, service, Geral.idUsuario);
    // The 500 does not match the lines, which come to 2 × 170,00 = 340,00: the paid invoice is
    // there to bring the order into the period, and the amounts listed are those of the lines.
    const int paid = order.bill(500, 45);
    payOn(paid, later);

    auto& form = user.open("Premiação Atendente Detalhado");
    period(form, later, later, "Parcelas Pagas no Período de:", "a");
    user.choose(form, "Filial Prestadora da OS:", 1);
    // Two equal lines, each of 2 × 100,00 less the line's discount of 30,00, and each with its commission.
    const QString line = "100,00 30,00 170,00 SIM 40,00 40,00";
    const QString text = report(form, "ComissaoAtendenteDetalhado.fr3");
    EXPECT_EQ(text.count(line), 2) << text;

    // A deleted payment brings the order in no more.
    ExcluiFatura(paid);
    EXPECT_THAT(report(form, "ComissaoAtendenteDetalhado.fr3"), Not(HasText(line)));
}

/// Bands recorded through their form, an agreement saved through its form and paid a month later.
TEST_F(Commissions, OfAMonthFollowTheRecordedBandsOfAgreementsSavedThroughTheForm)
{
    // The demo's bands have to go first, or those typed below would overlap them and be refused.
    db.run("delete from funComissaoAcordo");
    auto& table = user.open("Tabela de Comissão de Acordo de OS");
    // The two bands meet without a gap or an overlap: day 10 belongs to the first and day 11 to
    // the second.
    for (const auto& [description, from, to, executor, manager] :
         {std::tuple{"Em dia", "0", "10", "5", "2"}, {"Atrasada", "11", "9999", "1", "0,5"}}) {
        user.click(table, "Inclui");
        user.type(table, "Descrição", description);
        user.type(table, "De", from);
        user.type(table, "Até", to);
        user.type(table, "% Comissão Executante", executor);
        user.type(table, "% Comissão Gerente", manager);
        user.click(table, "Grava");
    }
    table.close();

    const OrderInDefault order;
    // The agreement form asks for its order in a finder while it opens, so the answer must be
    // queued before `open`.
    user.expect({dialog<TfrmLocalizaOS>([&](auto& finder) { user.pick(finder, "Código da OS", order.code); })});
    auto& agreement = user.open("Acordo de OS");
    const NovoAcordo staff = order.terms();
    // The list of performers is limited to the chosen branch, so the performer's branch is chosen
    // before the performer.
    user.choose(
        agreement, "Exibir somente executantes da Filial:",
        db.value("select idFilial from dbFolha.vwCarreiraAtiva where idFuncionario = ?", staff.idFuncionarioExecutante)
            .integer());
    user.choose(agreement, "Executante:", staff.idFuncionarioExecutante);
    user.choose(agreement, "Gerente:", staff.idUsuarioGerente);
    user.type(agreement, "Qtd. Parcelas:", "2");
    // Due three days before `later`, so that the payment made on `later` is 3 days late and falls
    // in the first band.
    user.type(agreement, "Primeiro Vencimento:", digitsOf(formatDate(later.addDays(-3))));
    user.choose(agreement, "Forma de Pagamento das Parcelas:", 1);
    user.click(agreement, "Lançar Faturas");
    user.expect({info("Operação Concluída!")});
    user.click(agreement, "Gravar");
    const Rows instalments = db.query(R"(select F.* from funAcordoOS A
                                         join funFaturaAcordoOS FA on FA.idAcordo = A.idAcordo
                                         join cntFatura F on F.idFatura = FA.idFatura
                                         where A.idOS = ? order by F.dtVencimento)",
                                      order.id);
    ASSERT_EQ(instalments.size(), 2);
    payOn(instalments[0].integer("idFatura"), later);
    // Twenty days late, hence in the band that starts at 11.
    payOn(instalments[1].integer("idFatura"), instalments[1].date("dtVencimento").addDays(20));

    auto& form = user.open("Premiação Acordo");
    const QDate first(later.year(), later.month(), 1);
    // The whole month of `later`, up to the day before the first of the next one, which stays
    // within the single month that the form accepts.
    period(form, first, first.addMonths(1).addDays(-1), "Período de:", "a");
    const QString text = report(form, "ComissaoAcordoOS.fr3");
    // The first, 3 days late, earns 5% and 2%; the second, if paid in the month, 20 days late, 1% and 0,5%.
    const Decimal paid = instalments[0].decimal("vlFatura");
    // The rows are told by their days late: on 100,00 paid, 3 days late, the performer gets 5,00
    // and the manager 2,00.
    EXPECT_THAT(text, AllOf(HasText("3 " + formatMoney(paid) + " 5,00 " + formatMoney(paid.percent(5))),
                            HasText("3 " + formatMoney(paid) + " 2,00 " + formatMoney(paid.percent(2)))));
    // The date of the second payment follows from the due date that the form gave it, so its row
    // is looked for only when that payment falls in the month printed.
    if (instalments[1].date("dtVencimento").addDays(20).month() == later.month())
        EXPECT_THAT(text, HasText("20 " + formatMoney(instalments[1].decimal("vlFatura")) + " 1,00"));
}
