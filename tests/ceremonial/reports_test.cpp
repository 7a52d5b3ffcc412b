/*
 * Checks the reports on ceremonial awards, shares, costs and sales against figures that can be
 * worked out by hand. The fixture's constructor replaces the award bands and records five
 * ceremonials in May 2031; its tests then read the award function directly, or the printed text
 * and the spreadsheet that the forms produce. The reports share these amounts, so changing one
 * value in the constructor moves the expectations of several tests. The last test stands apart
 * from that fixture and follows a single order through the rentals, the upcoming list and the
 * commissions.
 */
#include "ceremonial/ufrmListaOsCerimoniais.h"
#include "sales/SaleTest.h"
#include "service_orders/instalments/OrderToBill.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

// Component keys that the demo's catalogue must hold. The last is a wake room, which the rentals
// report prints, and not a ceremonial.
constexpr int corpoPresente = 1751, seteDias = 1763, trintaDias = 1764, completo = 1761, serenidade = 31;

/// May 2031, in which the demo firm sold nothing: the four branches of the metropolitan service regional (floors
/// 1.500, 2.500, 2.000 and none; 6.000 in all) and one of the interior, each with one recorded ceremonial.
class CeremonialAwards : public FormTest {
protected:
    CeremonialAwards()
    {
        // The clock stands on the last day of the month, so that none of the ceremonials below
        // lies in the future.
        setClock(QDate(2031, 5, 31));
        // The demo's own bands would overlap those inserted next, and a percentage covered by two
        // bands makes the award report stop with an error.
        db.run("delete from funComissaoCerimonial");
        // Kind 1 is chosen by what a branch reached of its floor and gives the award's rate; kind
        // 2 is chosen by the regional's achievement and gives the percentage taken off. Function 1
        // at 126,67 % of the branch floor thus earns 2 %, and at 94,17 % of the regional's it
        // loses 10 % of that. Functions 1, 3 and 2 are the supervisor, the coordinator and the
        // regional manager.
        db.run(R"(insert into funComissaoCerimonial (idFuncaoCerimonial, idTipoComissao, prInicio, prFinal, prComissao)
                  values (1, 1, 0, 99, 1), (1, 1, 100, 9999, 2), (1, 2, 0, 99, 10), (1, 2, 100, 9999, 0),
                         (3, 1, 0, 99, 0.5), (3, 1, 100, 9999, 1), (3, 2, 0, 99, 10), (3, 2, 100, 9999, 0),
                         (2, 1, 0, 99, 0.25), (2, 1, 100, 9999, 0.5), (2, 2, 0, 99, 20), (2, 2, 100, 9999, 0))");
        // Fortaleza, above its floor; its ceremonialists earn 150.
        const int a = ceremonial(ordem(1, 10), corpoPresente, 2000, 100, "vlGrafica = 50, vlRosalve = 30");
        // The 70 and 80 make up the 150. The third person is flagged as not commissioned, and the
        // ceremonialists' report must still list that function, with 0,00.
        db.run(R"(insert into cerCerimonialistaCerimonial (idCerimonial, idCerimonialista, vlComissao, flNaoComissionar)
                  values (?, 1, 70, false), (?, 3, 80, false), (?, 4, 0, true))",
               a, a, a);
        // Caucaia, below its floor.
        const int b = ceremonial(ordem(2, 12), seteDias, 650, 0, "vlOutrosCustos = 20");
        db.run("insert into cerCerimonialistaCerimonial (idCerimonial, idCerimonialista, vlComissao) values (?, 2, 50)",
               b);
        // Maracanaú, by a sale of Caucaia.
        const Sale sale;
        // The sale is moved into May and given to branch 2, while the ceremonial below is recorded
        // for branch 3. The two differ on purpose: the award credits the 2.200 to Maracanaú, the
        // sales report to Caucaia.
        db.run("update funVenda set dtVenda = '2031-05-15', idFilialVende = 2 where idVenda = ?", sale.id);
        sale.sell(completo, 2200);
        db.run(R"(insert into cerCerimonial (dtCerimonial, idVenda, idFilial, idComponente)
                  values ('2031-05-15', ?, 3, ?))",
               sale.id, completo);
        // The collection centre, without a floor, costs more than it sold.
        ceremonial(ordem(93, 20), corpoPresente, 900, 0, "vlAdornos = 1000");
        // Sobral, in the interior.
        ceremonial(ordem(4, 25), trintaDias, 650, 0, "vlGrafica = 0");
    }

    /// An order of that branch on that day of May 2031, and its key.
    static int ordem(int idFilial, int day)
    {
        // The applicant and the deceased are borrowed from the oldest order, so no people need to
        // be registered. The registering and the receiving branch start out equal; the sales
        // report's test separates them later.
        return db
            .value(R"(
            insert into funOS (dtOS, idStatusOS, idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro,
                               idPessoaSolicitante, idPessoaFalecida)
            select ?, 1, 5, ?, ?, 1, idPessoaSolicitante, idPessoaFalecida
            from funOS order by idOS limit 1
            returning idOS)",
                   QDateTime(QDate(2031, 5, day), QTime(9, 0)), idFilial, idFilial)
            .integer();
    }

    /// A line of the component on the order, and its recorded delivery.
    static int ceremonial(int idOS, int idComponente, Decimal value, Decimal discount, const char* costs)
    {
        // The value is stored before the discount: 2.000 with 100 off counts as 1.900 in the
        // award.
        db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto)
                  values (?, ?, 1, ?, ?))",
               idOS, idComponente, value, discount);
        // The ceremonial takes its date and branch from the order, so the day and branch given to
        // ordem decide the period and the regional it falls in.
        const int id = db.value(R"(insert into cerCerimonial (dtCerimonial, idOS, idFilial, idComponente)
                                   select dtOS::date, idOS, idFilialDestino, ? from funOS where idOS = ?
                                   returning idCerimonial)",
                                idComponente, idOS)
                           .integer();
        // The costs are a piece of SQL, such as "vlGrafica = 50, vlRosalve = 30", and are wrapped
        // in Sql because a bound value could not hold assignments. At least one is needed for a
        // valid statement, hence the "vlGrafica = 0" of Sobral.
        db.run("update cerCerimonial set ? where idCerimonial = ?", Sql(costs), id);
        return id;
    }

    /// The award of these functions, for the whole month and every branch.
    static Rows award(const QList<int>& functions, bool byAdministrativeBranch = false)
    {
        // The three nulls leave the function's other filters open. Mind the order: the function
        // takes the grouping flag before the list of functions, the reverse of this method's
        // parameters.
        return db.query("select * from fnPremiacaoCerimonial('2031-05-01', '2031-05-31', null, null, null, ?, ?)",
                        byAdministrativeBranch, functions);
    }

    // Prints the form and returns the report's text. The expectation comes before the click
    // because the preview opens during it and fills the local string; the leading :: reaches the
    // global helper that this method's name hides.
    QString preview(QWidget& form, const QString& name)
    {
        QString text;
        user.expect({::preview(name, text)});
        user.click(form, "Visualizar");
        return text;
    }

    void typePeriod(QWidget& form, const char* start, const char* end)
    {
        // The caption of the end date is just "a", so the pair is kept together here. Dates are
        // typed as bare digits, day first: "01052031" is 1 May 2031.
        const QStringList fields = {"Período de:", "a"};
        user.type(form, fields[0], start);
        user.type(form, fields[1], end);
    }
};

} // namespace

