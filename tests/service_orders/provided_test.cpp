/*
 * Tests the services provided on an order, from the plain calculations of distance and bonus to
 * the dialogs that write funServicoPrestadoOS. The fixture stands a local web server in for the
 * route service and picks careers and vehicles from the database. Most dialog tests open the
 * order's page, register the expected windows and messages, click, and then compare the stored
 * rows and the order's history. Handlers run inside the click that opens their dialog, so a change
 * made there by another workstation falls between the reading and the saving of a row.
 */
#include "StoredOrder.h"
#include "core/forms/versoes.h"
#include "service_orders/provided/comissao.h"
#include "service_orders/provided/rota.h"
#include "service_orders/provided/ufrmEscolherServicoDiaria.h"
#include "service_orders/provided/ufrmEscolherServicoPrestado.h"
#include "support/outside.h"

namespace {

using Dialog = TfrmEscolherServicoPrestado;

// Keys of funServicoPrestado, used both to choose in cmbServico and as SQL parameters. The tests
// also use services 3, 4, 8 and 25 by plain number.
enum : int { remocao = 1, traslado = 2, plantao = 6, diaria = 7 };

// Builds a successful route answer. The numeric distance stays at 1 whatever the text says, so a
// test that gets 120 km proves that the text was read. The three arguments go to one arg call,
// which fills the numbered places in a single pass, so a percent sign inside an address is not
// replaced again.
QString routeAnswer(const QString& km, const QString& from = "Rua A, 1 - Centro, Cidade - SP, Brasil",
                    const QString& to = "Rua B, 2 - Centro, Cidade - SP, Brasil")
{
    return QString(R"({"destination_addresses":["%2"],"origin_addresses":["%1"],
                       "rows":[{"elements":[{"distance":{"text":"%3","value":1},"status":"OK"}]}],"status":"OK"})")
        .arg(from, to, km);
}

class ServicesProvided : public StoredOrder {
protected:
    // The routes member is already constructed when this body runs, so its address can be put in
    // the settings. The answer set here serves each route request until a test replaces it, which
    // is why legs come out at 120 km one way.
    ServicesProvided()
    {
        useWebServer(routes, "Rotas", "Endereco");
        Geral.Ini.WriteString("Rotas", "Chave", "chave-secreta");
        routes.answer("/maps/api/distancematrix/json", {.body = routeAnswer("120 km").toUtf8()});
    }

    // The condition becomes part of the SQL text instead of a bound value, so pass nothing but
    // literals written in the test. Taking the lowest key makes the choice repeatable.
    static int career(const char* condition)
    {
        return db.value("select min(idCarreira) from dbFolha.vwCarreiraAtiva where ?", Sql(condition)).integer();
    }
    /// At the minute, some hours back from the server's now.
    static QDateTime hoursAgo(int hours)
    {
        // Seconds are cut because the dialog's time fields are typed as HHmm; a time with seconds
        // would not come back equal.
        return db.value("select date_trunc('minute', getdate()) - make_interval(hours => ?)", hours).dateTime();
    }
    // The suffix picks the vehicle: empty for the first, "2" for the second. Dates are typed
    // without separators, so 27 December 2026 at ten goes in as 27122026 and 1000.
    void period(Dialog& dialog, const QString& suffix, const QDateTime& start, const QDateTime& end)
    {
        user.type(dialog, "EdtDtInicioVeiculo" + suffix, start.toString("ddMMyyyy"));
        user.type(dialog, "EdtHrInicioVeiculo" + suffix, start.toString("HHmm"));
        user.type(dialog, "EdtDtFimVeiculo" + suffix, end.toString("ddMMyyyy"));
        user.type(dialog, "EdtHrFimVeiculo" + suffix, end.toString("HHmm"));
    }
    /// A transfer's leg one way, with its route asked of the peer.
    void leg(Dialog& dialog, const QString& suffix, int vehicle, const QDateTime& start, const QDateTime& end)
    {
        user.choose(dialog, "cmbExecutante" + suffix, agent);
        user.type(dialog, "edtTrasladoDe" + suffix, "Rua A, 1");
        user.type(dialog, "edtTrasladoPara" + suffix, "Rua B, 2");
        user.choose(dialog, "cmbVeiculo" + suffix, vehicle);
        period(dialog, suffix, start, end);
    }
    // Queries the database at each call, so a result kept from before a save does not change.
    // Ordering by key puts rows in the order they were written, which the tests rely on when they
    // index them.
    Rows rows() const
    {
        return db.query("select * from funServicoPrestadoOS where idOS = ? order by idServicoPrestadoOS", idOS);
    }

    WebServer routes{WebServer::tls};
    // These three careers cover the three kinds of pay that the bonus tells apart: agent is
    // Mensalista, onCallDriver SobreAviso and thirdDriver ComTercoSalarioBase.
    // TheCareerDecidesTheBonusOfEachLeg confirms this with LeTipoDeCarreira.
    const int agent = career("idCargo = 3 and not flPorHora");
    const int onCallDriver = career("idCargo = 4 and flPorHora and not flTercoSalarioBase");
    const int thirdDriver = career("flPorHora and flTercoSalarioBase");
    const QList<int> vehicles = vehiclesOfTheirOwn(2);
};

