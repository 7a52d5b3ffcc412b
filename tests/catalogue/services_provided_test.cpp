/*
 * Tests the registry of services provided and its two kinds of bonus, by bands and by hours, each
 * with its own page and dialog. The page that can be used follows the flag stored in the record,
 * so the tests save or update the flag before they go to the page. Dialogs are answered by lambdas
 * queued beforehand, which may queue further messages for the clicks they make inside. The last
 * test runs the same conflict over both kinds from a table of cases.
 */
#include "catalogue/provided/ufrmCadServicoPrestado.h"
#include "catalogue/provided/ufrmEditaComissaoPorFaixas.h"
#include "catalogue/provided/ufrmEditaComissaoPorHora.h"
#include "core/forms/versoes.h"
#include "support/FormTest.h"

using ServicesProvided = FormTest;

TEST_F(ServicesProvided, BandsReplaceTheFixedBonusAndFollowTheStoredFlag)
{
    auto& form = user.open<TfrmCadServicoPrestado>("Serviço Prestado");
    user.click(form, "Inclui");
    // A fixed bonus and both flags are given at once: after the save the bands have won, the hours
    // flag is off and the fixed 30 is back to 0.
    user.type(form, "vlComissaoSobreAvisoAjudante", "30");
    user.check(form, "flComissaoPorHora");
    user.check(form, "flComissaoPorFaixas");
    // The box is checked but not yet stored, so the page stays closed until the save.
    EXPECT_FALSE(user.canUse(form, "Premiação por Faixas"));
    user.click(form, "Grava");
    EXPECT_FALSE(form.QRY().flag("flComissaoPorHora"));
    EXPECT_EQ(form.QRY().decimal("vlComissaoSobreAvisoAjudante"), 0);

    user.click(form, "Altera");
    // The same rule from the other side: checking the hours while editing opens nothing, as the
    // stored flag is still that of the bands.
    user.check(form, "flComissaoPorHora");
    EXPECT_FALSE(user.canUse(form, "Premiação Por Horas"));
    QWidget& page = user.page(form, "Premiação por Faixas");
    // Field and text are copied into the answer because it runs later, when the dialog opens.
    const auto typing = [&](const char* field, const char* text) {
        return dialog<TfrmEditaComissaoPorFaixas>([=, this](auto& band) {
            user.type(band, field, text);
            user.click(band, "OK");
        });
    };
    // In turn: the inclusion, "Alterar" with no row selected, the double click that alters, and
    // the exclusion.
    user.expect({typing("De:", "50"), error("Selecione uma comissão para alterar."), typing("vlComissaoAjudante", "8"),
                 yes("Deseja realmente excluir esta comissão?")});
    user.click(page, "Incluir");
    user.grid(page).clearSelection();
    user.click(page, "Alterar");
    user.grid(page).selectFirst();
    user.doubleClick(user.grid(page));
    // Both edits must have met in one row: 50 from the inclusion and 8 from the alteration.
    EXPECT_EQ(count("funComissaoServicoPrestado where idServicoPrestado = ? and qtDe = 50 and vlComissaoAjudante = 8",
                    form.ChaveID),
              1);
    user.click(page, "Excluir");
    EXPECT_EQ(user.grid(page).count(), 0);
}

TEST_F(ServicesProvided, HoursAreOneRowForEachWeekdayAllOrNone)
{
    // Emptied for every service, so the unfiltered counts below speak of this test's rows alone.
    db.run("delete from funServicoPrestadoComissaoPorHora");
    auto& form = user.open<TfrmCadServicoPrestado>("Serviço Prestado");
    form.Localiza(db.value("select min(idServicoPrestado) from funServicoPrestado where flComissaoPorHora").integer());
    form.mostraDados();
    QWidget& page = user.page(form, "Premiação Por Horas");

    user.expect({dialog<TfrmEditaComissaoPorHora>([&](auto& hours) {
        // One refusal for each failed OK. With 25:00 the start is invalid; with 19:00 the end is
        // still empty; with 06:59 as the end no day is checked yet; the last is the provoked
        // failure.
        user.expect({error("A Hora inicial digitada é inválida!"), error("A Hora Final digitada é inválida!"),
                     error("Deve se Informar Pelo Menos um Dia"), error("Erro ao Incluir")});
        for (const auto& [field, time] :
             {std::pair{"Hora Inicio", "2500"}, {"Hora Inicio", "1900"}, {"Hora Fim", "0659"}}) {
            user.type(hours, field, time);
            user.click(hours, "OK");
        }
        for (const char* day : {"Dom", "Qua", "Sáb"})
            user.check(hours, day);
        // Three days need three rows. The third statement fails, and the rows before it must go
        // too, hence the count of 0.
        failStatement(3);
        user.click(hours, "OK");
        EXPECT_EQ(count("funServicoPrestadoComissaoPorHora"), 0);
        // The failure happens once and the dialog has kept its input, so the same OK now stores
        // the rows.
        user.click(hours, "OK");
    })});
    user.click(page, "Incluir");
    // Sunday is 1, so Sunday, Wednesday and Saturday are 1, 4 and 7.
    EXPECT_EQ(user.grid(page).rows().integers("nnDiaSemana"), QList({1, 4, 7}));

    // From 19:00 to 06:59 the period passes midnight: an end earlier than the start is valid.
    EXPECT_EQ(user.select(user.grid(page), "nnDiaSemana", 4).text("hrFim"), "06:59");
    user.expect({dialog<TfrmEditaComissaoPorHora>([&](auto& hours) {
        // An alteration concerns one row, so its weekday cannot be changed to others here.
        EXPECT_FALSE(user.canUse(hours, "Seg"));
        user.type(hours, "Premiação", "36");
        user.click(hours, "OK");
    })});
    user.click(page, "Alterar");
    EXPECT_EQ(db.query("select nnDiaSemana from funServicoPrestadoComissaoPorHora where vlComissao = 36")
                  .integers("nnDiaSemana"),
              QList({4}));
}

