/*
 * Tests of a sale's detail, cerimonial and attachment pages, worked as a clerk would work them.
 * Most tests open a page, press its buttons and hand click() a list of scripted answers, which
 * play the dialogs and messages that follow. The outcome is then checked in the database rows, in
 * the sale's history and in what the page shows. The fixture supplies careers, vehicles and a
 * local web server that answers route questions with a fixed distance. Several tests change data
 * from a second workstation while a dialog is open, so the order of opening, changing and saving
 * is part of what they prove.
 */
#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "core/forms/versoes.h"
#include "sales/SaleTest.h"
#include "sales/provided/ufrmEscolherServicoPrestadoVenda.h"
#include "service_orders/ceremonial/ufrmEditaCerimonial.h"
#include "service_orders/provided/comissao.h"
#include "service_orders/provided/ufrmEscolherServicoDiaria.h"
#include "support/outside.h"

namespace {

using Dialog = TfrmEscolherServicoPrestadoVenda;

// These numbers serve both as choices in the service list and as idServicoPrestado in the SQL, so
// they must agree with the rows of funServicoPrestado.
enum : int { remocao = 1, traslado = 2, plantao = 6, diaria = 7 };

// Builds a route reply whose addresses are fixed and whose distance text alone varies. The numeric
// "value" stays 1 for any km, so a test that reads 120 in the dialog also shows that the distance
// is taken from the text.
QString routeAnswer(const QString& km)
{
    return QString(R"({"destination_addresses":["Rua B, 2 - Centro, Cidade - SP, Brasil"],
                       "origin_addresses":["Rua A, 1 - Centro, Cidade - SP, Brasil"],
                       "rows":[{"elements":[{"distance":{"text":"%1","value":1},"status":"OK"}]}],"status":"OK"})")
        .arg(km);
}

// The members are initialised in the order they are declared, after SaleTest and before the
// constructor's body. The careers and vehicles are therefore looked up before a test body runs,
// and data that a test changes later does not alter the choice.
class SaleDetail : public SaleTest {
protected:
    SaleDetail()
    {
        useWebServer(routes, "Rotas", "Endereco");
        Geral.Ini.WriteString("Rotas", "Chave", "chave-secreta");
        // One reply serves whatever addresses are typed: each leg comes back as 120 km, with the
        // same two full addresses. The expected distances and bonuses below all start from that
        // figure.
        routes.answer("/maps/api/distancematrix/json", {.body = routeAnswer("120 km").toUtf8()});
    }

    // The condition is wrapped in Sql because it has to become part of the statement; bound as an
    // ordinary value it would be a string, not a test on columns. Taking min() makes the pick the
    // same each time for the same data.
    static int career(const char* condition)
    {
        return db.value("select min(idCarreira) from dbFolha.vwCarreiraAtiva where ?", Sql(condition)).integer();
    }
    // Takes the time from the database's clock, not from this machine's. Seconds are cut off
    // because the dialog's time fields are typed as HHmm: a value with seconds would not equal
    // what is read back after saving.
    static QDateTime hoursAgo(int hours)
    {
        return db.value("select date_trunc('minute', getdate()) - make_interval(hours => ?)", hours).dateTime();
    }
    // The suffix selects the set of fields: empty for the first vehicle, "2" for the second. Dates
    // and times are typed as bare digits, so 27 December 2026 at 10:00 goes in as 27122026 and
    // 1000.
    void period(Dialog& dialog, const QString& suffix, const QDateTime& start, const QDateTime& end)
    {
        user.type(dialog, "EdtDtInicioVeiculo" + suffix, start.toString("ddMMyyyy"));
        user.type(dialog, "EdtHrInicioVeiculo" + suffix, start.toString("HHmm"));
        user.type(dialog, "EdtDtFimVeiculo" + suffix, end.toString("ddMMyyyy"));
        user.type(dialog, "EdtHrFimVeiculo" + suffix, end.toString("HHmm"));
    }
    // Queries afresh at each call, so a Rows kept from earlier still shows the state before a
    // later change. The order by id puts rows in the order they were inserted, which is what
    // indexes such as written[0] and after[3] rely on.
    Rows rows() const
    {
        return db.query("select * from funServicoPrestadoVenda where idVenda = ? order by idServicoPrestadoVenda",
                        sale.id);
    }
    QWidget& detail() { return user.page(form, "Detalhamento"); }

    WebServer routes{WebServer::tls};
    // The two careers differ in how they are paid, so that one transfer can show two rates: this
    // one is not paid by the hour, while the next is, and earns the on-call bonus as helper.
    const int agent = career("idCargo = 3 and not flPorHora");
    const int onCallDriver = career("idCargo = 4 and flPorHora and not flTercoSalarioBase");
    const QList<int> vehicles = vehiclesOfTheirOwn(2);
};

} // namespace