// Fortaleza shows the whole calculation for the supervisor: 1.900 of a floor of 1.500 is 126,67 %,
// which picks 2 % and gives 38,00; the regional's 94,17 % takes off 10 %, which leaves 34,20. The
// centre without a floor reaches 0 % and earns nothing, although its 900 count towards the
// regional's total. Halves of a cent round up: the 2,925 of Caucaia's coordinator becomes 2,93.
TEST_F(CeremonialAwards, TheAwardIsTheBranchBandLessTheWholeRegionalsBand)
{
    const QStringList columns{"nmRegional",       "nmFilial",         "nmTipoFuncao",
                              "TotalComponente",  "prAtingidaFilial", "prAtingidaFilialComissao",
                              "vlComissaoFilial", "vlComissao"};
    // The metropolitan regional sold 5.650 of its 6.000: 94,17 %, which loses 10 % of each award.
    EXPECT_EQ(rowsAsText(award({1, 3}), columns),
              (QStringList{
                  "INTERIOR|SOBRAL|Coordenador de Serviço|650|21,6667|0,5|3,25|2,93",
                  "METROPOLITANA|CAUCAIA|Coordenador de Serviço|650|26|0,5|3,25|2,93",
                  "METROPOLITANA|CENTRAL DE COBRANÇA|Coordenador de Serviço|900|0|0|0,00|0,00",
                  "METROPOLITANA|FORTALEZA|Coordenador de Serviço|1900|126,6667|1|19,00|17,10",
                  "METROPOLITANA|MARACANAÚ|Coordenador de Serviço|2200|110|1|22,00|19,80",
                  "INTERIOR|SOBRAL|Supervisor de Serviço|650|21,6667|1|6,50|5,85",
                  "METROPOLITANA|CAUCAIA|Supervisor de Serviço|650|26|1|6,50|5,85",
                  "METROPOLITANA|CENTRAL DE COBRANÇA|Supervisor de Serviço|900|0|0|0,00|0,00",
                  "METROPOLITANA|FORTALEZA|Supervisor de Serviço|1900|126,6667|2|38,00|34,20",
                  "METROPOLITANA|MARACANAÚ|Supervisor de Serviço|2200|110|2|44,00|39,60",
              }));
    // The manager's bands differ in both kinds: 0,5 % of 1.900 is 9,50, and a loss of 20 % leaves
    // 7,60. Fortaleza is the fourth row, after Sobral, Caucaia and the collection centre.
    EXPECT_EQ(rowsAsText(award({2}), {"nmFilial", "vlComissao"}).mid(3, 1), QStringList("FORTALEZA|7,60"));

    // Grouped by administrative branch, Fortaleza and the collection centre share the floor of 1.500.
    EXPECT_EQ(rowsAsText(award({1}, true), {"nmFilial", "TotalComponente", "pisoFilial", "vlComissao"}).mid(1),
              (QStringList{"ADM FORTALEZA|2800|1500|50,40", "ADM REGIÃO METROPOLITANA|2850|4500|25,65"}));

    // Without floors the interior is reached by nothing, rather than divided by zero.
    db.run("update tbgFilial set vlPisoCerimonial = 0 where idFilial in (4, 5)");
    // Rows come sorted by function, regional and branch, so Sobral of the interior is the first.
    EXPECT_EQ(rowsAsText(award({1}), {"nmFilial", "prAtingidaRegional", "vlComissao"}).first(), "SOBRAL|0|0,00");
}