TEST(RouteDistance, IsReadInWholeKilometresRoundedUp)
{
    // The comma is the decimal sign and the dot groups thousands. Rounding comes before doubling:
    // 12,3 km becomes 13 and then 26, whereas doubling first would give 24,6 and so 25. Metres are
    // turned into kilometres first, so even 1 m counts as a whole one.
    const struct {
        const char* text;
        int oneWay, withReturn;
    } cases[] = {{"12,3 km", 13, 26}, {"7 km", 7, 14}, {"7,01 km", 8, 16},
                 {"850 m", 1, 2},     {"1 m", 1, 2},   {"1.234 km", 1234, 2468}};
    for (const auto& c : cases) {
        EXPECT_EQ(kmDaDistancia(c.text, false), c.oneWay) << c.text;
        EXPECT_EQ(kmDaDistancia(c.text, true), c.withReturn) << c.text;
    }
    // Empty text, text without a number, a second comma and a negative distance must throw rather
    // than yield a number that would go on to decide a bonus.
    for (const char* nonsense : {"", "perto", "1,2,3 km", "-5 km"})
        EXPECT_THROW(kmDaDistancia(nonsense, false), Error) << nonsense;
}

TEST_F(ServicesProvided, AskTheRouteOnceEachValueEncodedOnItsOwn)
{
    // The ampersand, hash and equals sign would each break the query string if they went out raw,
    // which is why these addresses contain them.
    const Rota rota = ConsultaRota("Rua A & B, 1#2", "Praça = C", false);
    EXPECT_EQ(rota.km, 120);
    EXPECT_EQ(rota.origem, "Rua A, 1 - Centro, Cidade - SP, Brasil");
    const auto sent = routes.requests();
    // Stops the test here if the count is wrong, since the checks below index the first request.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, "{}");
    // The country is appended to each address before encoding, so its comma also arrives as %2C.
    // Letters outside ASCII are encoded from UTF-8: ç becomes %C3%A7.
    EXPECT_EQ(sent[0].target, "/maps/api/distancematrix/json?origins=Rua%20A%20%26%20B%2C%201%232%2CBrasil"
                              "&destinations=Pra%C3%A7a%20%3D%20C%2CBrasil&mode=CAR&language=pt-BR&sensor=false"
                              "&key=chave-secreta");
    // The key travels in the target, so the bearer token stays empty and no idempotency key is
    // sent.
    EXPECT_EQ(sent[0].header("X-Idempotency-Key"), "");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer ");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
}

TEST_F(ServicesProvided, APeerThatFailsLeavesTheKilometresAndKeepsTheKeyOut)
{
    // Set before the loop because one of the answers hangs, and the call has to give up by itself
    // for the loop to go on.
    Geral.Ini.WriteString("Rede", "TempoLimite", "1");
    // Four different ways to fail: a refusing status, a good status with a body that is not JSON,
    // no finished answer, and well-formed JSON whose distance cannot be read. They must end in the
    // same kind of message.
    const QList<WebServer::Answer> failures = {{.status = 403, .body = "{}"},
                                               {.body = "<html>"},
                                               {.fault = WebServer::hang},
                                               {.body = routeAnswer("1,2,3 km").toUtf8()}};
    for (const auto& failure : failures) {
        routes.answer("/maps/api/distancematrix/json", failure);
        QLineEdit from("Rua A"), to("Rua B");
        TIntegerEdt km("Km", {});
        // A starting value that differs from both 0 and 120, so a field that was cleared or
        // overwritten on failure shows up.
        km.setValor(9);
        QCheckBox back;
        try {
            MontaDadosOrigemDestinoGoogle(&from, &to, &km, &back);
            ADD_FAILURE() << "no refusal";
        } catch (const Refusal& refusal) {
            EXPECT_TRUE(messageOf(refusal).startsWith("Erro ao realizar a consulta de lugares: "))
                << messageOf(refusal);
            // The key is part of the request's target, so an error text that quoted the target
            // would show it to the user.
            EXPECT_FALSE(messageOf(refusal).contains("chave-secreta"));
        }
        EXPECT_EQ(km.Valor(), 9);
        EXPECT_EQ(from.text(), "Rua A");
    }
    // Nothing is asked while an end is missing, or both are the same.
    const auto asked = routes.requests().size();
    // The ends differ only by the spaces around the second, so they count as the same once
    // trimmed. The number of requests is taken beforehand because the loop above has already made
    // some.
    QLineEdit from("Rua A"), to(" Rua A ");
    TIntegerEdt km("Km", {});
    QCheckBox back;
    MontaDadosOrigemDestinoGoogle(&from, &to, &km, &back);
    to.clear();
    MontaDadosOrigemDestinoGoogle(&from, &to, &km, &back);
    EXPECT_EQ(routes.requests().size(), asked);
}