// Calls the bonus calculation directly, with no dialog, and compares the two owners of a service,
// a sale and an order, on the same leg.
TEST_F(SaleDetail, AHelperOfAServicePaidByTheHourTakesTheBandInASale)
{
    // Must run before the service is read into servico, since the calculation is handed that
    // record. The 12 is the helper's amount on the service itself, as opposed to the amounts in
    // the band added next.
    db.run(
        "update funServicoPrestado set flComissaoPorFaixas = true, vlComissaoAjudante = 12 where idServicoPrestado = ?",
        plantao);
    // The band runs from 0 to 20, so the leg's 15 km falls inside it. The helper's amounts differ
    // on purpose, 33 ordinary and 44 on call, so a result tells which column it came from.
    db.run(R"(insert into funComissaoServicoPrestado (idServicoPrestado, qtDe, qtAte, vlComissaoExecutante,
                  vlComissaoAjudante, vlComissaoSobreAvisoExecutante, vlComissaoSobreAvisoAjudante)
              values (?, 0, 20, 1, 33, 1, 44))",
           plantao);
    const Record servico = db.first("select * from funServicoPrestado where idServicoPrestado = ?", plantao);
    // A fixed date keeps the weekday the same whenever the test runs; the leg lasts one hour, from
    // 10:00 to 11:00.
    const QDateTime sunday(QDate(2026, 12, 27), QTime(10, 0));
    const PernaDoServico perna{.tipoExecutante = TipoDeCarreira::Mensalista,
                               .tipoAjudante = TipoDeCarreira::Mensalista,
                               .km = 15,
                               .inicio = sunday,
                               .fim = sunday.addSecs(3600)};
    const ComissoesDaPerna venda = ComissaoDaPerna(servico, perna, DonoDoServico::Venda);
    const ComissoesDaPerna os = ComissaoDaPerna(servico, perna, DonoDoServico::OS);
    // The executor earns the hour's bonus in both; the helper the band in a sale, and the service's own in an order.
    EXPECT_EQ(venda.executante, os.executante);
    EXPECT_EQ(venda.ajudante, 33);
    EXPECT_EQ(os.ajudante, 12);
    // Only the helper's kind of career changes, so the move from 33 to 44 can come from nothing
    // else.
    PernaDoServico sobreAviso = perna;
    sobreAviso.tipoAjudante = TipoDeCarreira::SobreAviso;
    EXPECT_EQ(ComissaoDaPerna(servico, sobreAviso, DonoDoServico::Venda).ajudante, 44);
}

