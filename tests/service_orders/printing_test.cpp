/*
 * Prints an order's papers from the editor and checks their text, their barcodes and what printing
 * stores. The fixture adds three priced lines to an open order and keeps their ids, which the
 * tests use to tick lines and to look up the names expected on paper. A preview is queued, a menu
 * entry is clicked, and the report's text is captured while the click runs. Changes made directly
 * in the database set up the cases, from missing dates to a blocked order or a lost connection.
 */
#include "StoredOrder.h"
#include "platform/report/ReportPreview.h"
#include "service_orders/printing/ufrmImpFichaDeAtendimento.h"
#include "service_orders/printing/ufrmQrCode.h"
#include "support/LossyLine.h"
#include "support/printing.h"
#include "support/readers.h"

namespace {

/// An open order of three lines: two wake rooms and an urn, with a paid instalment.
class OrderPrinting : public StoredOrder {
protected:
    OrderPrinting()
    {
        // The values add up to 1.100 + 480 + 900 = 2.480, the total that the tests look for on
        // paper as 2.480,00.
        for (const auto& [kind, value] : {std::pair{"dsServico = 'Sala de Velório Gratidão'", 1100},
                                          {"dsServico = 'Sala de Velório Serenidade'", 480},
                                          {"nmItem is not null", 900}})
            lines << db.value(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente)
                                 select ?, min(idComponente), 1, ? from vwComponente where ? returning idComponenteOS)",
                              idOS, value, Sql(kind))
                         .integer();
        // The credit is cleared so that nothing lowers the total of 2.480,00. The burial's date
        // and time are the ones that the QR-Code's page prints as 11/03/2026 and 16:30.
        change("vlCredito = 0, dtSepultamento = date '2026-03-11' + time '16:30', idCemiterio = 1");
        // Opened last, so that the page is shown with the lines and changes already stored.
        open("Componentes");
    }

    /// The branch lets its bracelets be printed, and the print menu is made as when it is opened.
    void releaseTheBracelet()
    {
        // The permission must be stored before the menu is opened, since the entries are made at
        // that moment. The outer menu comes first because it holds the submenus that are opened
        // next.
        db.run("update tbgFilial set flLiberaPulseiraOS = true where idFilial = 1");
        QMenu* models = user.find<QToolButton>(*form, "Imprimir").menu();
        emit models->aboutToShow();
        for (QAction* action : models->actions())
            if (action->menu())
                emit action->menu()->aboutToShow();
    }

    QString print(const QString& entry, const QString& templateName)
    {
        QString text;
        // The expectation takes the text by reference and fills it during the menu call, so the
        // text is complete when that call returns.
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

    // Ids of the lines in the order they were added: [0] the Gratidão room at 1.100, [1] the
    // Serenidade room at 480, [2] the item at 900.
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
    // Looking for the currency sign alone would miss a price printed without it, so one line's
    // value is looked for as well.
    EXPECT_THAT(withoutValues, testing::Not(HasText("R$")));
    EXPECT_THAT(withoutValues, testing::Not(HasText("1.100,00")));

    // A blocked order gives the message and no preview: only the message is queued, and the entry
    // is clicked directly instead of through print.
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
    // The same entry now uses another template, because a line is ticked; nothing else has changed
    // since the whole sheet.
    const QString apart = print("Imprimir Ficha de Atendimento", "FichaDeAtendimentoPersonalizado.fr3");
    EXPECT_THAT(apart, HasText("Serviços contratados"));
    EXPECT_THAT(apart, HasText("Demais serviços e produtos"));

    // With every line set apart the sheet still has its header.
    user.tick(list, "idComponenteOS", lines[1]);
    // Ticks add up: lines[0] is still ticked from before, so this third tick leaves no line for
    // the other section.
    user.tick(list, "idComponenteOS", lines[2]);
    const QString allApart = print("Imprimir Ficha de Atendimento", "FichaDeAtendimentoPersonalizado.fr3");
    EXPECT_THAT(allApart, HasText(LeOS(idOS).text("nmSolicitante")));
    EXPECT_THAT(allApart, HasText(LeOS(idOS).text("Falecido").toUpper())) << "and its bracelet strip";

    // The unified sheet replaces each line's name with one general wording, so three lines give it
    // three times. The ticks left in the grid make no difference to it.
    const QString unified = print("Ficha de Atendimento Unificado", "FichaDeAtendimentoPersonalizado.fr3");
    EXPECT_EQ(unified.count("SERVIÇO EXEQUOR"), 3);
    for (const int line : lines)
        EXPECT_THAT(unified, testing::Not(HasText(name(line))));
}