TEST_F(ServicesProvided, TheCareerDecidesTheBonusOfEachLeg)
{
    // Reads the service again at each call, so the amounts written by the update below are the
    // ones used.
    const auto servico = [](int key) {
        return db.first("select * from funServicoPrestado where idServicoPrestado = ?", key);
    };
    // Fixes the amounts so that the expected bonuses do not depend on the stored tariff. An
    // on-call career takes the SobreAviso columns, the others the plain ones.
    db.run("update funServicoPrestado set vlComissaoExecutante = 20, vlComissaoAjudante = 12, "
           "vlComissaoSobreAvisoExecutante = 30, vlComissaoSobreAvisoAjudante = 18 where idServicoPrestado in (?, ?)",
           remocao, plantao);
    // Sunday at ten: the hour's bonus is 30, or 45 on call.
    const QDateTime sunday(QDate(2026, 12, 27), QTime(10, 0));
    // On a plantao the hour decides the executor's bonus, 30 and not the column's 20, while the
    // helper still gets the column's 12 or 18. On a transfer the on-call helper gets 27 beside the
    // executor's 30, the same nine tenths as 81 beside 90 in the two-vehicle test.
    // ComTercoSalarioBase earns nothing on a removal but the full 80 on a daily rate.
    const struct {
        int service, executor, helper;
        Decimal executorBonus, helperBonus;
    } cases[] = {
        {remocao, TipoDeCarreira::Mensalista, TipoDeCarreira::Mensalista, 20, 12},
        {remocao, TipoDeCarreira::SobreAviso, TipoDeCarreira::SobreAviso, 30, 18},
        {remocao, TipoDeCarreira::ComTercoSalarioBase, TipoDeCarreira::ComTercoSalarioBase, 0, 0},
        // 15 km looks up 7.5 in the bands: the first, of 30, and 45 on call.
        {traslado, TipoDeCarreira::Mensalista, TipoDeCarreira::SobreAviso, 30, 27},
        {plantao, TipoDeCarreira::Mensalista, TipoDeCarreira::Mensalista, 30, 12},
        {plantao, TipoDeCarreira::SobreAviso, TipoDeCarreira::SobreAviso, 45, 18},
        {diaria, TipoDeCarreira::ComTercoSalarioBase, TipoDeCarreira::ComTercoSalarioBase, 80, 80},
    };
    for (const auto& c : cases) {
        const ComissoesDaPerna bonus = ComissaoDaPerna(servico(c.service), {.tipoExecutante = c.executor,
                                                                            .tipoAjudante = c.helper,
                                                                            .km = 15,
                                                                            .inicio = sunday,
                                                                            .fim = sunday.addSecs(3600)});
        EXPECT_EQ(bonus.executante, c.executorBonus) << c.service << " " << c.executor;
        EXPECT_EQ(bonus.ajudante, c.helperBonus) << c.service << " " << c.helper;
    }
    // A leg without an executor's career gives the executor 0, even though the service has an
    // amount and a helper is present.
    EXPECT_EQ(ComissaoDaPerna(servico(remocao), {.tipoAjudante = TipoDeCarreira::Mensalista}).executante, 0);
    // Half of 7000 km is 3500. The call must throw here rather than return a bonus of zero that
    // would be stored unnoticed.
    EXPECT_THROW(ComissaoDaPerna(servico(traslado), {.tipoExecutante = -1, .km = 7000}), Error);
    EXPECT_EQ(LeTipoDeCarreira(agent), TipoDeCarreira::Mensalista);
    EXPECT_EQ(LeTipoDeCarreira(onCallDriver), TipoDeCarreira::SobreAviso);
    EXPECT_EQ(LeTipoDeCarreira(thirdDriver), TipoDeCarreira::ComTercoSalarioBase);
    EXPECT_THROW(LeTipoDeCarreira(-5), Error);
}