// Follows one sale through inclusion, substitution, alteration and exclusion. Each stage works on
// the rows left by the one before, so the stages can't be reordered or run apart.
TEST_F(SaleDetail, ATransferWithTwoVehiclesThenADailyRateInPlaceOfItsBonus)
{
    // Both times lie in the past, and the daily rate further down starts at this same end and runs
    // until an hour ago.
    const QDateTime start = hoursAgo(6), end = hoursAgo(4);
    // An order has the first vehicle out for a minute of that time: the sale is asked, and goes on.
    db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idVeiculo,
                                               dtHrInicioVeiculo, dtHrFimVeiculo, idUsuarioCadastro)
              select min(idOS), 1, 1, ?, ?, ?, 1 from funOS)",
           vehicles[0], end.addSecs(-60), end.addSecs(3600));
    open("Detalhamento");
    // The script runs when click() opens the dialog, not here. It presses "Gravar" three times in
    // the same dialog: two refusals must leave the fields usable for correction, and the third
    // press saves after a question is answered with yes.
    const auto transfer = dialog<Dialog>([&](Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Incluir Serviço Prestado");
        user.choose(dialog, "cmbServico", traslado);
        user.choose(dialog, "cmbExecutante", agent);
        user.choose(dialog, "cmbAjudante", onCallDriver);
        user.check(dialog, "chkIdaVinda");
        user.type(dialog, "edtTrasladoDe", "Rua A, 1");
        user.type(dialog, "edtTrasladoPara", "Rua B, 2");
        // The route service reports 120 km, and the return trip ticked above doubles it to 240.
        EXPECT_EQ(user.read(dialog, "edtKmTraslado"), "240");
        user.choose(dialog, "cmbVeiculo", vehicles[0]);
        period(dialog, "", start, end);
        user.check(dialog, "chkSegundoVeiculo");
        user.choose(dialog, "cmbExecutante2", agent);
        user.type(dialog, "edtTrasladoDe2", "Rua B, 2");
        user.type(dialog, "edtTrasladoPara2", "Rua A, 1");
        user.choose(dialog, "cmbVeiculo2", vehicles[1]);
        // The second period begins at the very minute the first ends, and that is already refused.
        // One minute later, as typed for the next attempt, gets past this check and reaches the
        // one on the repeated vehicle.
        period(dialog, "2", end, end.addSecs(7200));
        // The expected message is announced before the click, because it appears while the click
        // is still being handled.
        user.expect({error("A Data Inicio do segundo Veiculo Não pode ser Menor que a data/hora fim do primeiro "
                           "veiculo!")});
        user.click(dialog, "Gravar");
        user.choose(dialog, "cmbVeiculo2", vehicles[0]);
        period(dialog, "2", end.addSecs(60), end.addSecs(7200));
        user.expect({error("Foi definido que haverá um segundo Veíclo, Porém foi marcado o mesmo Veiculo!")});
        user.click(dialog, "Gravar");
        user.choose(dialog, "cmbVeiculo2", vehicles[1]);
        user.expect({yes("Esse veículo já está associado a outra Venda ou OS. Deseja continuar?")});
        user.click(dialog, "Gravar");
    });
    click("Incluir Serviço", {transfer});

    const Rows written = rows();
    ASSERT_EQ(written.size(), 2);
    // Half of 240 km is in the band from 101 to 250: 90, and 81 on call for the helper.
    EXPECT_EQ(written[0].integer("qtServicoPrestado"), 240);
    // The address is stored in capitals, though the route service wrote it in mixed case. The
    // alteration further down depends on this difference.
    EXPECT_EQ(written[0].text("dsDe"), "RUA A, 1 - CENTRO, CIDADE - SP, BRASIL");
    EXPECT_EQ(written[0].decimal("vlComissaoExecutante"), 90);
    EXPECT_EQ(written[0].decimal("vlComissaoAjudante"), 81);
    // The second vehicle went one way, with no helper, for the user's branch.
    EXPECT_EQ(written[1].integer("idVeiculo"), vehicles[1]);
    EXPECT_EQ(written[1].decimal("vlComissaoExecutante"), 50);
    EXPECT_TRUE(written[1].isNull("vlComissaoAjudante"));
    EXPECT_EQ(written[1].integer("idFilialPrestadora"), Geral.idFilialUsuario);
    EXPECT_EQ(sale.history(), QStringList({"INCLUSÃO DE SERVIÇO PRESTADO: Traslado Intermunicipal",
                                           "INCLUSÃO DE SERVIÇO PRESTADO - 2º VEICULO: Traslado Intermunicipal"}));
    // The page adds up the kilometres of both rows: 240 there and back for the first vehicle plus
    // 120 one way for the second.
    EXPECT_EQ(user.read(detail(), "txtTransladoKgTotal1"), "360");

    // A daily rate's executor is one who already works on the sale; his ticked rows lose their bonus.
    const auto daily = [&](bool substitutes) {
        // The parameter substitutes is captured by value because the script outlives this call and
        // runs only when the button is pressed. The other captures are locals of the test body,
        // which are still alive by then.
        return dialog<Dialog>([&, substitutes](Dialog& dialog) {
            user.choose(dialog, "cmbServico", diaria);
            user.choose(dialog, "cmbExecutante", agent);
            period(dialog, "", end, hoursAgo(1));
            // The leading :: is needed because the parameter named dialog hides the function
            // template of that name inside this lambda.
            user.expect({::dialog<TfrmEscolherServicoDiaria>([&, substitutes](TfrmEscolherServicoDiaria& chooser) {
                if (!substitutes)
                    return chooser.reject();
                // The chooser knows its rows as idRegistro, which here holds the
                // idServicoPrestadoVenda of the sale's row. Only the first transfer is ticked; the
                // second has the same executor and must keep its 50.
                user.tick(user.grid(chooser), "idRegistro", written[0]["idServicoPrestadoVenda"]);
                user.click(chooser, "Ok");
            })});
            user.click(dialog, "Gravar");
        });
    };
    click("Incluir Serviço", {daily(true)});
    // A chooser that is cancelled takes nothing away, and the daily rate is saved all the same.
    click("Incluir Serviço", {daily(false)});
    const Rows after = rows();
    // Two transfers and two daily rates. Both daily rates earn 80, whether or not a bonus was
    // given up for them.
    ASSERT_EQ(after.size(), 4);
    EXPECT_TRUE(after[0].flag("flComissaoZerada"));
    EXPECT_EQ(after[0].decimal("vlComissaoExecutante"), 0);
    EXPECT_EQ(after[1].decimal("vlComissaoExecutante"), 50);
    EXPECT_EQ(after[2].decimal("vlComissaoExecutante"), 80);
    EXPECT_EQ(after[3].decimal("vlComissaoExecutante"), 80);

    // Altered, the transfer starts again with "De:" empty, keeps its bonus away, and names what changed.
    user.select(user.grid(detail(), "lsvServicos"), "idServicoPrestadoVenda", after[0]["idServicoPrestadoVenda"]);
    const auto alter = dialog<Dialog>([&](Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Alterar Serviço Prestado ");
        EXPECT_EQ(user.read(dialog, "edtTrasladoDe"), "");
        // A second vehicle can be added only while including a service; in an alteration the box
        // is disabled.
        EXPECT_FALSE(user.canUse(dialog, "chkSegundoVeiculo"));
        user.check(dialog, "chkIdaVinda");
        user.type(dialog, "edtTrasladoDe", "Rua A, 1");
        user.choose(dialog, "cmbVeiculo", vehicles[1]);
        user.click(dialog, "Gravar");
    });
    click("Alterar Serviço", {alter});
    EXPECT_EQ(rows()[0].decimal("vlComissaoExecutante"), 0);
    EXPECT_EQ(rows()[0].integer("idVeiculo"), vehicles[1]);
    // The route as the service wrote it back differs in its letter case from the stored one.
    EXPECT_EQ(sale.history().last(), QString("ALTERAÇÃO DE SERVIÇO PRESTADO: Veiculo. Translado De. Translado Para. "));

    // The last row is the daily rate saved without a substitution, so removing it leaves the
    // transfers and the first daily rate.
    user.select(user.grid(detail(), "lsvServicos"), "idServicoPrestadoVenda", after[3]["idServicoPrestadoVenda"]);
    click("Excluir Serviço", {yes("Deseja realmente excluir este serviço prestado?")});
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(
        sale.history().last(),
        "EXCLUSÃO DO SERVIÇO PRESTADO: " +
            db.value("select btrim(nmServicoPrestado) from funServicoPrestado where idServicoPrestado = ?", diaria)
                .text());
}

