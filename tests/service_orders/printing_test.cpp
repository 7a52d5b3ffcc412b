#include "StoredOrder.h"
#include "platform/report/ReportPreview.h"
#include "service_orders/printing/ufrmImpFichaDeAtendimento.h"
#include "service_orders/printing/ufrmQrCode.h"
#include "support/printing.h"
#include "support/readers.h"

namespace {

/// An open order of three lines: two wake rooms and an urn, with a paid instalment.
class OrderPrinting : public StoredOrder {
protected:
    OrderPrinting()
    {
        for (const auto& [kind, value] : {std::pair{"dsServico = 'Sala de Velório Gratidão'", 1100},
                                          {"dsServico = 'Sala de Velório Serenidade'", 480},
                                          {"nmItem is not null", 900}})
            lines << db.value(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente)
                                 select ?, min(idComponente), 1, ? from vwComponente where ? returning idComponenteOS)",
                              idOS, value, Sql(kind))
                         .integer();
        change("vlCredito = 0, dtSepultamento = date '2026-03-11' + time '16:30', idCemiterio = 1");
        open("Componentes");
    }

    QString print(const QString& entry, const QString& templateName)
    {
        QString text;
        user.expect({preview(templateName, text)});
        user.menu(*form, entry);
        return text;
    }
    QString name(int line) const
    {
        return db
            .value("select nmComponente from funComponenteOs join vwComponente using (idComponente) "
                   "where idComponenteOS = ?",
                   line)
            .text();
    }

    QList<int> lines;
};

TEST_F(OrderPrinting, TheOrderWithAndWithoutItsValues)
{
    const QString withValues = print("Imprimir Ordem de Serviço", "OS.fr3");
    EXPECT_THAT(withValues, HasText("ORDEM DE SERVIÇO"));
    EXPECT_THAT(withValues, HasText(name(lines[2])));
    EXPECT_THAT(withValues, HasText("R$ 2.480,00"));
    EXPECT_THAT(withValues, HasText("Gratidão conta com copa completa")) << "both wake-room flags are set";
    const QString withoutValues = print("Imprimir Ordem de Serviço Sem Valores", "OS.fr3");
    EXPECT_THAT(withoutValues, HasText(name(lines[2])));
    EXPECT_THAT(withoutValues, testing::Not(HasText("R$")));
    EXPECT_THAT(withoutValues, testing::Not(HasText("1.100,00")));

    change("flBloqueiaImpressao = true");
    user.expect({info("OS com Pendência de Impressão de Pulseira, Imprima a mesma antes de prosseguir")});
    user.menu(*form, "Imprimir Ordem de Serviço");
}

TEST_F(OrderPrinting, TheSheetSetsApartTheTickedLines)
{
    const QString whole = print("Imprimir Ficha de Atendimento", "FichaDeAtendimento.fr3");
    for (const int line : lines)
        EXPECT_THAT(whole, HasText(name(line)));

    Grid& list = user.grid(*page, "lsvComponentes");
    user.tick(list, "idComponenteOS", lines[0]);
    const QString apart = print("Imprimir Ficha de Atendimento", "FichaDeAtendimentoPersonalizado.fr3");
    EXPECT_THAT(apart, HasText("Serviços contratados"));
    EXPECT_THAT(apart, HasText("Demais serviços e produtos"));

    // With every line set apart the sheet still has its header.
    user.tick(list, "idComponenteOS", lines[1]);
    user.tick(list, "idComponenteOS", lines[2]);
    const QString allApart = print("Imprimir Ficha de Atendimento", "FichaDeAtendimentoPersonalizado.fr3");
    EXPECT_THAT(allApart, HasText(LeOS(idOS).text("nmSolicitante")));
    EXPECT_THAT(allApart, HasText(LeOS(idOS).text("Falecido").toUpper())) << "and its bracelet strip";

    const QString unified = print("Ficha de Atendimento Unificado", "FichaDeAtendimentoPersonalizado.fr3");
    EXPECT_EQ(unified.count("SERVIÇO EXEQUOR"), 3);
    for (const int line : lines)
        EXPECT_THAT(unified, testing::Not(HasText(name(line))));
}

/// Each variant of the sheet ends with what the family owes, which for a donation is nothing.
TEST_F(OrderPrinting, TheSheetTotalsTheOrderAsTheEditorDoes)
{
    const std::tuple<const char*, const char*, std::function<void(TfrmImpFichaDeAtendimento&)>> variants[] = {
        {"whole", "FichaDeAtendimento.fr3", [this](TfrmImpFichaDeAtendimento& sheet) { sheet.Imprime(idOS); }},
        {"apart", "FichaDeAtendimentoPersonalizado.fr3",
         [this](TfrmImpFichaDeAtendimento& sheet) { sheet.ImprimeSeparando(idOS, {lines[0]}); }},
        {"unified", "FichaDeAtendimentoPersonalizado.fr3",
         [this](TfrmImpFichaDeAtendimento& sheet) { sheet.ImprimeUnificada(idOS); }}};
    for (const bool donation : {false, true}) {
        if (donation)
            change("idTipoOS = 7");
        for (const auto& [variant, templateName, prints] : variants) {
            QString text;
            user.expect({preview(templateName, text)});
            TfrmImpFichaDeAtendimento sheet;
            prints(sheet);
            EXPECT_THAT(text, HasText("Total da OS")) << variant;
            EXPECT_EQ(text.contains("R$ 2.480,00"), !donation) << variant << (donation ? ", a donation" : "");
        }
    }
}