TEST_F(ServicesProvided, ATransferWithTwoVehiclesAndThenADailyRateInPlaceOfItsBonus)
{
    open("Detalhamento");
    const QDateTime start = hoursAgo(6), end = hoursAgo(4);
    // The handler runs later, inside the click, when this lambda's parameter no longer exists;
    // overlapping is therefore captured by value.
    const auto transfer = [&](bool overlapping) {
        return dialog<Dialog>([&, overlapping](Dialog& dialog) {
            user.choose(dialog, "cmbServico", traslado);
            user.choose(dialog, "cmbExecutante", agent);
            user.choose(dialog, "cmbAjudante", onCallDriver);
            // Ticked before the addresses are typed, so the route's 120 km already arrives doubled
            // as 240.
            user.check(dialog, "chkIdaVinda");
            user.type(dialog, "edtTrasladoDe", "Rua A, 1");
            user.type(dialog, "edtTrasladoPara", "Rua B, 2");
            EXPECT_EQ(user.read(dialog, "edtKmTraslado"), "240");
            user.choose(dialog, "cmbVeiculo", vehicles[0]);
            period(dialog, "", start, end);
            user.check(dialog, "chkSegundoVeiculo");
            user.choose(dialog, "cmbExecutante2", agent);
            user.type(dialog, "edtTrasladoDe2", "Rua B, 2");
            user.type(dialog, "edtTrasladoPara2", "Rua A, 1");
            user.choose(dialog, "cmbVeiculo2", vehicles[1]);
            // One minute is the smallest step the time fields can express. The first try starts
            // the second vehicle a minute before the first one ends and is refused; the second try
            // starts it a minute after.
            period(dialog, "2", overlapping ? end.addSecs(-60) : end.addSecs(60), end.addSecs(7200));
            if (overlapping) {
                user.expect({error("A Data Inicio do segundo Veiculo Não pode ser Menor que a data/hora fim do "
                                   "primeiro veiculo!")});
                user.click(dialog, "Gravar");
                // Only the second period is typed again, so the save that follows also proves that
                // the refusal kept the rest of the dialog.
                period(dialog, "2", end.addSecs(60), end.addSecs(7200));
            }
            user.click(dialog, "Gravar");
        });
    };
    click("Incluir Serviço", {transfer(true)});

    // A single save writes one row for each vehicle, the first vehicle's row first.
    const Rows written = rows();
    ASSERT_EQ(written.size(), 2);
    // Half of 240 km is in the band from 101 to 250: 90, and 81 on call for the helper.
    EXPECT_EQ(written[0].integer("qtServicoPrestado"), 240);
    // What is stored is the address as the route service returned it, in capitals, and not the
    // shorter text that was typed.
    EXPECT_EQ(written[0].text("dsDe"), "RUA A, 1 - CENTRO, CIDADE - SP, BRASIL");
    EXPECT_EQ(written[0].decimal("vlComissaoExecutante"), 90);
    EXPECT_EQ(written[0].decimal("vlComissaoAjudante"), 81);
    // The second vehicle went one way: half of 120 km is in the band from 51 to 100.
    EXPECT_EQ(written[1].integer("idVeiculo"), vehicles[1]);
    EXPECT_EQ(written[1].decimal("vlComissaoExecutante"), 50);
    // No helper was chosen for the second vehicle, so the bonus is null and not 0.
    EXPECT_TRUE(written[1].isNull("vlComissaoAjudante"));
    // The test chooses no branch for either vehicle, and the row then gets the user's own.
    EXPECT_EQ(written[1].integer("idFilialPrestadora"), Geral.idFilialUsuario);
    EXPECT_EQ(history(), QStringList({"INCLUSÃO DE SERVIÇO PRESTADO: Traslado Intermunicipal",
                                      "INCLUSÃO DE SERVIÇO PRESTADO - 2º VEICULO: Traslado Intermunicipal"}));
    // The screen adds up both vehicles: 240 km there and back plus 120 km one way.
    EXPECT_EQ(user.read(*page, "txtTransladoKgTotal1"), "360");

    // The daily rate's executor is one who already works on the order, and his ticked rows lose their bonus.
    const auto daily = dialog<Dialog>([&](Dialog& dialog) {
        user.choose(dialog, "cmbServico", diaria);
        user.choose(dialog, "cmbExecutante", agent);
        period(dialog, "", end, hoursAgo(1));
        // The leading colons are needed because the handler's parameter, also called dialog, hides
        // the function of that name. The chooser opens during the click on Gravar, so it is
        // announced before it.
        user.expect({::dialog<TfrmEscolherServicoDiaria>([&](TfrmEscolherServicoDiaria& chooser) {
            user.tick(user.grid(chooser), "idRegistro", written[0]["idServicoPrestadoOS"]);
            user.click(chooser, "Ok");
        })});
        user.click(dialog, "Gravar");
    });
    click("Incluir Serviço", {daily});
    const Rows after = rows();
    ASSERT_EQ(after.size(), 3);
    // The ticked row is flagged and its 90 becomes 0, the unticked row of the same executor keeps
    // its 50, and the new daily rate earns 80.
    EXPECT_TRUE(after[0].flag("flComissaoZerada"));
    EXPECT_EQ(after[0].decimal("vlComissaoExecutante"), 0);
    EXPECT_EQ(after[1].decimal("vlComissaoExecutante"), 50);
    EXPECT_EQ(after[2].decimal("vlComissaoExecutante"), 80);

    // Altered, the substituted row keeps its bonus away, and the history names what changed.
    routes.answer("/maps/api/distancematrix/json", {.body = routeAnswer("120 km", "Rua C, 3").toUtf8()});
    user.select(user.grid(*page, "lvlTraslado"), "idServicoPrestadoOS", after[0]["idServicoPrestadoOS"]);
    const auto alter = dialog<Dialog>([&](Dialog& dialog) {
        // The origin opens empty although dsDe is stored, so it has to be typed again to take part
        // in the change.
        EXPECT_EQ(user.read(dialog, "edtTrasladoDe"), "");
        user.check(dialog, "chkIdaVinda");
        user.type(dialog, "edtTrasladoDe", "Rua C, 3");
        user.click(dialog, "Gravar");
    });
    click("Alterar Serviço", {alter});
    // The service is still a transfer with a route, which would earn a bonus again if the save
    // recalculated it without regard to flComissaoZerada.
    EXPECT_EQ(rows()[0].decimal("vlComissaoExecutante"), 0);
    EXPECT_EQ(rows()[0].text("dsDe"), "RUA C, 3");
    // The route is told apart as typed: the peer's destination is the stored one but for its letter case.
    EXPECT_EQ(history().last(), QString("ALTERAÇÃO DE SERVIÇO PRESTADO: Translado De. Translado Para. "));
}