/// Each variant of the sheet ends with what the family owes, which for a donation is nothing.
TEST_F(OrderPrinting, TheSheetTotalsTheOrderAsTheEditorDoes)
{
    // The sheet is called directly, once for each way of printing, so the total is checked without
    // the editor and its grid.
    const std::tuple<const char*, const char*, std::function<void(TfrmImpFichaDeAtendimento&)>> variants[] = {
        {"whole", "FichaDeAtendimento.fr3", [this](TfrmImpFichaDeAtendimento& sheet) { sheet.Imprime(idOS); }},
        {"apart", "FichaDeAtendimentoPersonalizado.fr3",
         [this](TfrmImpFichaDeAtendimento& sheet) { sheet.ImprimeSeparando(idOS, {lines[0]}); }},
        {"unified", "FichaDeAtendimentoPersonalizado.fr3",
         [this](TfrmImpFichaDeAtendimento& sheet) { sheet.ImprimeUnificada(idOS); }}};
    for (const bool donation : {false, true}) {
        // The order is turned into a donation only on the second pass, since the change stays
        // stored and would spoil the variants that must show the total.
        if (donation)
            change("idTipoOS = 7");
        for (const auto& [variant, templateName, prints] : variants) {
            QString text;
            user.expect({preview(templateName, text)});
            TfrmImpFichaDeAtendimento sheet;
            prints(sheet);
            EXPECT_THAT(text, HasText("Total da OS")) << variant;
            // The heading is there in both cases, but the amount must appear for a sale and be
            // absent for a donation.
            EXPECT_EQ(text.contains("R$ 2.480,00"), !donation) << variant << (donation ? ", a donation" : "");
        }
    }
}

TEST_F(OrderPrinting, TheWakesQRCodeOpensTheOrdersPage)
{
    Geral.Ini.WriteString("Sites", "AreaDoCliente", "https://cliente.example");
    // The name is long enough to need several lines at font size 40, which tests the wrapping on
    // the widest page.
    db.run("update tbgPessoa set nmPessoa = ? where idPessoa = (select idPessoaFalecida from funOS where idOS = ?)",
           "Maria Aparecida dos Santos Albuquerque Cavalcanti de Vasconcelos", idOS);
    const QTemporaryDir folder;
    user.expect({dialog<TfrmQrCode>([&](TfrmQrCode& qr) {
        // Both ends of the range are tried first: 0 counts as no width given and 19 is above the
        // limit of 18. The dialog stays open after each refusal, so all the tries share it.
        user.type(qr, "edtLargura", "0");
        user.expect({error("Informe a Largura!")});
        user.click(qr, "Imprimir");
        // Beyond the 186 mm between the margins the code would be cut off at the page's edge.
        user.type(qr, "edtLargura", "19");
        user.expect({error("A Largura deve ser de no máximo 18 centímetros!")});
        user.click(qr, "Imprimir");
        for (const auto& [width, font] : {std::pair{"4", "14"}, {"18", "40"}}) {
            user.type(qr, "edtLargura", width);
            user.type(qr, "edtnnFontFalecido", font);
            // The PDF is saved from inside the preview, while the report is still open, under the
            // width's name: 4.pdf and 18.pdf.
            user.expect({preview("QRCodeVelorio.fr3", [&](ReportPreview& shown) {
                EXPECT_THAT(shown.text(), HasText("SEPULTAMENTO: 11/03/2026")) << width;
                EXPECT_THAT(shown.text(), HasText("HORÁRIO: 16:30")) << width;
                shown.savePdf(folder.filePath(width + QString(".pdf")));
            })});
            user.click(qr, "Imprimir");
        }
        qr.reject();
    })});
    user.menu(*form, "Imprimir QR-Code");
    // The files are read only after the dialog has closed. The code must hold the configured site
    // followed by /OS/ and the order's id, at the smallest width tried as well as at the largest.
    for (const char* width : {"4", "18"}) {
        const QString pdf = folder.filePath(width + QString(".pdf"));
        EXPECT_EQ(barcodesIn(pdf), QStringList{"QR-Code:https://cliente.example/OS/" + QString::number(idOS)}) << width;
        // The name wraps within the page, whole.
        EXPECT_THAT(pdfPages(pdf).join(' ').simplified(),
                    HasText("MARIA APARECIDA DOS SANTOS ALBUQUERQUE CAVALCANTI DE VASCONCELOS"))
            << width;
    }

    change("idStatusOS = 2");
    user.expect({info("Somente OS Aberta pode Gerar o QR-CODE!")});
    user.menu(*form, "Imprimir QR-Code");
}