TEST_F(OrderPrinting, TheWakesQRCodeOpensTheOrdersPage)
{
    Geral.Ini.WriteString("Sites", "AreaDoCliente", "https://cliente.example");
    const QTemporaryDir folder;
    user.expect({dialog<TfrmQrCode>([&](TfrmQrCode& qr) {
        user.type(qr, "edtLargura", "0");
        user.expect({error("Informe a Largura!")});
        user.click(qr, "Imprimir");
        user.type(qr, "edtLargura", "6");
        user.expect({preview("QRCodeVelorio.fr3", [&](ReportPreview& shown) {
            EXPECT_THAT(shown.text(), HasText("SEPULTAMENTO: 11/03/2026"));
            EXPECT_THAT(shown.text(), HasText("HORÁRIO: 16:30"));
            shown.savePdf(folder.filePath("qr.pdf"));
        })});
        user.click(qr, "Imprimir");
        qr.reject();
    })});
    user.menu(*form, "Imprimir QR-Code");
    EXPECT_EQ(barcodesIn(folder.filePath("qr.pdf")),
              QStringList{"QR-Code:https://cliente.example/OS/" + QString::number(idOS)});

    change("idStatusOS = 2");
    user.expect({info("Somente OS Aberta pode Gerar o QR-CODE!")});
    user.menu(*form, "Imprimir QR-Code");
}

TEST_F(OrderPrinting, ThePrintedBraceletLiftsTheBlock)
{
    change("flBloqueiaImpressao = true");
    db.run("update tbgFilial set flLiberaPulseiraOS = true where idFilial = 1");
    QMenu* models = user.find<QToolButton>(*form, "Imprimir").menu();
    emit models->aboutToShow();
    for (QAction* action : models->actions())
        if (action->menu())
            emit action->menu()->aboutToShow();

    user.expect({preview("PulseiraFalecido.fr3", [&](ReportPreview& shown) {
        EXPECT_EQ(shown.pageCount(), 1);
        EXPECT_THAT(shown.text(), HasText(LeOS(idOS).text("Falecido").toUpper()));
    })});
    user.menu(*form, "Adulto (279 x 25 mm)");
    EXPECT_TRUE(LeOS(idOS).flag("flBloqueiaImpressao")) << "nothing was printed";

    user.expect({printed("PulseiraFalecido.fr3"), no("Confirma a Impressão da Pulseira?")});
    user.menu(*form, "Infantil (178 x 25 mm)");
    EXPECT_TRUE(LeOS(idOS).flag("flBloqueiaImpressao"));

    user.expect({printed("PulseiraFalecido.fr3"), yes("Confirma a Impressão da Pulseira?")});
    user.menu(*form, "Adulto (279 x 25 mm)");
    EXPECT_FALSE(LeOS(idOS).flag("flBloqueiaImpressao"));
    EXPECT_EQ(history(), QStringList{"IMPRESSAO PULSEIRA"});

    db.run("update tbgFilial set flLiberaPulseiraOS = false where idFilial = 1");
    user.expect({info("Filial Prestadora Sem Permissão de Imprimir Pulseira")});
    user.menu(*form, "Adulto (279 x 25 mm)");
}

} // namespace

namespace {

TEST_F(OrderPrinting, AJoinedPairIsSetApartUnasked)
{
    db.run("update funComponenteOs set flUnirComponente = true where idComponenteOS = ?", lines[1]);
    const QString sheet = print("Imprimir Ficha de Atendimento", "FichaDeAtendimentoPersonalizado.fr3");
    const qsizetype apart = sheet.indexOf("Serviços contratados");
    ASSERT_GE(apart, 0);
    EXPECT_GT(sheet.indexOf(name(lines[1])), apart);
    EXPECT_LT(sheet.indexOf(name(lines[2])), apart);
}

} // namespace

namespace {

TEST_F(OrderPrinting, TheMainMenusFormsFindTheOrderFirst)
{
    for (const auto& [entry, button, templateName] :
         {std::tuple{"Impressão de OS", "OK", "OS.fr3"},
          {"Imprimir Ficha de Atendimento", "Visualizar", "FichaDeAtendimento.fr3"}}) {
        QWidget& finder = user.open(entry);
        user.click(finder, button);
        EXPECT_FALSE(user.canUse(finder, "rgExequor")) << "orders only";
        user.type(finder, "EdtTextoLocaliza", LeOS(idOS).text("cdOS"));
        user.click(finder, "Localiza");
        user.grid(finder).selectFirst();
        user.expect({preview(templateName)});
        user.click(finder, button);
    }
}

} // namespace