TEST_F(CeremonialAwards, ThePagePrintsTheRegionalsAchievementAndTheBandThatCutsEachAward)
{
    // Below 50 % the supervisor's regional band pays 5: Fortaleza's share of the regional floor (31,67 %) would pick
    // it, but the award loses the 10 % that the whole regional's 94,17 % picks.
    db.run("update funComissaoCerimonial set prInicio = 50 "
           "where idFuncaoCerimonial = 1 and idTipoComissao = 2 and prInicio = 0");
    // The update has to run before this insert. In the other order it would also match the new
    // band, which starts at 0 too, and turn it into one from 50 to 49.
    db.run("insert into funComissaoCerimonial (idFuncaoCerimonial, idTipoComissao, prInicio, prFinal, prComissao) "
           "values (1, 2, 0, 49, 5)");
    // The function returns both regional percentages side by side: 5 for the branch's own share of
    // the regional floor, 1.900 of 6.000, and 10 for the whole regional. The award follows the
    // second; the first would have left 36,10.
    EXPECT_EQ(rowsAsText(award({1}), {"nmFilial", "prAtingidaRegionalComissao", "prAtingidaTodaRegional",
                                      "prAtingidaTodaRegionalComissao", "vlComissaoFilial", "vlComissao"})
                  .mid(3, 1),
              QStringList("FORTALEZA|5|94,1667|10|38,00|34,20"));

    auto& form = user.open("Premiações Cerimonial");
    typePeriod(form, "01052031", "31052031");
    // The page must print the pair that explains the award, 94,17 % and 10,00 %. Showing 31,67 %
    // beside 34,20 would give a sum that the reader cannot follow.
    EXPECT_THAT(preview(form, "ComissaoCerimonial.fr3"),
                AllOf(HasText("Piso da regional: 6.000,00"),
                      HasText("FORTALEZA 1.900,00 1.500,00 126,67% 2,00% 38,00 94,17% 10,00% 34,20"),
                      Not(HasText("31,67%"))));
    form.reject();

    // The coordinator is paid only where the regional's manager is a person, which the registry otherwise ensures.
    db.run("alter table cerGerenteServico alter column idUsuario drop not null");
    // The column accepts null only after the constraint above is dropped, so the two statements
    // cannot change places.
    db.run("update cerGerenteServico set idUsuario = null "
           "where idRegional = (select idRegional from tbgRegional where nmRegional = 'INTERIOR')");
    // The coordinator's row disappears altogether instead of staying with a zero award, while the
    // supervisor of the same regional keeps his.
    EXPECT_EQ(rowsAsText(award({1, 3}), {"nmRegional", "nmTipoFuncao"}).filter("INTERIOR"),
              QStringList("INTERIOR|Supervisor de Serviço"));
}