TEST_F(ServicesProvided, TheSecondVehicleMayComeFromABranchOfItsOwn)
{
    // The branch must provide services, be active and differ from the user's own; with the same
    // branch the test could not tell a chosen value from the default.
    const int other = db.value("select min(idFilial) from tbgFilial where flFilialPrestadoraServico and "
                               "not flDesativada and idFilial <> ?",
                               Geral.idFilialUsuario)
                          .integer();
    open("Detalhamento");
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", traslado);
              // No branch is chosen for the first vehicle, so its row is expected to take the
              // user's.
              leg(dialog, "", vehicles[0], hoursAgo(6), hoursAgo(5));
              user.check(dialog, "chkSegundoVeiculo");
              user.choose(dialog, "cmbPrestadora2", other);
              leg(dialog, "2", vehicles[1], hoursAgo(4), hoursAgo(3));
              user.click(dialog, "Gravar");
          })});
    EXPECT_EQ(rows().integers("idFilialPrestadora"), QList<int>({Geral.idFilialUsuario, other}));
}

TEST_F(ServicesProvided, OnlyATransferKeepsAVehicle)
{
    open("Detalhamento");
    // A vehicle chosen for a transfer, then another service: the list is disabled, but keeps its choice.
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", remocao);
              user.choose(dialog, "cmbVeiculo", vehicles[0]);
              user.choose(dialog, "cmbServico", plantao);
              user.choose(dialog, "cmbExecutante", agent);
              period(dialog, "", hoursAgo(3), hoursAgo(2));
              user.click(dialog, "Gravar");
          })});
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows().first().isNull("idVeiculo"));
    // The period of an hourly service is kept in these same vehicle columns, so dropping the
    // vehicle must not drop the times with it.
    EXPECT_FALSE(rows().first().isNull("dtHrInicioVeiculo"));
}

TEST_F(ServicesProvided, ARowOfTheServiceTypedByNameKeepsItsCrewWhenChanged)
{
    // With this flag the dialog takes the executor of service 25 as text and disables the list of
    // careers.
    db.run("update funServicoPrestado set flExecutante = true where idServicoPrestado = 25");
    // Inserted directly because the dialog keeps both career lists disabled for this service, so
    // such a row could not be entered through it.
    db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                               idCarreiraAjudante, vlComissaoAjudante, idUsuarioCadastro)
              values (?, 25, 1, ?, ?, 0, 1))",
           idOS, agent, onCallDriver);
    open("Detalhamento");
    user.select(user.grid(*page, "lvlTraslado"), "idServicoPrestado", 25);
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              EXPECT_FALSE(user.canUse(dialog, "cmbExecutante"));
              EXPECT_TRUE(user.canUse(dialog, "edtExecutante"));
              EXPECT_FALSE(user.canUse(dialog, "cmbAjudante"));
              user.click(dialog, "Gravar");
          })});
    const Record row = rows().first();
    // The careers sit behind disabled lists. A save that took their empty choice as the new value
    // would wipe both keys without the user having touched them.
    EXPECT_EQ(row.integer("idCarreiraExecutante"), agent);
    EXPECT_EQ(row.integer("idCarreiraAjudante"), onCallDriver);
    // The name was left blank, and it must stay null instead of becoming an empty text.
    EXPECT_TRUE(row.isNull("nmExecutante"));
    // Nothing changed, so the entry ends after the colon, where the names of changed fields would
    // follow.
    EXPECT_EQ(history().last(), QString("ALTERAÇÃO DE SERVIÇO PRESTADO: "));
}

TEST_F(ServicesProvided, AFailedWriteKeepsTheDialogOpenWithWhatWasTyped)
{
    open("Detalhamento");
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", traslado);
              leg(dialog, "", vehicles[0], hoursAgo(6), hoursAgo(5));
              // The failure strikes one write: the first Gravar reports the error and the second
              // one goes through with the same contents.
              failStatementWith("SPIfunServicoPrestadoOS");
              user.expect({error("ACONTECEU UM ERRO")});
              user.click(dialog, "Gravar");
              // A closed dialog would make the remaining steps meaningless, so the handler stops
              // here.
              ASSERT_TRUE(dialog.isVisible());
              EXPECT_EQ(user.read(dialog, "edtTrasladoPara"), "Rua B, 2 - Centro, Cidade - SP, Brasil");
              EXPECT_EQ(user.read(dialog, "edtKmTraslado"), "120");
              user.click(dialog, "Gravar");
          })});
    // One row and one history entry after two attempts show that the failed one left nothing
    // behind.
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(history(), QStringList{"INCLUSÃO DE SERVIÇO PRESTADO: Traslado Intermunicipal"});
}