TEST_F(SaleDetail, TheDialogChecksInTheOrderOfTheCounter)
{
    // Puts service 3 on the sale beforehand, so that the case choosing it again with its branch
    // meets the duplicate check. It is also why the removal saved at the end is found at index 1.
    db.run(R"(insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora,
                                                  idCarreiraExecutante, idUsuarioCadastro) values (?, 3, 1, ?, 1))",
           sale.id, agent);
    const QDateTime now = hoursAgo(0);
    using Steps = std::function<void(Dialog&)>;
    // Builds an answer that fills the dialog, expects one refusal, checks that the dialog stayed
    // open and then closes it by reject(), so the next case starts with a new one. Steps and
    // message are copied, since the script runs after this call has returned.
    const auto refused = [&](Steps steps, Answer answer) {
        return dialog<Dialog>([=, this](Dialog& dialog) {
            steps(dialog);
            user.expect({answer});
            user.click(dialog, "Gravar");
            EXPECT_TRUE(dialog.isVisible()) << answer.description.toStdString();
            dialog.reject();
        });
    };
    // Fills in a removal completely, then types over the start date alone, leaving the start time
    // as period() set it. A date such as 31022026, 31 February, can thus be tried while the other
    // fields are in order.
    const auto removal = [&](const QString& startDate, const QDateTime& end) {
        return [=, this](Dialog& dialog) {
            user.choose(dialog, "cmbServico", remocao);
            user.choose(dialog, "cmbExecutante", agent);
            user.type(dialog, "edtTrasladoDe", "A");
            user.type(dialog, "edtTrasladoPara", "A");
            user.type(dialog, "edtKmTraslado", "5");
            user.choose(dialog, "cmbVeiculo", vehicles[0]);
            period(dialog, "", now, end);
            user.type(dialog, "EdtDtInicioVeiculo", startDate);
        };
    };
    open("Detalhamento");
    // The cases go from an untouched dialog to a nearly complete one, and each stops at the first
    // check that fails. The duplicate is reported although no executor is chosen yet, which shows
    // that this check comes before the one on the executor. The last case ends 60 seconds before
    // it starts, so the comparison works to the minute.
    const struct {
        Steps steps;
        const char* message;
    } cases[] = {
        {[](Dialog&) {}, "Informe o serviço prestado!"},
        {[&](Dialog& dialog) { user.choose(dialog, "cmbServico", 3); }, "Informe a filial prestadora do serviço!"},
        {[&](Dialog& dialog) {
             user.choose(dialog, "cmbServico", 3);
             user.choose(dialog, "cmbPrestadora", 1);
         },
         "Serviço prestado já existente na venda!"},
        {[&](Dialog& dialog) { user.choose(dialog, "cmbServico", remocao); }, "Informe o executante do serviço!"},
        {removal("", now), "O campo \"Dt. Início\" é obrigatório"},
        {removal("31022026", now), "A data digitada no campo \"Dt. Início\" é inválida!"},
        {removal(now.toString("ddMMyyyy"), now.addSecs(-60)), "A data final não pode ser menor que a data inicial!"},
    };
    for (const auto& c : cases)
        click("Incluir Serviço", {refused(c.steps, error(c.message))});
    // No 72-hour bound: a removal may be entered ahead of time, and may start and end at once.
    const auto ahead = dialog<Dialog>([&](Dialog& dialog) {
        // Start and end are the same minute ten days ahead, so the saved row must hold two equal
        // times.
        removal(now.addDays(10).toString("ddMMyyyy"), now.addDays(10))(dialog);
        user.click(dialog, "Gravar");
    });
    click("Incluir Serviço", {ahead});
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(rows()[1].dateTime("dtHrInicioVeiculo"), rows()[1].dateTime("dtHrFimVeiculo"));
}