TEST_F(CeremonialAwards, TheAwardReportShowsTheManagementOnlyToItsRightAndRefusesOverlappingBands)
{
    auto& form = user.open("Premiações Cerimonial");
    typePeriod(form, "01052031", "31052031");
    user.check(form, "Premiação da Gestão");
    const QString text = preview(form, "ComissaoCerimonial.fr3");
    // The first Fortaleza line is the coordinator's, on the staff's page; the last one, at 0,50 %
    // and less 20 %, is the manager's and appears because the box was ticked.
    EXPECT_THAT(text, AllOf(HasText("FORTALEZA 1.900,00 1.500,00 126,67% 1,00% 19,00 94,17% 10,00% 17,10"),
                            HasText("Premiação da Gestão"),
                            HasText("METROPOLITANA · Gerente Regional de Serviço: CLÁUDIA MENDONÇA ROCHA"),
                            HasText("FORTALEZA 1.900,00 1.500,00 126,67% 0,50% 9,50 94,17% 20,00% 7,60")));
    form.reject();

    // The right is taken away before the form is opened again. The box must then be out of use,
    // and the printed report must lack the management's page as well.
    deny(113052107);
    auto& denied = user.open("Premiações Cerimonial");
    EXPECT_FALSE(user.canUse(denied, "Premiação da Gestão"));
    typePeriod(denied, "01052031", "31052031");
    EXPECT_THAT(preview(denied, "ComissaoCerimonial.fr3"), Not(HasText("Premiação da Gestão")));

    // The new band covers 100 to 120 inside the existing 100 to 9999. Maracanaú's 110 % falls into
    // both, whereas Fortaleza's 126,67 % still meets only one, so the message names 110,00 %.
    db.run("insert into funComissaoCerimonial (idFuncaoCerimonial, idTipoComissao, prInicio, prFinal, prComissao) "
           "values (1, 1, 100, 120, 3)");
    user.expect({error("Há 2 faixas de \"Supervisor de Serviço\" com \"Piso da Filial\" que abrangem 110,00%")});
    user.click(denied, "Visualizar");
}