TEST_F(ServicesProvided, TheWriteDecidesAgainOnTheOrderAsItStands)
{
    const auto other = otherWorkstation();
    // Each statement takes the order's key as its one parameter and makes a service that could be
    // chosen when the dialog opened unacceptable by the time it is saved: a duplicate, a changed
    // status, and a component of 9000 with no instalments entered.
    const struct {
        int service;
        const char* meanwhile;
        Answer answer;
    } cases[] = {
        {3,
         "insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro) "
         "values (?, 3, 1, 1)",
         error("Serviço Prestado Já Existente Na OS!")},
        {3, "update funOS set idStatusOS = 2 where idOS = ?",
         error("Serviço Não Liberado Pra Inclusão quando a OS estiver definida como 'EXECUTADA' ou 'CONCLUÍDA'.")},
        {4,
         "insert into funComponenteOs (idOS, idComponente, vlComponente) select ?, min(idComponente), 9000 "
         "from funComponente",
         error("Existe Pendências de Lançamento de Parcelas pra OS!")},
    };
    for (const auto& c : cases) {
        // Each case gets an order of its own, so the change made for one cannot cause the refusal
        // expected in the next. The form and page members are moved to that order's screen before
        // click is used.
        const int order = newOrder();
        form = &AbreOS(order);
        user.page(*form, "Dados");
        page = &user.page(*form, "Detalhamento");
        click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
                  user.choose(dialog, "cmbServico", c.service);
                  // Service 3 asks for a branch and an executor, while service 4 is filled in like
                  // a transfer, with route, vehicle and period.
                  if (c.service == 3) {
                      user.choose(dialog, "cmbPrestadora", 1);
                      user.choose(dialog, "cmbExecutante", agent);
                  } else {
                      leg(dialog, "", vehicles[0], hoursAgo(6), hoursAgo(5));
                  }
                  // Runs after the fields are filled and just before Gravar, so the refusal can
                  // come only from a check made at the save.
                  other->run(c.meanwhile, order);
                  user.expect({c.answer});
                  user.click(dialog, "Gravar");
                  EXPECT_TRUE(dialog.isVisible()) << c.meanwhile;
                  dialog.reject();
              })});
        EXPECT_EQ(count("funHistoricoOS where idOS = ?", order), 0) << c.meanwhile;
    }

    // A row ticked for the daily rate that has gone to another executor keeps its bonus.
    const int ticked = db.value(R"(
        insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                          vlComissaoExecutante, idUsuarioCadastro)
        values (?, 8, 1, ?, 16, 1) returning idServicoPrestadoOS)",
                                idOS, agent)
                           .integer();
    open("Detalhamento");
    click("Incluir Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              user.choose(dialog, "cmbServico", diaria);
              user.choose(dialog, "cmbExecutante", agent);
              period(dialog, "", hoursAgo(3), hoursAgo(1));
              user.expect({::dialog<TfrmEscolherServicoDiaria>([&](TfrmEscolherServicoDiaria& chooser) {
                  user.tick(user.grid(chooser), "idRegistro", ticked);
                  // The executor changes after the row was ticked and before Ok, so the list on
                  // screen still shows it as the agent's.
                  other->run("update funServicoPrestadoOS set idCarreiraExecutante = ? where idServicoPrestadoOS = ?",
                             onCallDriver, ticked);
                  user.click(chooser, "Ok");
              })});
              user.click(dialog, "Gravar");
          })});
    EXPECT_FALSE(rows().first().flag("flComissaoZerada"));
    EXPECT_EQ(rows().first().decimal("vlComissaoExecutante"), 16);
    // The daily rate itself is still written. Only the substitution of the row that changed hands
    // is left out.
    EXPECT_EQ(rows().size(), 2);

    // Concluded meanwhile, the order keeps its services as they are.
    user.select(user.grid(*page, "lvlTraslado"), "idServicoPrestadoOS", ticked);
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              other->run("update funOS set idStatusOS = 3 where idOS = ?", idOS);
              user.expect({info("Não é possível Alterar Serviço Prestado quando a OS estiver definida como "
                                "'CONCLUÍDA'.")});
              user.click(dialog, "Gravar");
              EXPECT_TRUE(dialog.isVisible());
              dialog.reject();
          })});
    // The one entry is the inclusion of the daily rate; the ticked row was inserted by SQL, and
    // the refused alteration adds none.
    EXPECT_EQ(history().size(), 1);
}

// Two workstations correct one line of the crew: the second's dialog does not put back the executor that the first
// changed, and says so.
TEST_F(ServicesProvided, ALineChangedAtAnotherWorkstationIsNotPutBack)
{
    const int line = db.value(R"(
        insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                          idUsuarioCadastro)
        values (?, 3, 1, ?, 1) returning idServicoPrestadoOS)",
                              idOS, agent)
                         .integer();
    open("Detalhamento");
    user.select(user.grid(*page, "lvlTraslado"), "idServicoPrestadoOS", line);
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) {
              // The update falls between the dialog's reading of the row and its save. The user
              // typed nothing, so the refusal comes from the stored row having changed and not
              // from a conflict between two typed values.
              otherWorkstation()->run(
                  "update funServicoPrestadoOS set idCarreiraExecutante = ? where idServicoPrestadoOS = ?",
                  onCallDriver, line);
              user.expect({error(VersoesLidas::alteradoPorOutro)});
              user.click(dialog, "Gravar");
              EXPECT_TRUE(dialog.isVisible());
              dialog.reject();
          })});
    // The refused save must leave both the row and the history as the other workstation left them.
    EXPECT_EQ(rows().first().integer("idCarreiraExecutante"), onCallDriver);
    EXPECT_TRUE(history().isEmpty());

    // Opened after the change, the dialog shows the line as it is stored, and its save keeps the other's executor.
    click("Alterar Serviço", {dialog<Dialog>([&](Dialog& dialog) { user.click(dialog, "Gravar"); })});
    EXPECT_EQ(rows().first().integer("idCarreiraExecutante"), onCallDriver);
    // The dialog was opened on the row as changed, so its save finds no difference and the entry
    // names no field.
    EXPECT_EQ(history(), QStringList{"ALTERAÇÃO DE SERVIÇO PRESTADO: "});
}