TEST_F(OrderPrinting, ThePrintedBraceletLiftsTheBlock)
{
    change("flBloqueiaImpressao = true");
    releaseTheBracelet();

    // Looking at the preview without printing asks for no confirmation and leaves the block in
    // place.
    user.expect({preview("PulseiraFalecido.fr3", [&](ReportPreview& shown) {
        EXPECT_EQ(shown.pageCount(), 1);
        EXPECT_THAT(shown.text(), HasText(LeOS(idOS).text("Falecido").toUpper()));
    })});
    user.menu(*form, "Adulto (279 x 25 mm)");
    EXPECT_TRUE(LeOS(idOS).flag("flBloqueiaImpressao")) << "nothing was printed";

    // Paper came out, but the clerk says that the bracelet did not print well enough to confirm,
    // so the order stays blocked and may be printed again.
    user.expect({printed("PulseiraFalecido.fr3"), no("Confirma a Impressão da Pulseira?")});
    user.menu(*form, "Infantil (178 x 25 mm)");
    EXPECT_TRUE(LeOS(idOS).flag("flBloqueiaImpressao"));

    user.expect({printed("PulseiraFalecido.fr3"), yes("Confirma a Impressão da Pulseira?")});
    user.menu(*form, "Adulto (279 x 25 mm)");
    EXPECT_FALSE(LeOS(idOS).flag("flBloqueiaImpressao"));
    // A single line for three uses of the menu shows that neither the preview nor the refused
    // confirmation was recorded.
    EXPECT_EQ(history(), QStringList{"IMPRESSAO PULSEIRA"});

    // The entry is still in the menu from when it was made, so the permission has to be checked
    // again at the click; this is what the message shows.
    db.run("update tbgFilial set flLiberaPulseiraOS = false where idFilial = 1");
    user.expect({info("Filial Prestadora Sem Permissão de Imprimir Pulseira")});
    user.menu(*form, "Adulto (279 x 25 mm)");
}

/// The bracelet's confirmation gives its own words only to a failure before its commit: one whose answer is lost, with
/// the server out of reach, is told as work that may be stored, never as a failed update; and once the server is back,
/// the print is found recorded.
TEST_F(OrderPrinting, ABraceletConfirmedInDoubtIsToldSo)
{
    change("flBloqueiaImpressao = true");
    releaseTheBracelet();
    LossyLine line;
    // The application's connection is opened again through the line, so that the commit's answer
    // can be lost on its way back. This must come before the loss is arranged and the bracelet
    // printed.
    db.open(line.server(), databaseName);
    line.loseNextCommitAnswer();
    line.thenUnreachable();
    // The order shown again cannot be read while the server is out of reach, and says so.
    user.expect({printed("PulseiraFalecido.fr3"), yes("Confirma a Impressão da Pulseira?"),
                 error("o que foi feito pode estar gravado"), error("Não foi possível conectar ao banco de dados")});
    user.menu(*form, "Adulto (279 x 25 mm)");
    line.setUnreachable(false);
    // The flag is read over another connection and is already false: the commit had reached the
    // server, and only its answer was lost.
    EXPECT_FALSE(otherWorkstation()->value("select flBloqueiaImpressao from funOS where idOS = ?", idOS).flag());
}

/// A package's price and quantity stand on its own line, over its items, which have none; a plain component's
/// line has its quantity too.
TEST_F(OrderPrinting, APackagesPriceStandsOnItsOwnLine)
{
    // Turns lines[0] into a package with one item in quantity 4. The insert returns the item's
    // component id, and the outer select uses it to fetch the name expected on paper.
    const QString item = db.value(R"(
        with sub as (insert into funSubComponenteOs (idComponenteOS, idSubComponente, qtSubComponenteOs)
                     select ?, min(idComponente), 4 from vwComponente where nmItem is not null returning idSubComponente)
        select nmComponente from vwComponente where idComponente = (select idSubComponente from sub))",
                                  lines[0])
                             .text();
    for (const auto& [entry, templateName] : {std::pair{"Imprimir Ordem de Serviço", "OS.fr3"},
                                              {"Imprimir Ficha de Atendimento", "FichaDeAtendimento.fr3"}}) {
        const QString text = print(entry, templateName);
        EXPECT_THAT(text, HasText(name(lines[0]) + " 1 1.100,00 0,00 1.100,00")) << templateName;
        // The line break right after the 4 proves that nothing is printed beside the quantity, and
        // the next line's name proves that the item stands under its own package.
        EXPECT_THAT(text, HasText(item + " 4\n" + name(lines[1]))) << templateName << ": the item has no price";
        EXPECT_THAT(text, HasText(name(lines[1]) + " 1 480,00 0,00 480,00")) << templateName;
        // The total is still 1.100 + 480 + 900, so the package's item adds nothing to it.
        EXPECT_THAT(text, HasText("2.480,00")) << templateName;
    }
}