TEST_F(CeremonialAwards, TheShareAndCostReportsAgreeWithTheAwardAndWithEachOther)
{
    // The last column is 10 % of the result: 1.658 gives 165,80, and a loss is shared as well,
    // -127 giving -12,70. The 400 of the staff's shares is what Fortaleza sold above its floor,
    // 1.900 less 1.500. Caucaia stayed below its floor and adds 0, while the centre without a
    // floor pays 3 % of its whole 900, which is 27.
    auto& share = user.open("Participações no Resultado");
    typePeriod(share, "01052031", "31052031");
    // Sold 2.000 less 100 (the award's 1.900), costs 80, ceremonialists 150, the staff 1,5 + 1 + 0,5 % of 400.
    EXPECT_THAT(preview(share, "ComissaoCerimonialGestao.fr3"),
                AllOf(HasText("FORTALEZA 2.000,00 100,00 80,00 150,00 12,00 1.658,00 165,80"),
                      HasText("CAUCAIA 650,00 0,00 20,00 50,00 0,00 580,00 58,00"),
                      HasText("CENTRAL DE COBRANÇA 900,00 0,00 1.000,00 0,00 27,00 -127,00 -12,70"),
                      HasText("Total geral 6.400,00 100,00 1.100,00 200,00 45,00 4.955,00 495,50")));

    auto& costs = user.open("Relatório de Custos Cerimonial");
    // Visualizar is clicked first with the period untouched, and the form must refuse it with a
    // message instead of printing.
    user.expect({error("A data inicial é inválida")});
    user.click(costs, "Visualizar");
    typePeriod(costs, "01052031", "31052031");
    user.check(costs, "Exibir Detalhamento");
    // In the detail, the ceremonial of Maracanaú carries Caucaia, the branch of its sale. The
    // 242,00 of Fortaleza adds the costs, the ceremonialists and the staff: 80 + 150 + 12, and
    // 1.900 less 242 is the 1.658 of the share report.
    EXPECT_THAT(preview(costs, "CustosCerimonial.fr3"),
                AllOf(HasText("Custos detalhados"), HasText("Completo CAUCAIA 15/05/2031"), HasText("- OS -"),
                      HasText("FORTALEZA 2.000,00 100,00 1.900,00 80,00 150,00 12,00 242,00 1.658,00")));

    user.click(costs, "Excell");
    // Both sheets belong to one workbook, the file opened last: sheet 0 is the summary, and sheet
    // 1 is the detail that the ticked box asks for.
    const ReadSheet summary = readSheet(user.openedUrls.last().toLocalFile(), 0);
    const ReadSheet detail = readSheet(user.openedUrls.last().toLocalFile(), 1);
    EXPECT_EQ(summary.name, "Custos com Cerimonial");
    EXPECT_EQ(summary.row(4), "INTERIOR");
    // The metropolitan regional alone: its four branches sold 5.750, less 100 of discount and
    // 1.345 of costs, which leaves 4.305. Sobral's 650 then bring the line below to 4.955.
    EXPECT_EQ(summary.row(14), "TOTAL|5750|100|5650|1100|200|45|1345|4305");
    // The grand total adds the regionals' totals, a negative branch included.
    EXPECT_EQ(summary.row(15), "TOTAL GERAL|6400|100|6300|1100|200|45|1345|4955");
    // The totals must be live formulas, so that a value edited in the sheet carries through. Rows
    // 10 to 13 are the four metropolitan branches, and I7 is the interior's total; a branch more
    // or less shifts all these addresses.
    EXPECT_EQ(summary["I15"].formula, "=SUM(I7,I14)");
    EXPECT_EQ(summary["I14"].formula, "=SUM(I10:I13)");
    EXPECT_EQ(summary.row(12), "FORTALEZA|2000|100|1900|80|150|12|242|1658");

    // With prc 0 the detail agrees with the summary in all but the staff's shares.
    EXPECT_EQ(detail.name, "Custos Detalhados");
    EXPECT_EQ(detail.row(4), "REGIONAL: METROPOLITANA");
    EXPECT_EQ(detail.row(6), "FILIAL: CAUCAIA||||||Detalhamento dos Custos");
    EXPECT_THAT(detail.merged, testing::Contains("G6:K6"));
    // Each branch takes five rows here, from its title to a blank one, so the subtotals stand at
    // rows 9, 14, 19 and 24. A second ceremonial in a branch would push down everything below it.
    EXPECT_EQ(detail.row(25), "TOTAL GERAL|5750");
    EXPECT_EQ(detail["B25"].formula, "=SUM(E9,E14,E19,E24)");
    EXPECT_EQ(detail.row(26), "TOTAL DESCONTOS|100");
    EXPECT_EQ(detail.row(27), "TOTAL DE CUSTOS|1100");
    EXPECT_EQ(detail.row(28), "TOTAL CERIMONIALISTAS|200");
    // 5.750 - 100 - 1.100 - 200 is 4.350. The summary says 4.305 for the same regional because it
    // also takes off the 45 of the staff's shares.
    EXPECT_EQ(detail.row(29), "LIQUIDEZ|4350");
    // The cell has to hold a real date and not text that looks like one, or sorting and filtering
    // by day would fail.
    EXPECT_EQ(detail["D23"].type, "date");
    EXPECT_EQ(detail.row(23).section('|', 2, 2), "CAUCAIA") << "the sale's own branch";

    // The ceremonialists' report costs what the costs report does.
    auto& staff = user.open("Premiação Cerimonialistas");
    typePeriod(staff, "01052031", "31052031");
    user.check(staff, "Resumo por Componente");
    // The five ceremonials cost 1.100,00 here too: 80, 20, 0, 1.000 and 0. The flagged
    // receptionist is printed without an award.
    EXPECT_THAT(preview(staff, "ComissaoCerimonialistas.fr3"),
                AllOf(HasText("FORTALEZA Cerimonial de Corpo Presente 1 80,00"),
                      HasText("MARACANAÚ Cerimonial de Corpo Presente Completo 1 0,00"),
                      HasText("Recepcionista (Não Comissionado) 0,00"), HasText("Total 5 1.100,00")));
}