TEST_F(ServicesProvided, TheOutsourcedReceiptSumsEachHourlyServiceInWords)
{
    open("Detalhamento");
    // The start is copied into the handler because the reference would be gone by the time the
    // dialog opens. Each vigil lasts one hour.
    const auto vigil = [&](const QDateTime& start) {
        return dialog<Dialog>([&, start](Dialog& dialog) {
            user.choose(dialog, "cmbServico", plantao);
            user.choose(dialog, "cmbExecutante", agent);
            period(dialog, "", start, start.addSecs(3600));
            user.click(dialog, "Gravar");
        });
    };
    // Asked for before a service exists, the receipt is refused instead of being printed empty.
    user.expect({error("OS Não Possui Serviço Terceirizado Para Gerar o Recibo")});
    user.menu(*form, "Recibo Serviço Prestado Terceirizado");
    // The two vigils, from 30 to 29 and from 5 to 4 hours ago, do not overlap.
    click("Incluir Serviço", {vigil(hoursAgo(30))});
    click("Incluir Serviço", {vigil(hoursAgo(5))});
    // The bonus depends on the hour at which the test runs, so the total is taken from the stored
    // rows instead of being a fixed number.
    const Decimal total = rows().sum("vlComissaoExecutante");
    // Guards the checks below: with a total of 0 they would say nothing about the sum.
    ASSERT_GT(total, 0);
    QString text;
    user.expect({preview("ReciboServicoTerceirizado.fr3", text)});
    user.menu(*form, "Recibo Serviço Prestado Terceirizado");
    EXPECT_TRUE(text.contains("R$ " + formatMoney(total))) << text.toStdString();
    // The words come from the database's own function applied to the same total, so no spelled-out
    // amount is repeated here.
    EXPECT_TRUE(text.contains(db.value("select NExtenso(?)", total).text())) << text.toStdString();
    // Two vigils give one receipt with their sum, not one receipt each.
    EXPECT_EQ(text.count("RECIBO"), 1);
}

TEST_F(ServicesProvided, TheDialogChecksInTheOrderOfTheCounter)
{
    // Gives the duplicate check a row of service 3 to find.
    db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                               idUsuarioCadastro) values (?, 3, 1, ?, 1))",
           idOS, agent);
    // Read once, so the limits of the cases below are measured from a single moment.
    const QDateTime now = db.value("select date_trunc('minute', getdate())").dateTime();
    using Steps = std::function<void(Dialog&)>;
    // Carries out the steps, clicks Gravar and requires the dialog to stay open after the answer.
    // Steps and answer are copied because the handler runs after this lambda has returned.
    const auto refused = [&](Steps steps, Answer answer) {
        return dialog<Dialog>([=, this](Dialog& dialog) {
            steps(dialog);
            user.expect({answer});
            user.click(dialog, "Gravar");
            EXPECT_TRUE(dialog.isVisible()) << answer.description.toStdString();
            dialog.reject();
        });
    };
    // Both ends are the same, so no route is asked and the 5 km typed by hand stand. The period
    // starts an hour before now, and only its end varies between the cases.
    const auto removal = [&](const QDateTime& end) {
        return [=, this](Dialog& dialog) {
            user.choose(dialog, "cmbServico", remocao);
            user.choose(dialog, "cmbExecutante", agent);
            user.type(dialog, "edtTrasladoDe", "A");
            user.type(dialog, "edtTrasladoPara", "A");
            user.type(dialog, "edtKmTraslado", "5");
            user.choose(dialog, "cmbVeiculo", vehicles[0]);
            period(dialog, "", now.addSecs(-3600), end);
        };
    };
    open("Detalhamento");
    // The cases fill in a little more each time, so each refusal shows which check comes next: the
    // service, the branch, the duplicate, the executor, and then the dates.
    click("Incluir Serviço", {refused([](Dialog&) {}, error("Informa o Serviço Prestado!"))});
    click("Incluir Serviço", {refused([&](Dialog& dialog) { user.choose(dialog, "cmbServico", 3); },
                                      error("Informa a Filial Prestadora do Serviço!"))});
    click("Incluir Serviço", {refused(
                                 [&](Dialog& dialog) {
                                     user.choose(dialog, "cmbServico", 3);
                                     user.choose(dialog, "cmbPrestadora", 1);
                                 },
                                 error("Serviço Prestado Já Existente Na OS!"))});
    click("Incluir Serviço", {refused([&](Dialog& dialog) { user.choose(dialog, "cmbServico", remocao); },
                                      error("Informa o Executante do Serviço!"))});
    // 73 hours is one beyond the three days allowed. In the next case the end lies two hours back,
    // an hour before the start.
    click("Incluir Serviço",
          {refused(removal(now.addSecs(73 * 3600)), error("A Data Final Não pode Ser Menor que 3 dias futuros!"))});
    click("Incluir Serviço",
          {refused(removal(now.addSecs(-7200)), error("A Data Final Não pode Ser Menor que a data Inicial!"))});

    // The vehicle is out on another order at that time: the user is asked, and may go on.
    db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idVeiculo,
                                               dtHrInicioVeiculo, dtHrFimVeiculo, idUsuarioCadastro)
              select min(idOS), 1, 1, ?, ?, ?, 1 from funOS where idOS <> ?)",
           vehicles[0], now, now.addSecs(3600), idOS);
    // Exactly 72 hours passes the date check, so the question about the vehicle is reached.
    // Answering no keeps the dialog open and writes nothing.
    click("Incluir Serviço", {refused(removal(now.addSecs(72 * 3600)),
                                      no("Esse veículo já está associado a outra O.S. Deseja continuar?"))});
    const auto goesOn = dialog<Dialog>([&](Dialog& dialog) {
        removal(now.addSecs(72 * 3600))(dialog);
        user.expect({yes("Esse veículo já está associado a outra O.S. Deseja continuar?")});
        user.click(dialog, "Gravar");
    });
    click("Incluir Serviço", {goesOn});
    // The row of service 3 inserted at the start and the removal just saved; the refused attempts
    // added none.
    EXPECT_EQ(count("funServicoPrestadoOS where idOS = ?", idOS), 2);

    // A concluded order offers only the services freed for it, but still lets a row go.
    change("idStatusOS = 3");
    open("Detalhamento");
    click("Incluir Serviço",
          {refused(removal(now), error("Serviço Não Liberado Pra Inclusão quando a OS estiver definida como "
                                       "'EXECUTADA' ou 'CONCLUÍDA'."))});
    user.select(user.grid(*page, "lvlTraslado"), "idServicoPrestado", remocao);
    // Here the message comes in place of the dialog, because the status was already 3 on opening.
    // In TheWriteDecidesAgainOnTheOrderAsItStands it comes at the save.
    click("Alterar Serviço", {info("Não é possível Alterar Serviço Prestado quando a OS estiver definida como "
                                   "'CONCLUÍDA'.")});
    click("Excluir Serviço", {yes("Deseja realmente excluir este Serviço Prestado?")});
    // The removal is gone and the row of service 3 remains.
    EXPECT_EQ(count("funServicoPrestadoOS where idOS = ?", idOS), 1);
    EXPECT_EQ(history().last(), QString("EXCLUSÃO DO SERVIÇO PRESTADO: Remoção"));
}