// A bonus row that another workstation corrected while its dialog was open here is not written back: the dialog
// says so, stays open, and the correction is kept.
TEST_F(ServicesProvided, ABonusCorrectedAtAnotherWorkstationIsNotWrittenBack)
{
    // In each case the workstation changes one column while the user types in another. The last
    // text then counts a row with the correction in it and the user's column as it was before, so
    // that a partial write would show too.
    const struct {
        const char *flag, *page, *row, *meanwhile, *kept;
    } cases[] = {
        {"flComissaoPorFaixas", "Premiação por Faixas",
         R"(insert into funComissaoServicoPrestado (idServicoPrestado, qtDe, qtAte, vlComissaoExecutante,
                                                    vlComissaoAjudante)
            values (?, 0, 50, 20, 10))",
         "update funComissaoServicoPrestado set vlComissaoExecutante = 25 where idServicoPrestado = ?",
         "funComissaoServicoPrestado where idServicoPrestado = ? and vlComissaoExecutante = 25 and vlComissaoAjudante = 10"},
        {"flComissaoPorHora", "Premiação Por Horas",
         R"(insert into funServicoPrestadoComissaoPorHora (idServicoPrestado, nnDiaSemana, hrInicio, hrFim, vlComissao,
                                                           vlComissaoSobreAviso)
            values (?, 2, '07:00', '19:00', 30, 40))",
         "update funServicoPrestadoComissaoPorHora set vlComissaoSobreAviso = 45 where idServicoPrestado = ?",
         "funServicoPrestadoComissaoPorHora where idServicoPrestado = ? and vlComissaoSobreAviso = 45 and vlComissao = 30"},
    };
    const auto other = otherWorkstation();
    auto& form = user.open<TfrmCadServicoPrestado>("Serviço Prestado");
    for (const auto& c : cases) {
        const int service = db.value("select min(idServicoPrestado) from funServicoPrestado").integer();
        db.run("delete from funComissaoServicoPrestado where idServicoPrestado = ?", service);
        db.run("delete from funServicoPrestadoComissaoPorHora where idServicoPrestado = ?", service);
        // Sets exactly one of the two flags, so that the page of the case can be used.
        db.run(
            "update funServicoPrestado set flComissaoPorFaixas = ?, flComissaoPorHora = ? where idServicoPrestado = ?",
            c.flag == QString("flComissaoPorFaixas"), c.flag == QString("flComissaoPorHora"), service);
        db.run(c.row, service);
        form.Localiza(service);
        form.mostraDados();
        QWidget& page = user.page(form, c.page);
        user.grid(page).selectFirst();
        // Typed as the common base because the two cases open different dialogs.
        user.expect({dialog<TfrmSimples>([&](TfrmSimples& dialog) {
            user.type(dialog, c.flag == QString("flComissaoPorHora") ? "Premiação" : "vlComissaoAjudante", "35");
            // Runs after the dialog has read its row and before OK, the gap in which a correction
            // could be overwritten.
            other->run(c.meanwhile, service);
            user.expect({error(VersoesLidas::alteradoPorOutro)});
            user.click(dialog, "OK");
            EXPECT_TRUE(dialog.isVisible()) << c.page;
            // The refusal leaves the dialog open, so it has to be closed here for the click on
            // "Alterar" to return.
            dialog.reject();
        })});
        user.click(page, "Alterar");
        EXPECT_EQ(count(c.kept, service), 1) << c.page;
    }
}