TEST_F(CeremonialAwards, APeriodWithoutCeremonialsWritesOnlyTheTitles)
{
    // June 2031 has no ceremonials, and the export must still produce both sheets instead of
    // failing on empty ranges. The summary has its title in A1 and nothing else, not even a total;
    // the detail also states the period.
    auto& costs = user.open("Relatório de Custos Cerimonial");
    typePeriod(costs, "01062031", "30062031");
    user.check(costs, "Exibir Detalhamento");
    user.click(costs, "Excell");
    EXPECT_EQ(readSheet(user.openedUrls.last().toLocalFile(), 0).cells.keys(), QStringList("A1"));
    EXPECT_EQ(readSheet(user.openedUrls.last().toLocalFile(), 1).row(2), "De 01/06/2031 até 30/06/2031");
}

TEST_F(CeremonialAwards, TheSalesReportWorksEachBranchOutFromItsLines)
{
    // Only the order received by Fortaleza changes. From here on, its registering branch (3) and
    // its receiving branch (1) differ, so the test can tell which of them each part of the report
    // uses.
    db.run("update funOS set idFilialCadastro = 3 where idFilialDestino = 1 and dtOS >= '2031-05-01'");
    // A floor of zero must print without a percentage: the centre's line goes from 900,00 straight
    // to the monthly mean of 75,00.
    db.run("update tbgFilial set vlPisoCerimonial = 0 where idFilial = 93");
    auto& form = user.open("OS e Venda de Serviço Cerimonial");
    user.type(form, "Competência:", "052031");
    user.check(form, "Exibir Estatistica");
    // The two spaces at the end belong to the caption by which the field is found.
    user.choose(form, "Ordenar Por  ", "Filial");
    QString text = preview(form, "OSVendaCerimonial.fr3");
    // Fortaleza's order was registered in Maracanaú; the sale of Maracanaú's ceremonial was Caucaia's.
    EXPECT_THAT(text, AllOf(HasText("CAUCAIA Cerimonial de 7º Dia 1 650,00 SIM"),
                            HasText("CAUCAIA Cerimonial de Corpo Presente Completo 1 2.200,00 SIM"),
                            HasText("MARACANAÚ Cerimonial de Corpo Presente 1 1.900,00 SIM"),
                            HasText("Total geral 5 6.300,00"),
                            // 1.900 a month against 1.500; 1.900 in the second quarter of 4.500; 1.900 of 18.000.
                            HasText("FORTALEZA 1.500,00 1.900,00 126,67% 158,33 0,00% 42,22% 0,00% 0,00% 10,56%"),
                            HasText("CAUCAIA 2.500,00 2.850,00 114,00% 237,50 0,00% 38,00% 0,00% 0,00% 9,50%"),
                            HasText("CENTRAL DE COBRANÇA 0,00 900,00 75,00"),
                            HasText("ADM FORTALEZA 1.500,00 2.800,00 186,67% 233,33")));
    // The lines above go by the registering branch, the statistics by the receiving one for an
    // order and the selling one for a sale. Maracanaú therefore has a line of 1.900 but no
    // statistics.
    EXPECT_THAT(text, Not(HasText("MARACANAÚ 2.000,00"))) << "nothing sold there in the month's statistics";

    user.choose(form, "Agrupar Por", "Recebedora");
    // All five lines have their ceremonial recorded, so asking for those without one leaves the
    // report empty.
    user.choose(form, "Cerimonial Cadastrado  ", "Não");
    user.check(form, "Exibir Estatistica", false);
    text = preview(form, "OSVendaCerimonial.fr3");
    EXPECT_THAT(text, AllOf(HasText("Nenhum registro encontrado."), Not(HasText("Estatística"))));
    // Only the record of the ceremonial goes; the order's line stays and becomes the single one
    // marked NÃO.
    db.run("delete from cerCerimonial where idComponente = ?", seteDias);
    EXPECT_THAT(preview(form, "OSVendaCerimonial.fr3"), HasText("CAUCAIA Cerimonial de 7º Dia 1 650,00 NÃO"));

    // There is no month 13, so no first day can be formed from the entry and the form reports the
    // date.
    user.type(form, "Competência:", "132031");
    user.expect({error("Data inicial inválida.")});
    user.click(form, "Visualizar");
}