/// The papers lay out the phones and documents that the registry keeps as plain digits, as every list does.
TEST_F(OrderPrinting, PhonesAndDocumentsAsTheListsShowThem)
{
    db.run("update tbgPessoa set cdTelefones = '85999998888' "
           "where idPessoa = (select idPessoaSolicitante from funOS where idOS = ?)",
           idOS);
    db.run("update tbgPessoaFisica set cdCPF = '52998224725' "
           "where idPessoa = (select idPessoaSolicitante from funOS where idOS = ?)",
           idOS);
    db.run("update tbgFilial set cdCNPJ = '11222333000181' where idFilial = 1");
    change("nmContato1 = 'Ana', cdTelefoneContato1 = '8532221234'");
    // Each paper has its own list, because the contact's phone is expected on the order alone; the
    // plain digits must be missing from both papers.
    const struct {
        const char *entry, *templateName;
        QStringList shown;
    } papers[] = {
        {"Imprimir Ordem de Serviço",
         "OS.fr3",
         {"(85) 99999-8888", "529.982.247-25", "11.222.333/0001-81", "Ana · (85) 3222-1234"}},
        {"Imprimir Ficha de Atendimento",
         "FichaDeAtendimento.fr3",
         {"(85) 99999-8888", "529.982.247-25", "11.222.333/0001-81"}},
    };
    for (const auto& [entry, templateName, shown] : papers) {
        const QString text = print(entry, templateName);
        for (const QString& value : shown)
            EXPECT_THAT(text, HasText(value)) << templateName;
        // Finding the formatted text is not enough, since a paper could show a number twice; the
        // raw digits must not appear anywhere.
        for (const char* raw : {"85999998888", "52998224725", "11222333000181", "8532221234"})
            EXPECT_THAT(text, testing::Not(HasText(raw))) << templateName;
    }
}

/// A line whose date is missing is left out, and the age without both dates.
TEST_F(OrderPrinting, TheBraceletLeavesOutWhatItsDatesCannotTell)
{
    releaseTheBracelet();

    const struct {
        const char *birth, *death;
        QStringList shown, left;
    } cases[] = {
        {"1950-04-02", "2026-03-10", {"Nasc.: 02/04/1950", "Falec.: 10/03/2026", "Idade: 75 anos"}, {}},
        {nullptr, "2026-03-10", {"Falec.: 10/03/2026"}, {"Nasc.", "Idade"}},
        {"1950-04-02", nullptr, {"Nasc.: 02/04/1950"}, {"Falec.", "Idade"}},
        {nullptr, nullptr, {}, {"Nasc.", "Falec.", "Idade"}},
    };
    for (const auto& [birth, death, shown, left] : cases) {
        // A null pointer in the table becomes a null value here and clears the stored date, so
        // each case sets both dates and takes nothing over from the one before.
        db.run(R"(update tbgPessoaFisica set dtNascimento = ?::date, dtFalecimento = ?::date
                  where idPessoa = (select idPessoaFalecida from funOS where idOS = ?))",
               birth ? Value(birth) : Value(), death ? Value(death) : Value(), idOS);
        QString text;
        user.expect({preview("PulseiraFalecido.fr3", text)});
        user.menu(*form, "Adulto (279 x 25 mm)");
        for (const QString& line : shown)
            EXPECT_THAT(text, HasText(line)) << birth << " " << death;
        // The labels themselves must be gone, not just the dates, so that no empty line is left on
        // the bracelet.
        for (const QString& word : left)
            EXPECT_THAT(text, testing::Not(HasText(word))) << birth << " " << death;
    }
}

} // namespace

namespace {

TEST_F(OrderPrinting, AJoinedPairIsSetApartUnasked)
{
    // Only lines[1] is marked and nothing is ticked in the grid, yet the sheet comes out in the
    // template that sets lines apart.
    db.run("update funComponenteOs set flUnirComponente = true where idComponenteOS = ?", lines[1]);
    const QString sheet = print("Imprimir Ficha de Atendimento", "FichaDeAtendimentoPersonalizado.fr3");
    const qsizetype apart = sheet.indexOf("Serviços contratados");
    // A missing heading gives -1, which would make the next comparison true for any name found, so
    // the test stops here in that case.
    ASSERT_GE(apart, 0);
    // The positions in the text tell the sections apart: the marked line comes after the heading
    // of the contracted services, and the item that was not marked comes before it.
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
        // The button is clicked twice. With no order chosen yet, this first click leads to the
        // search; the last click, with a row selected, prints it.
        user.click(finder, button);
        EXPECT_FALSE(user.canUse(finder, "rgExequor")) << "orders only";
        user.type(finder, "EdtTextoLocaliza", LeOS(idOS).text("cdOS"));
        user.click(finder, "Localiza");
        // The search is by the order's own code, so the first row is taken as the fixture's order
        // and selected for printing.
        user.grid(finder).selectFirst();
        user.expect({preview(templateName)});
        user.click(finder, button);
    }
}

} // namespace