TEST_F(SaleDetail, AFailedWriteKeepsTheDialogOpenWithWhatWasTyped)
{
    open("Detalhamento");
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", remocao);
              user.choose(dialog, "cmbExecutante", agent);
              user.type(dialog, "edtTrasladoDe", "Rua A, 1");
              user.type(dialog, "edtTrasladoPara", "Rua B, 2");
              user.choose(dialog, "cmbVeiculo", vehicles[0]);
              period(dialog, "", hoursAgo(6), hoursAgo(5));
              // The failure strikes one write only: the first "Gravar" meets it, and the second,
              // with nothing typed again, succeeds.
              failStatementWith("SPIfunServicoPrestadoVenda");
              user.expect({error("ACONTECEU UM ERRO")});
              user.click(dialog, "Gravar");
              // A fatal assertion returns from this lambda alone, not from the test; the checks
              // after click() still run.
              ASSERT_TRUE(dialog.isVisible());
              // The full address and the 120 km came from the route service before the failed
              // write, and must survive it.
              EXPECT_EQ(user.read(dialog, "edtTrasladoPara"), "Rua B, 2 - Centro, Cidade - SP, Brasil");
              EXPECT_EQ(user.read(dialog, "edtKmTraslado"), "120");
              user.click(dialog, "Gravar");
          })});
    // One row, one line of history and a total of 120, not 240, show that the failed attempt left
    // nothing behind.
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(sale.history(), QStringList{"INCLUSÃO DE SERVIÇO PRESTADO: Remoção"});
    EXPECT_EQ(user.read(detail(), "txtTransladoKgTotal1"), "120");
}