/// An order of today with a wake room, a seventh-day ceremonial whose death was three days ago, commissioned to the
/// user, and three paid instalments.
TEST_F(FormTest, AnOrderIsInTheRentalsTheUpcomingListAndTheUseOfCeremonials)
{
    // The clock is set before the order is built, so that the order bears the date which the
    // rentals report prints as today.
    setClock(QDate(2031, 7, 1));
    const OrderToBill order;
    db.run("update tbgPessoaFisica set dtFalecimento = ? where idPessoa = ?", today().addDays(-3),
           db.value("select idPessoaFalecida from funOS where idOS = ?", order.id));
    // Only the ceremonial names somebody to commission; the wake room is there for the rentals
    // report.
    db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto, vlComissao,
                                          idUsuarioComissiona)
              values (?, ?, 1, 650, 0, 650, ?), (?, ?, 1, 480, 0, null, null))",
           order.id, seteDias, Geral.idUsuario, order.id, serenidade);
    order.pay(order.bill(1000));         // in cash, at once: 10 %
    order.pay(order.bill(400, -70));     // 70 days late: nothing
    order.pay(order.bill(500, -70, 18)); // late, but by credit card: 5 %
    // This test does not use the fixture above and so has no preview method; the lambda takes its
    // place, again expecting the preview before the click.
    const auto report = [&](QWidget& form, const QString& name) {
        QString text;
        user.expect({preview(name, text)});
        user.click(form, "Visualizar");
        return text;
    };

    EXPECT_THAT(report(user.open("Locações Salas de Velório"), "SalaVelorioOS.fr3"),
                HasText(order.code + " " + formatDate(today()) + " Sala de Velório Serenidade"));
    // The day of death counts as the first: a death on 28 June puts the seventh day on 4 July, 3
    // days from 1 July. The bar after the code keeps a longer code that begins alike from
    // matching.
    EXPECT_EQ(rowsAsText(cerimoniaisProximos(1), {"cdOS", "nmComponente", "QtdDias"}).filter(order.code + "|"),
              QStringList(order.code + "|Cerimonial de 7º Dia|3"));

    auto& use = user.open("Uso do Cerimonial");
    const QString login = db.value("select nmLogin from segUsuario where idPessoa = ?", Geral.idUsuario).text();
    // 1.000 at 10 % and 500 at 5 % give 100 + 25 = 125,00; the 400 paid too late add nothing.
    const QString earned = login + " ADMINISTRADOR DO SISTEMA 125,00";
    EXPECT_THAT(report(use, "UsoCerimonial.fr3"), AllOf(HasText(earned), HasText("Cerimonial de 7º Dia 1 0")));
    user.choose(use, "Cerimonial Cadastrado", "Sim");
    // Nothing is recorded for the order yet, so the filter must hide the commission. Once the
    // ceremonial is inserted, the answers of "Sim" and "Não" change places.
    EXPECT_THAT(report(use, "UsoCerimonial.fr3"), Not(HasText(earned)));
    db.run("insert into cerCerimonial (dtCerimonial, idOS, idFilial, idComponente) values (getdate(), ?, 1, ?)",
           order.id, seteDias);
    EXPECT_THAT(report(use, "UsoCerimonial.fr3"), HasText(earned));
    user.choose(use, "Cerimonial Cadastrado", "Não");
    EXPECT_THAT(report(use, "UsoCerimonial.fr3"), Not(HasText(earned)));
    // An emptied end date must bring a message; it does not stand for an open period.
    user.type(use, "Fim", "");
    user.expect({info("Data inválida, verifique.")});
    user.click(use, "Visualizar");
}