TEST_F(ServicesProvided, TheTrackingLinkNeedsAVehicleStillOnItsWay)
{
    Geral.Ini.WriteString("Sites", "AreaDoCliente", "https://cliente.example.com");
    open("Detalhamento");
    // The order has no vehicle yet, so the link is refused with a message.
    click("Link Rastreamento", {info("A OS não possui os dados necessário para geração do link de acompanhamento")});
    // The period runs from an hour ago to an hour ahead, so the vehicle counts as under way while
    // the test runs.
    db.run(R"(insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idVeiculo,
                                               dtHrInicioVeiculo, dtHrFimVeiculo, idUsuarioCadastro)
              values (?, ?, 1, ?, getdate() - interval '1 hour', getdate() + interval '1 hour', 1))",
           idOS, traslado, vehicles[0]);
    open("Detalhamento");
    click("Link Rastreamento", {info("Texto Copiado Para Área de Transferência!")});
    // The link ends in the order's cdOS, not in the idOS that the tests use elsewhere.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "https://cliente.example.com/AcompanhamentoVeiculo/" + QString::number(LeOS(idOS).integer("cdOS")));
}

TEST_F(ServicesProvided, TheSubstitutionChooserListsASaleByItsOwnKeys)
{
    const Record sold = db.first("select idVenda, min(idServicoPrestadoVenda) as idServicoPrestadoVenda "
                                 "from funServicoPrestadoVenda group by idVenda order by idVenda limit 1");
    // The sale comes from existing data; without one there would be nothing to list, so the test
    // stops.
    ASSERT_TRUE(sold);
    TfrmEscolherServicoDiaria chooser;
    // The first argument is the order and the second the sale, with 0 for the one that does not
    // apply.
    chooser.MontaServicos(0, sold.integer("idVenda"));
    user.expect({::dialog<TfrmEscolherServicoDiaria>([&](TfrmEscolherServicoDiaria& shown) {
        // For a sale, idRegistro holds idServicoPrestadoVenda, whereas for an order it holds
        // idServicoPrestadoOS. Code that reads ticked rows has to know which of the two was
        // listed.
        EXPECT_TRUE(user.grid(shown).rows().integers("idRegistro").contains(sold.integer("idServicoPrestadoVenda")));
        user.expect({error("Erro: Nenhum serviço foi marcado para substituição.")});
        user.click(shown, "Ok");
        shown.reject();
    })});
    // ShowModal opens the window that the handler above was waiting for. Ok with nothing ticked is
    // refused, and the reject that follows makes the result false.
    EXPECT_FALSE(chooser.ShowModal());
}

} // namespace