// What the dialog saw when it opened may be out of date by the time it saves. Each part changes
// the sale between those two moments and expects the save to go by the current rows.
TEST_F(SaleDetail, TheWriteDecidesAgainOnTheSaleAsItStands)
{
    const auto other = otherWorkstation();
    // Inserts a row of service 8 with a bonus of 16 and returns its id, so that the daily rate has
    // something to replace.
    const auto ticked = [&](int executor) {
        return db
            .value(R"(
            insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                                 vlComissaoExecutante, idUsuarioCadastro)
            values (?, 8, 1, ?, 16, 1) returning idServicoPrestadoVenda)",
                   sale.id, executor)
            .integer();
    };
    const int moved = ticked(agent), kept = ticked(agent);
    open("Detalhamento");
    // A unique service that another workstation puts on the sale meanwhile; the row of it may still change.
    const auto raced = [&](const char* button) {
        // The other workstation inserts its row after the fields are chosen and before "Gravar",
        // so the duplicate did not exist when this dialog was opened. The button's name is passed
        // along to tell the inclusion from the alteration if a check fails.
        return dialog<Dialog>([&, button](Dialog& dialog) {
            user.choose(dialog, "cmbServico", 3);
            user.choose(dialog, "cmbPrestadora", 1);
            user.choose(dialog, "cmbExecutante", agent);
            other->run(R"(insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora,
                                                               idCarreiraExecutante, idUsuarioCadastro)
                          values (?, 3, 1, ?, 1))",
                       sale.id, agent);
            user.expect({error("Serviço prestado já existente na venda!")});
            user.click(dialog, "Gravar");
            EXPECT_TRUE(dialog.isVisible()) << button;
            dialog.reject();
        });
    };
    click("Incluir Serviço", {raced("Incluir Serviço")});
    // Clears the row left by the first race, so that the second race again starts without the
    // service on the sale.
    db.run("delete from funServicoPrestadoVenda where idVenda = ? and idServicoPrestado = 3", sale.id);
    user.select(user.grid(detail(), "lsvServicos"), "idServicoPrestadoVenda", kept);
    click("Alterar Serviço", {raced("Alterar Serviço")});
    user.select(user.grid(detail(), "lsvServicos"), "idServicoPrestado", 3);
    // Saving the service's own row unchanged is accepted: a row does not count as a duplicate of
    // itself. The history line then names no changed field, and the two refused attempts have left
    // none.
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) { user.click(dialog, "Gravar"); })});
    EXPECT_EQ(count("funServicoPrestadoVenda where idVenda = ? and idServicoPrestado = 3", sale.id), 1);
    EXPECT_EQ(sale.history(), QStringList{"ALTERAÇÃO DE SERVIÇO PRESTADO: "});

    // A row ticked for the daily rate that has gone to another executor meanwhile keeps its bonus.
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", diaria);
              user.choose(dialog, "cmbExecutante", agent);
              period(dialog, "", hoursAgo(3), hoursAgo(1));
              user.expect({::dialog<TfrmEscolherServicoDiaria>([&](TfrmEscolherServicoDiaria& chooser) {
                  // Both rows are ticked while they still belong to the agent; the update then
                  // gives one of them to the other career before "Ok" is pressed.
                  user.tick(user.grid(chooser), "idRegistro", moved);
                  user.tick(user.grid(chooser), "idRegistro", kept);
                  other->run("update funServicoPrestadoVenda set idCarreiraExecutante = ? "
                             "where idServicoPrestadoVenda = ?",
                             onCallDriver, moved);
                  user.click(chooser, "Ok");
              })});
              user.click(dialog, "Gravar");
          })});
    const Rows written = rows();
    // In order of id: the moved row with its 16 intact, the kept row reduced to 0, service 3 from
    // the race, and the new daily rate.
    ASSERT_EQ(written.size(), 4);
    EXPECT_FALSE(written[0].flag("flComissaoZerada"));
    EXPECT_EQ(written[0].decimal("vlComissaoExecutante"), 16);
    EXPECT_TRUE(written[1].flag("flComissaoZerada"));
    EXPECT_EQ(written[1].decimal("vlComissaoExecutante"), 0);
}

TEST_F(SaleDetail, ALineChangedAtAnotherWorkstationIsNotPutBack)
{
    const int line = db.value(R"(
        insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                             idUsuarioCadastro)
        values (?, 3, 1, ?, 1) returning idServicoPrestadoVenda)",
                              sale.id, agent)
                         .integer();
    open("Detalhamento");
    user.select(user.grid(detail(), "lsvServicos"), "idServicoPrestadoVenda", line);
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              // The line changes after the dialog has read it. Even with nothing edited here,
              // saving must be refused, or the old executor would be written back over the new
              // one.
              otherWorkstation()->run(
                  "update funServicoPrestadoVenda set idCarreiraExecutante = ? where idServicoPrestadoVenda = ?",
                  onCallDriver, line);
              user.expect({error(VersoesLidas::alteradoPorOutro)});
              user.click(dialog, "Gravar");
              EXPECT_TRUE(dialog.isVisible());
              dialog.reject();
          })});
    EXPECT_EQ(rows().first().integer("idCarreiraExecutante"), onCallDriver);
    EXPECT_TRUE(sale.history().isEmpty());
}

TEST_F(SaleDetail, OnlyATransferKeepsAVehicle)
{
    enum : int { ornamentacao = 5 };
    const int transfer = db.value(R"(
        insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                             dsDe, dsPara, qtServicoPrestado, idVeiculo, idUsuarioCadastro)
        values (?, ?, 1, ?, 'A', 'B', 10, ?, 1) returning idServicoPrestadoVenda)",
                                  sale.id, remocao, agent, vehicles[0])
                             .integer();
    open("Detalhamento");
    // A vehicle chosen for a transfer, then another service: the list is disabled, but keeps its choice.
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              // The vehicle has to be chosen before the service changes, while its list is still
              // enabled. What is saved must then depend on the service, not on what the list
              // holds.
              user.choose(dialog, "cmbServico", remocao);
              user.choose(dialog, "cmbVeiculo", vehicles[1]);
              user.choose(dialog, "cmbServico", plantao);
              user.choose(dialog, "cmbExecutante", agent);
              period(dialog, "", hoursAgo(3), hoursAgo(2));
              user.click(dialog, "Gravar");
          })});
    // A transfer corrected to a plain service, with its own vehicle preselected.
    user.select(user.grid(detail(), "lsvServicos"), "idServicoPrestadoVenda", transfer);
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", ornamentacao);
              user.click(dialog, "Gravar");
          })});
    const Rows written = rows();
    ASSERT_EQ(written.size(), 2);
    for (const Record& row : written)
        EXPECT_TRUE(row.isNull("idVeiculo")) << row.integer("idServicoPrestado");
    // The distance goes together with the vehicle: the 10 km of the former transfer is cleared,
    // not carried over to the plain service.
    EXPECT_TRUE(written[0].isNull("qtServicoPrestado"));
    EXPECT_EQ(sale.history().last(),
              QString("ALTERAÇÃO DE SERVIÇO PRESTADO: Serv. Prestado. Veiculo. Translado De. Km. Translado. "));
}

TEST_F(SaleDetail, NotesAreKeptAndTickedOnesRemoved)
{
    open("Detalhamento");
    // The text is copied into the script, because the temporary string passed in is gone by the
    // time the box opens.
    const auto note = [&](const QString& text) {
        return dialog<TfrmSimples>([=, this](TfrmSimples& box) {
            user.type(box, "Digite a sua observação:", text);
            user.click(box, "OK");
        });
    };
    click("Incluir Observação", {note("Avisar a família às 9h.")});
    click("Incluir Observação", {note("")});
    Grid& notes = user.grid(detail(), "lsvObsDetalhamento");
    EXPECT_EQ(notes.rows().texts("dsObsDetalhamentoVenda"), QStringList({"Avisar a família às 9h.", ""}));
    user.tick(notes, "dsObsDetalhamentoVenda", Value(QString("")));
    click("Excluir Observação", {yes("Deseja realmente excluir as observações selecionadas?")});
    EXPECT_EQ(db.query("select dsObsDetalhamentoVenda from funObsDetalhamentoVenda where idVenda = ?", sale.id)
                  .texts("dsObsDetalhamentoVenda"),
              QStringList({"Avisar a família às 9h."}));
    // Unlike services and attachments, notes leave no line in the sale's history, neither when
    // added nor when removed.
    EXPECT_TRUE(sale.history().isEmpty());
}

// Another workstation removes one of the notes that this clerk ticks too: the removal takes the other away, and is no
// error for the one that is gone already.
TEST_F(SaleDetail, ANoteRemovedMeanwhileIsNoError)
{
    open("Detalhamento");
    for (const char* text : {"Avisar a família às 9h.", "Flores brancas."})
        click("Incluir Observação", {dialog<TfrmSimples>([&, this](TfrmSimples& box) {
                  user.type(box, "Digite a sua observação:", text);
                  user.click(box, "OK");
              })});
    Grid& notes = user.grid(detail(), "lsvObsDetalhamento");
    for (const char* text : {"Avisar a família às 9h.", "Flores brancas."})
        user.tick(notes, "dsObsDetalhamentoVenda", Value(QString(text)));
    // Runs after both notes are ticked, so the grid still offers a row that the database no longer
    // has.
    otherWorkstation()->run(
        "delete from funObsDetalhamentoVenda where idVenda = ? and dsObsDetalhamentoVenda = 'Flores brancas.'",
        sale.id);
    click("Excluir Observação", {yes("Deseja realmente excluir as observações selecionadas?")});
    EXPECT_EQ(count("funObsDetalhamentoVenda where idVenda = ?", sale.id), 0);
    // The grid must drop both notes too, including the one that this removal did not find.
    EXPECT_EQ(notes.count(), 0);
}

TEST_F(SaleDetail, ACeremonyIsBookedOnEachCeremonialItemOnce)
{
    // A sale of the demo whose ceremonial line is still to be booked.
    const Record pending = db.first(R"(
        select CV.idVenda, CV.idComponenteVenda, C.nmComponente
        from funComponenteVenda CV
        join vwComponente C on C.idComponente = CV.idComponente
        where C.flCerimonial
          and not exists (select from funCerimonial where idVenda = CV.idVenda)
          and (select count(*) from funComponenteVenda L join vwComponente K using (idComponente)
               where L.idVenda = CV.idVenda and K.flCerimonial) = 1
        order by CV.idVenda limit 1)");
    // The query wants a sale with exactly one ceremonial item and no ceremony yet. With a second
    // item, the later attempt would still have something to book, and the notice that all are
    // booked would not appear.
    ASSERT_TRUE(pending);
    // Has to come before open(): the page and the later checks then work on this sale instead of
    // the fixture's own.
    sale.id = pending.integer("idVenda");
    const int line = pending.integer("idComponenteVenda");
    open("Cerimonial");
    const auto books = dialog<TfrmEditaCerimonial>([&](TfrmEditaCerimonial& editor) {
        user.type(editor, "edtDtCerimonial", today().addDays(2).toString("ddMMyyyy"));
        user.type(editor, "edtHrCerimonia", "1930");
        user.choose(editor, "cmbComponente", 1);
        user.type(editor, "edtDsLocalCerimonial", "Capela da filial");
        user.choose(editor, "cmbReligiao", 2);
        user.type(editor, "edtDsTelefone", "11987654321");
        user.click(editor, "OK");
    });
    click("Incluir Cerimonial", {books});
    const Record booked = db.first("select * from funCerimonial where idVenda = ?", sale.id);
    EXPECT_EQ(booked.integer("idComponenteVenda"), line);
    EXPECT_TRUE(booked.isNull("idSubComponenteVenda"));
    // The typed 1930 becomes 19:30, joined with the separately typed date into one column.
    EXPECT_EQ(booked.dateTime("dtCerimonial"), QDateTime(today().addDays(2), QTime(19, 30)));
    QWidget& page = user.page(form, "Cerimonial");
    Grid& list = user.grid(page, "lsvCerimonial");
    EXPECT_EQ(list.rows().texts("nmComponente"), QStringList({pending.text("nmComponente")}));
    click("Incluir Cerimonial", {info("todos os componentes do tipo \"Cerimonial\" já foram cadastrados aqui.")});
    user.check(page, "Marcar todos");
    EXPECT_EQ(list.checked().size(), 1u);
    user.select(list, "idCerimonial", booked["idCerimonial"]);
    click("Excluir Cerimonial", {yes("Deseja realmente excluir o cerimonial selecionado?")});
    EXPECT_EQ(count("funCerimonial where idVenda = ?", sale.id), 0);
}

TEST_F(SaleDetail, AFileIsAttachedViewedAndRemoved)
{
    // The store is set up before the page is opened, and the attachment is then written to it and
    // read back from it.
    StoreServer store;
    useStore(store.account());
    open("Anexos");
    const QByteArray content = samplePdf();
    const QString path = fileWith("Autorização família.pdf", content);
    click("Incluir Anexo", {file(path)});
    Grid& files = user.grid(user.page(form, "Anexos"), "lsvAnexos");
    ASSERT_EQ(files.count(), 1);
    const Record row = files.rows().first();
    // The stored name has 16 characters in front of the readable part, in which accents are
    // dropped and the space becomes an underscore. The viewer and the history show the name
    // without those 16 characters.
    EXPECT_EQ(row.text("nmArquivo").mid(16), "Autorizacao_familia.pdf");
    EXPECT_EQ(Anexos::Vendas.read(row.text("nmArquivo")), content);
    click("Ver Arquivos", {dialog<TfrmVerArquivosNaNuvem>([&](auto& viewer) {
              EXPECT_EQ(user.grid(viewer).rows().texts("nmArquivo"), QStringList({"Autorizacao_familia.pdf"}));
              viewer.reject();
          })});

    // Nothing is selected yet, so the removal stops with an error and the row is still there for
    // the next step.
    click("Remover Anexo", {error("Selecione o Anexo que deseja excluir!")});
    user.select(files, "idArquivoVenda", row["idArquivoVenda"]);
    click("Remover Anexo", {yes("Deseja realmente excluir este anexo?")});
    EXPECT_EQ(files.count(), 0);
    // The removal must reach the stored file as well as the row, so reading it by its old name now
    // throws.
    EXPECT_THROW(Anexos::Vendas.read(row.text("nmArquivo")), Error);
    EXPECT_EQ(sale.history(), QStringList({"INCLUSÃO DOCUMENTO - ARQUIVOS DIVERSOS : Autorizacao_familia.pdf",
                                           "EXCLUSÃO DOCUMENTO - ARQUIVOS DIVERSOS : Autorizacao_familia.pdf"}));
    {
        // The block limits how long the store refuses. Within it the upload fails, and the count
        // afterwards shows that no row was left pointing to a file that was never stored.
        const RefusingStore refusing;
        click("Incluir Anexo", {file(path), error("ERRO: Erro ao anexar arquivo.")});
    }
    EXPECT_EQ(count("funArquivoVenda where idVenda = ?", sale.id), 0);
}
