/*
 * Lays out reports from small XML templates and checks the result as plain text, as PDF, RTF,
 * spreadsheet and picture files read back, and in the preview window. The fixture writes a
 * template to a temporary folder and opens it as a Report; a test then adds rows with data() and
 * single values with set(), and lays out, saves or previews it. Data has to be in place before
 * that last step, because the expressions in the template read it while the pages are made.
 * Problems in a template or its data surface as an Error.
 */
#include "platform/report/ReportPreview.h"
#include "platform/report/exports.h"
#include "platform/values/files.h"
#include "platform/values/formats.h"
#include "support/User.h"
#include "support/printing.h"
#include "support/readers.h"

#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrinter>
#include <gtest/gtest-spi.h>

using testing::AllOf;
using testing::Not;

namespace {

// The cells of a row go by position, so their order must match that of the columns.
Rows rowsOf(const QStringList& columns, const std::vector<std::vector<Value>>& values)
{
    Rows rows(columns);
    for (const auto& row : values)
        rows.append(row);
    return rows;
}

/// Order 1 has two lines.
Rows orders()
{
    // The value of an order is repeated on each of its lines: adding vlOS over the four rows gives
    // 2750, while the three orders are worth 1750. Order 2 has no item value, which tells counting
    // rows (4) from counting values (3).
    return rowsOf({"nmRegional", "nmFilial", "cdOS", "dtOS", "vlOS", "vlItem"},
                  {{"Norte", "Sobral", 1, QDate(2025, 3, 1), 1000, 10.5_dec},
                   {"Norte", "Sobral", 1, QDate(2025, 3, 1), 1000, 20},
                   {"Norte", "Tianguá", 2, QDate(2025, 3, 2), 500, Null},
                   {"Sul", "Crato", 3, QDate(2025, 3, 3), 250, 5}});
}

// Makes rows whose cells can be worked out from their number. The integer division puts seven rows
// in a group: 1 to 7 in group 0, 8 to 14 in group 1. Row 2 is worth 2,50 and is dated 3 January.
Rows numbered(int count)
{
    Rows rows({"n", "grupo", "nome", "dia", "valor"});
    for (int n = 1; n <= count; ++n)
        rows.append({n, (n - 1) / 7, QString("Conceição nº %1").arg(n), QDate(2025, 1, 1).addDays(n), n * 1.25_dec});
    return rows;
}

// Gives each test a temporary folder of its own, so the fixed file names used below do not clash
// between tests.
class Reports : public testing::Test {
protected:
    // Each call overwrites the same Teste.fr3, so a test that needs two templates has one on disk
    // at a time. The rows of orders() are supplied under the name Ordens, whether the template
    // uses them or not.
    Report reportOf(const QString& xml)
    {
        writeFile(file("Teste.fr3"), xml.toUtf8());
        return Report(file("Teste.fr3")).data("Ordens", orders());
    }

    // Wraps the blocks in a report and returns its text without outer blank space. The opening tag
    // stays on the first line together with the start of the blocks, which the test of line
    // numbers relies on.
    QString textOf(const QString& blocks)
    {
        return reportOf("<report style='blank'>" + blocks + "</report>").layOut().text().trimmed();
    }

    // Goes through a real PDF file, so the tests see the text that was printed and not the
    // layout's own idea of it. The file a.pdf stays in the folder for further checks, such as
    // reading its barcodes.
    QStringList pagesOf(const Report& report)
    {
        report.savePdf(file("a.pdf"));
        return pdfPages(file("a.pdf"));
    }

    // Inside the fixture this name hides the free function that answers a file dialog, so the
    // tests write ::file for that one.
    QString file(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Reports, NestedGroupsTotalEachParentOnce)
{
    // The raw string needs the delimiter x because the template itself contains a parenthesis
    // followed by a quote. With once="cdOS" the second line of order 1 leaves its value blank and
    // adds nothing, so Norte is 1000 + 500 and the grand total 1750. The missing item of order 2
    // prints as a blank cell but totals as 0,00.
    EXPECT_EQ(textOf(R"x(<table data="Ordens">
                          <group by="nmRegional" label="[nmRegional]"/>
                          <group by="nmFilial" label="[nmFilial] ([count()])" totalLabel="Filial"/>
                          <column field="dtOS" title="Data"/>
                          <column field="cdOS" title="OS" total="distinct"/>
                          <column field="vlOS" title="Valor" format="money" total="sum" once="cdOS"/>
                          <column field="vlItem" title="Item" format="money" total="sum"/>
                        </table>)x"),
              "Data OS Valor Item\n"
              "Norte\nSobral (2)\n01/03/2025 1 1.000,00 10,50\n01/03/2025 1 20,00\nFilial 1 1.000,00 30,50\n"
              "Tianguá (1)\n02/03/2025 2 500,00\nFilial 1 500,00 0,00\nTotal — Norte 2 1.500,00 30,50\n"
              "Sul\nCrato (1)\n03/03/2025 3 250,00 5,00\nFilial 1 250,00 5,00\nTotal — Sul 1 250,00 5,00\n"
              "Total geral 3 1.750,00 35,50");
}

TEST_F(Reports, Expressions)
{
    // The first case checks precedence, 1 + 6 + 1 = 8, and that dividing by zero prints nothing.
    // Names ignore case, and [[ prints one bracket. The average skips the missing item: 35.5 / 3 =
    // 11,83. In the last case "not" covers the whole comparison cdOS = 2, a doubled quote stands
    // for one, and a bracket inside quotes does not end the expression.
    const std::pair<const char*, const char*> cases[]{
        {"[1 + 2 * 3 - -1] [(0.1 + 0.2) * 10] [2 / 3:decimal3] ([1 / 0])", "8 3 0,667 ()"},
        {"[CDOS] [dtOS:longDate] [vlOS:reais] [[x]", "1 1 de março de 2025 R$ 1.000,00 [x]"},
        {"[count()] [count(vlItem)] [sum(vlOS, cdOS)] [avg(vlItem):money] [max(dtOS)]", "4 3 1750 11,83 03/03/2025"},
        {"[if(not cdOS = 2 and vlOS >= 1000, 'd''Ávila: ]', 'não')] [upper(coalesce(null, nmFilial))]",
         "d'Ávila: ] SOBRAL"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(textOf(QString("<section data='Ordens'><p>%1</p></section>").arg(source)), expected);
    // Outside a block with data, a field is named with its table: it reads the first row, while
    // sum runs over all four, (10.5 + 20 + 5) * 2 = 71.
    EXPECT_EQ(textOf("<p>[Ordens.nmFilial] [sum(Ordens.vlItem * 2)]</p>"), "Sobral 71");
}

TEST_F(Reports, SummariesAndDetails)
{
    // The filter leaves three rows, one in Sul and two in Norte, and by= prints one line per
    // regional. overall() counts beyond the current line, so the shares are 1/3 and 2/3. The inner
    // table is tied by link to the order at hand, and row() starts again at 1 in each.
    EXPECT_EQ(textOf(R"x(<table data="Ordens" where="cdOS != 2" sort="nmRegional desc" by="nmRegional" titles="false">
                           <column field="nmRegional"/>
                           <column field="count() / overall(count()) * 100" format="percent"/>
                           <detail><each by="cdOS"><table data="Ordens" link="cdOS" titles="false">
                             <column text="[row()]. [vlItem:money]"/>
                           </table></each></detail>
                         </table>)x"),
              "Sul 33,33%\n1. 5,00\nNorte 66,67%\n1. 10,50\n2. 20,00");
    // A field of the parent is shown once however its rows are sorted, so the printed cells add up to the total.
    Report lines =
        reportOf(R"(<report style="blank"><table data="L" sort="parcela, linha" titles="false" totalLabel="Total">
                                 <column field="parcela"/><column field="linha"/>
                                 <column field="vlLinha" format="money" once="linha" total="sum"/>
                               </table></report>)");
    lines.data("L", rowsOf({"parcela", "linha", "vlLinha"}, {{1, 1, 100}, {1, 2, 90}, {2, 1, 100}, {2, 2, 90}}));
    EXPECT_EQ(lines.layOut().text().trimmed(), "1 1 100,00\n1 2 90,00\n2 1\n2 2\nTotal 190,00");
    // A summary's total of its counts and sums is the count and the sum of all its rows.
    EXPECT_EQ(textOf(R"x(<table data="Ordens" by="nmRegional" sort="nmRegional" titles="false" totalLabel="Total">
                           <column field="nmRegional"/>
                           <column field="count()" total="sum"/>
                           <column field="sum(vlItem)" format="money" total="sum"/>
                         </table>)x"),
              "Norte 3 30,50\nSul 1 5,00\nTotal 4 35,50");
    // Without rows a table keeps its column titles, prints the standard notice and leaves out the
    // total. An empty text in empty= drops the whole table, its title included.
    EXPECT_EQ(textOf("<table data='Ordens' where='false'><column field='cdOS' title='OS' total='sum'/></table>"
                     "<table data='Ordens' where='false' title='Nada' empty=''><column field='cdOS'/></table>"),
              "OS\nNenhum registro encontrado.");
}

TEST_F(Reports, FaultsNameFileAndLine)
{
    // Pairs a template with a part of the message expected for it. The first table keeps no row,
    // so an unknown field must be found without a row to evaluate it on. The include of Teste.fr3
    // names the very file that holds it, which must end in a message and not in endless reading.
    const std::pair<const char*, const char*> cases[]{
        {"<table data='Ordens' where='false'><column field='cdOZ'/></table>", "'cdOZ' não encontrado"},
        {"<table data='Outras'><column field='cdOS'/></table>", "'Outras' não informado"},
        {"<table data='Ordens'><column field='dtOS' format='money'/></table>", "não é um número"},
        {"<p>[1 +]</p>", "expressão inválida"},
        {"<p>[1:moeda]</p>", "formato 'moeda'"},
        {"<p>[Usuario</p>", "colchete"},
        {"<p sise='9'/>", "atributo 'sise'"},
        {"<p size='grande'/>", "'grande' não serve"},
        {"<column/>", "não pode conter <column>"},
        {"<p></b>", "XML malformado"},
        {"<include file='Teste.fr3'/>", "a si mesmo"},
        {"<include file='Falta.fr3'/>", "Falta.fr3"},
        {"<band><barcode field=\"'12x'\" height='9'/></band>", "código de barras"},
    };
    for (const auto& [blocks, problem] : cases) {
        try {
            textOf(QString("\n\n") + blocks);
            ADD_FAILURE() << blocks;
        } catch (const Error& error) {
            EXPECT_THAT(messageOf(error), AllOf(HasText("Teste.fr3, linha 3: "), HasText(problem)));
        }
    }
}

TEST_F(Reports, EveryPageHasItsTitlesAndEndsInNoHeading)
{
    Report report = reportOf(R"(<report title="Lista" captions="Periodo"><table data="N">
                                  <group by="grupo" label="Grupo [grupo]"/>
                                  <column field="nome" title="Nome"/>
                                  <column field="valor" title="Valor" format="money" total="sum"/>
                                </table></report>)");
    // 700 rows make 100 groups of seven, enough for groups to be split between pages. The quotes
    // in the value of Periodo must print as they are, as a value is not read as an expression.
    report.data("N", numbered(700)).set("Periodo", "De 'hoje'").set("Usuario", "Ana").set("Aplicacao", "Exequor");
    const QStringList pages = pagesOf(report);

    ASSERT_GT(pages.size(), 10);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_THAT(pages[page], AllOf(HasText("Lista"), HasText("De 'hoje'"), HasText("Ana"),
                                       HasText(QString("Exequor Página %1 de %2").arg(page + 1).arg(pages.size()))));
        const QString text = pages[page].simplified();
        // Below the column titles a page must go on with a group heading and a row. Where a group
        // began on an earlier page, its heading is repeated with "(continuação)".
        EXPECT_TRUE(text.contains(QRegularExpression(R"(Nome Valor Grupo \d+ (\(continuação\) )?Conceição)"))) << text;
        // What comes right before the footer must end in an amount such as 1,25, so it is a row or
        // a total and not a heading.
        EXPECT_TRUE(text.contains(QRegularExpression(R"(,\d\d Exequor)"))) << text;
    }
    // Repeated titles and headings do not contain this text, so the count shows that no row was
    // lost or printed twice at a page break.
    EXPECT_EQ(pages.join("").count("Conceição nº"), 700);
}

TEST_F(Reports, ASectionKeptTogetherThatNoPageHoldsStillEndsNoPageInAHeading)
{
    // Some of these lengths of what comes before bring a group's heading to the foot of a page.
    for (int before = 1; before <= 12; ++before) {
        Report report =
            reportOf(R"(<report title="Lista"><table data="Antes"><column field="nome" title="Nome"/></table>
                                    <section keep="true"><table data="N" title="Resumo">
                                      <group by="grupo" label="Grupo [grupo]"/>
                                      <column field="nome" title="Nome"/>
                                      <column field="valor" title="Valor" format="money" total="sum"/>
                                    </table></section></report>)");
        // The 60 rows with their group headings do not fit on one page, so the wish to keep the
        // section together cannot be met. Exequor opens the footer, so a heading directly before
        // it in the page's text is a heading left at the foot.
        report.data("Antes", numbered(before)).data("N", numbered(60)).set("Aplicacao", "Exequor");
        const QStringList pages = pagesOf(report);

        ASSERT_GT(pages.size(), 1) << before;
        for (const QString& page : pages)
            EXPECT_FALSE(page.simplified().contains(QRegularExpression(R"(Grupo \d+ Exequor)")))
                << before << ": " << page;
        EXPECT_EQ(pages.join("").count("Conceição nº"), before + 60);
    }
}

TEST_F(Reports, EveryPageTellsAllTheFilters)
{
    // The captions mix fixed text with values from set(), and captions= names a further value to
    // show. Together they are long enough to need several lines.
    Report report = reportOf(R"(<report title="Lista" orientation="landscape" captions="Periodo">
                                  <caption>Executante: -- TODOS · Serviço: -- SEM FILTRO POR SERVIÇO</caption>
                                  <caption>Regional: [Regional] · Filial administrativa: [FilialAdm] · Filial: [Filial]</caption>
                                  <table data="N"><column field="nome" title="Nome"/></table></report>)");
    // 200 rows take more than two pages, so the repeated heading is checked as well as the first.
    report.data("N", numbered(200)).set("Periodo", "Período: de 29/11/2026 a 29/12/2026");
    report.set("Regional", "-- TODAS AS REGIONAIS").set("FilialAdm", "-- SEM FILTRO POR FILIAL ADM");
    report.set("Filial", "-- SEM FILTRO POR FILIAL").set("Usuario", "ADMINISTRADOR DO SISTEMA");
    const QStringList pages = pagesOf(report);

    ASSERT_GT(pages.size(), 2);
    // The text must run from the last filters straight into the column title and the first row of
    // the page. An ellipsis would mean that a caption had been shortened to fit.
    for (const QString& page : pages)
        EXPECT_THAT(page.simplified(),
                    AllOf(HasText("FILIAL ADM · Filial: -- SEM FILTRO POR FILIAL Nome Conceição"), Not(HasText("…"))));
}

TEST_F(Reports, AShortTableIsNotCutWhereverTheListBeforeItEnds)
{
    // The amounts add up to 1277.5 + 0 + 1895 + 3820 + 430 = 7422.5, the total looked for below.
    const Rows summary = rowsOf({"forma", "valor"}, {{"À VISTA", 1277.5_dec},
                                                     {"BOLETO PARCELADO", 0},
                                                     {"CARTÃO DE DÉBITO", 1895},
                                                     {"ESPÉCIE", 3820},
                                                     {"NOTA PROMISSÓRIA", 430}});
    // However long the list, some of these lengths end it near the foot of a page.
    for (int length = 30; length <= 60; length += 2) {
        Report report = reportOf(R"(<report title="Lista"><table data="N"><column field="nome" title="Nome"/></table>
                                      <table data="Resumo" title="Pago por forma" totalLabel="Total pago">
                                        <column field="forma" title="Forma"/>
                                        <column field="valor" title="Pago" format="money" total="sum"/>
                                      </table></report>)");
        report.data("N", numbered(length)).data("Resumo", summary);
        const QStringList pages = pagesOf(report);
        // The title must be on exactly one page, and that same page must hold the first row, the
        // last row and the total; a table cut in two would miss one of them.
        const QStringList holding = pages.filter("Pago por forma");
        ASSERT_EQ(holding.size(), 1) << length;
        EXPECT_THAT(holding.first().simplified(), AllOf(HasText("À VISTA 1.277,50"), HasText("NOTA PROMISSÓRIA 430,00"),
                                                        HasText("Total pago 7.422,50")))
            << length << " rows: " << pages.join(" | ");
        EXPECT_EQ(pages.join("").count("Conceição nº"), length);
    }
}

TEST_F(Reports, ALetterheadReadsTheFirmsNameOnOneLine)
{
    // The logo takes up width beside the text, which leaves less room for the firm's name; the PNG
    // is written to memory and passed as a plain value.
    QImage picture(300, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    QByteArray logo;
    QBuffer buffer(&logo);
    picture.save(&buffer, "PNG");
    const QString firm = "AURORA SERENA ASSISTÊNCIA FUNERAL LTDA";
    // The titles go from short to long, because a long title competes with the firm's name for the
    // width of the letterhead.
    for (const QString title :
         {"RECIBO", "FICHA DE ATENDIMENTO", "CONTRATO DE PRESTAÇÃO DE SERVIÇO", "CONTRATO DE NOVAÇÃO DE DÍVIDA"}) {
        Report report = reportOf(QString(R"(<report style="document"><letterhead logo="Logo" title="%1"
                                              subtitle="OS Nº 50012 · 13/01/2026 08:17">
                                              <p>[Firma]</p><p>CNPJ 43.046.721/0003-07 · TRAVESSA IRMÃ CECÍLIA</p>
                                            </letterhead></report>)")
                                     .arg(title));
        report.set("Firma", firm).set("Logo", logo);
        const QStringList lines = report.layOut().text(0).split('\n');
        // A name that wrapped would be spread over two lines of the text, and then no single line
        // would contain it whole.
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.contains(firm); }))
            << title << ": " << lines.join(" | ");
    }
}

TEST_F(Reports, LongTextsBreakOverPagesAndLoseNothing)
{
    Report report = reportOf(R"(<report style="document" data="T">
                                  <header><p>Cabeçalho</p></header>
                                  <p align="justify"><b>Cláusula</b> [texto]</p>
                                  <table><column field="texto" width="60"/></table>
                                </report>)");
    // The <b> here is data and must print as three characters, unlike the <b> of the template,
    // which is markup. The text is shown in the paragraph and again in the table, so 1200
    // repetitions give the 2400 counted below. Both blocks are longer than a page and have to
    // break inside the text.
    report.data("T", rowsOf({"texto"}, {{QString("palavra <b> ").repeated(1200) + "\r\nfim"}}));
    report.set("Aplicacao", "Exequor").set("Copyright", "© Exequor");
    const QStringList pages = pagesOf(report);

    EXPECT_GT(pages.size(), 4);
    EXPECT_EQ(pages.filter("Cabeçalho").size(), pages.size());
    EXPECT_EQ(pages.join("").count("palavra"), 2400);
    EXPECT_EQ(pages.join("").count("<b>"), 2400);
    EXPECT_THAT(pages.first(), HasText("Cláusula palavra"));
    // A paper for a customer speaks for the firm: its footer is the page number alone.
    EXPECT_THAT(pages.last(), AllOf(HasText(QString("Página %1 de %1").arg(pages.size())), Not(HasText("Exequor"))));
}

TEST_F(Reports, CodesCanBeScannedFromALabelSizedByCode)
{
    // Interleaved 2 of 5 encodes digits in pairs, and this number has 44 of them, so it needs no
    // padding and reads back unchanged.
    const QString digits = "23791987600000150001234090000012345600123450";
    // The filter leaves order 3 alone, so there is one label. The QR code starts at 1 by 1 and
    // cannot be scanned until the code below gives it a size.
    Report report = reportOf(R"(<report style="blank"><band data="Ordens" where="cdOS = 3" name="Faixa">
                                  <barcode field="Barras" x="5" width="103" height="13"/>
                                  <qrcode name="brURL" field="URL" width="1" height="1"/>
                                  <text name="Nome" x="50" y="20" width="40" height="6">[nmFilial] e um nome que não cabe</text>
                                </band></report>)");
    report.set("Barras", digits).set("URL", "https://example.com/OS/12").setPaper({120, 60}, {2, 2, 2, 2});
    // Objects are found by their name in the template and can be moved and sized until the report
    // is laid out; the new measures replace those of the template.
    report.object("brURL").move(5, 20).setWidth(30).setHeight(30);
    // At this size the text is far too large for its box of 40 by 6, yet the whole text must still
    // be found in the PDF.
    report.object("Nome").setFontSize(20);
    // 56 is the paper's height of 60 less the margins of 2 above and below, so the band fills the
    // page and must not spill onto a second one.
    report.object("Faixa").setHeight(56);

    EXPECT_THAT(pagesOf(report), testing::ElementsAre(HasText("Crato e um nome que não cabe")));
    EXPECT_THAT(barcodesIn(file("a.pdf")),
                testing::UnorderedElementsAre("I2/5:" + digits, "QR-Code:https://example.com/OS/12"));
    EXPECT_THROW(report.object("Outro"), Error);
}

TEST_F(Reports, WhatIsHiddenIsInNoExport)
{
    Report report = reportOf(R"(<report title="Ordens"><variable name="ExibeValor" value="true"/>
                                  <section><table data="Ordens">
                                    <column field="nmFilial" title="Filial"/>
                                    <column field="dtOS" title="Data" format="date"/>
                                    <column field="vlOS" title="Segredo" visible="ExibeValor"/>
                                    <column field="vlItem" title="Item {1}" format="money" total="sum"/>
                                  </table></section>
                                  <section title="Segredo"><table data="Ausente"><column field="x"/></table></section>
                                </report>)");
    // Sections are numbered from 1, so this hides the one titled Segredo. Its table names data
    // that was not supplied, and the layouts below succeed because a hidden section is not
    // evaluated.
    report.section(2).setVisible(false);
    // With the template's default of true the column is there, which proves that its absence below
    // comes from the variable.
    EXPECT_THAT(report.layOut().text(), HasText("Segredo"));
    // The text "0" counts as false and overrides the value that the template gives the variable.
    ReportPreview preview(report.set("ExibeValor", "0"), {}, nullptr);
    preview.savePdf(file("a.pdf"));
    preview.save(Export::rtf, file("a.rtf"));
    preview.save(Export::xls, file("a.xlsx"));
    preview.save(Export::jpeg, file("a.jpg"));

    EXPECT_THAT(pdfPages(file("a.pdf"))[0], AllOf(HasText("Tianguá"), Not(HasText("Segredo"))));
    // A word processor finds the preview's table in the text file, the total under its column.
    EXPECT_EQ(rtfLines(file("a.rtf")),
              QStringList({"Ordens", "Filial|Data|Item {1}", "Sobral|01/03/2025|10,50", "Sobral|01/03/2025|20,00",
                           "Tianguá|02/03/2025|", "Crato|03/03/2025|5,00", "Total||35,50"}));
    // Row 3 has the titles and rows 4 to 7 the four lines, so the total is in row 8. Dates and
    // amounts are stored as values and not as formatted text, hence 10.5 and not 10,50.
    const ReadSheet sheet = readSheet(file("a.xlsx"));
    EXPECT_EQ(sheet.row(3), "Filial|Data|Item {1}");
    EXPECT_EQ(sheet.row(4), "Sobral|2025-03-01 00:00:00|10.5");
    EXPECT_EQ(sheet.row(8), "Total||35.5");
    EXPECT_EQ(sheet["C8"].type, "number");
    EXPECT_EQ(QImage(file("a.jpg")).width(), 1654);
}

TEST_F(Reports, AWordProcessorReadsTheAccentsInsideWords)
{
    // The template writes &amp; and the report must show a plain &. The sentence has accents in
    // the middle and at the start of words, next to quotes and commas.
    Report report = reportOf(R"(<report title="Situação das ações" style="document">
                                  <p>Ação de cobrança em São João, à vista: "ÊXITO" &amp; coração.</p>
                                  <table data="N"><column field="nome" title="Descrição"/>
                                    <column field="valor" title="Previsão" format="money" total="sum"/></table>
                                </report>)");
    ReportPreview preview(report.data("N", numbered(2)), {}, nullptr);
    preview.save(Export::rtf, file("a.rtf"));

    EXPECT_THAT(preview.text(), AllOf(HasText("Ação de cobrança em São João"), HasText("Conceição nº 2")));
    // Whole lines are compared, so an accent read wrongly or a word split around one would show.
    // The total is 1.25 + 2.50 = 3,75.
    EXPECT_EQ(rtfLines(file("a.rtf")),
              QStringList({"Ação de cobrança em São João, à vista: \"ÊXITO\" & coração.", "Descrição|Previsão",
                           "Conceição nº 1|1,25", "Conceição nº 2|2,50", "Total|3,75"}));
}

TEST_F(Reports, AReaderThatHangsIsStoppedWithAllThatItStarted)
{
    // Like LibreOffice's starter, the program hands its work to a child of its own and waits for it.
    const QString started = file("pid");
    // The shell writes the process number of its background sleep to the file and then waits. The
    // sleep of 300 seconds far outlasts the limit of 1500 milliseconds, so outputOf has to step
    // in.
    const auto hang = [&] {
        outputOf("sh", {"-c", "sleep 300 & echo $! > " + started + "; wait"}, std::chrono::milliseconds(1500));
    };
    // outputOf reports the timeout as a test failure of its own; this macro catches the failure
    // and demands it, so the test goes on to look at the child.
    EXPECT_NONFATAL_FAILURE(hang(), "sh failed");

    const QString pid = QString::fromUtf8(readFile(started)).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    // A killed process may take a moment to disappear, so its state is polled for up to five
    // seconds.
    QDeadlineTimer deadline(5000);
    const auto running = [&] {
        QFile stat("/proc/" + pid + "/stat");
        // The state follows the name in parentheses. Z marks a process that has ended but was not
        // yet collected by its parent, which counts as stopped, as does a missing file.
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    };
    while (running() && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_FALSE(running()) << "process " << pid.toStdString() << " is still running";
}

TEST_F(Reports, ThePreviewFindsTurnsPagesAndPrintsARange)
{
    Report report = reportOf("<report><table data='N'><column field='nome'/></table></report>");
    ReportPreview preview(report.data("N", numbered(300)), {Export::pdf}, nullptr);
    preview.show();
    auto* page = preview.findChild<QSpinBox*>();
    // A spin box has a line edit inside it, so only the direct children of the tool bar are looked
    // at to find the search field.
    auto* search = preview.findChild<QToolBar*>()->findChild<QLineEdit*>({}, Qt::FindDirectChildrenOnly);
    // The text is typed in capitals, accents included, while the rows read "Conceição nº 150", so
    // the search has to ignore case.
    search->setText("CONCEIÇÃO Nº 150");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(page->text(), QString("3 de %1").arg(preview.pageCount()));
    EXPECT_FALSE(preview.printed());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(file("a.pdf"));
    // The file must hold two pages that keep their numbers from the whole report, 2 and 3, and are
    // not counted again from 1.
    printer.setFromTo(2, 3);
    preview.print(printer);
    EXPECT_TRUE(preview.printed());
    EXPECT_THAT(pdfPages(file("a.pdf")), testing::ElementsAre(HasText("Página 2 de"), HasText("Página 3 de")));
}

TEST_F(Reports, ThePreviewShowsTheFirstPageWhileTheRestIsLaidOutAndNumbersThemAfter)
{
    // Runs the event loop in short turns so that the preview can go on working, and returns
    // whether the condition came true within 30 seconds.
    const auto waitFor = [](const std::function<bool()>& condition) {
        QElapsedTimer watch;
        for (watch.start(); !condition() && watch.elapsed() < 30'000;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    };
    Report report = reportOf(R"(<report title="Nomes"><table data="N"><group by="grupo" label="Grupo [grupo]"/>
                                  <column field="n"/><column field="nome"/><column field="valor" total="sum"/>
                                </table></report>)");
    // Both layouts print the minute of issue, which may turn between them.
    report.data("N", numbered(40'000)).set("Emissao", QDateTime(QDate(2031, 6, 20), QTime(4, 19)));
    ReportPreview preview(report, {Export::pdf}, nullptr);
    preview.show();
    auto* page = preview.findChild<QSpinBox*>();
    User user;

    // Shown, and turned, while the layout goes on; the count is not known yet.
    ASSERT_FALSE(preview.isComplete());
    // The space after the 1 keeps "nº 10" and the like from matching. The page number is left out
    // of the footer until the number of pages is known.
    EXPECT_THAT(preview.textOf(0), AllOf(HasText("Nomes"), HasText("Conceição nº 1 "), Not(HasText("Página"))));
    ASSERT_TRUE(waitFor([&] { return preview.pagesReady() >= 2; }));
    user.click(preview, "Próxima página");
    // On a busy machine the click may come after the last page; then the count is there already.
    if (!preview.isComplete())
        EXPECT_EQ(page->text(), "2 de …");

    ASSERT_TRUE(waitFor([&] { return preview.isComplete(); }));
    const int count = preview.pagesReady();
    // The page chosen during the layout stays the current one when the layout ends; the count is
    // filled in beside it, and in the footers of pages that were shown before.
    EXPECT_EQ(page->text(), QString("2 de %1").arg(count));
    EXPECT_THAT(preview.textOf(0), HasText(QString("Página 1 de %1").arg(count)));
    EXPECT_THAT(preview.textOf(count - 1), HasText("Conceição nº 40000"));
    // The same pages as the layout in one go.
    EXPECT_EQ(preview.text(), report.layOut().text());
}

TEST_F(Reports, AFaultFoundAfterTheFirstPageClosesThePreviewAndIsRaised)
{
    // The section is visible on row 30000 alone, and its table has no data. The layout therefore
    // goes well for many pages and fails long after the first one is on the screen.
    Report report = reportOf(R"(<report><table data="N"><column field="nome"/><detail>
                                  <section visible="n = 30000"><table data="Ausente"><column field="x"/></table></section>
                                </detail></table></report>)");
    ReportPreview preview(report.data("N", numbered(40'000)), {Export::pdf}, nullptr);
    // The constructor returns with a page ready, so it neither waits for the whole layout nor
    // meets the problem.
    EXPECT_GE(preview.pagesReady(), 1);
    try {
        // The error arises while the window's own event loop runs; exec() has to close the window
        // and hand the error to its caller.
        preview.exec();
        ADD_FAILURE() << "no fault was raised";
    } catch (const Error& error) {
        EXPECT_THAT(messageOf(error), HasText("Ausente"));
    }
    EXPECT_FALSE(preview.isVisible());
    // The layout never finished, so asking for the text raises the error again instead of
    // returning the pages made so far.
    EXPECT_THROW(preview.text(), Error);
}

TEST_F(Reports, ThePreviewsButtonsTurnThePaperAndExportAPictureFromAColumn)
{
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QBuffer png;
    logo.save(&png, "PNG");
    Report report = reportOf("<report style='blank' data='E'><letterhead logo='logo' title='Recibo'/></report>");
    // The logo comes from a column of the report's data, not from set(). The list of exports
    // decides which buttons can be used, and Excel is not in it.
    ReportPreview shown(report.data("E", rowsOf({"logo"}, {{png.data()}})), {Export::jpeg, Export::rtf}, nullptr);
    shown.show();

    User user;
    // The answers are lined up before the clicks, because a dialog blocks the click that opens it.
    // They are used in order: the page setup, then a file name for the JPEG and one for the RTF.
    user.expect({dialog<QPageSetupDialog>([&](QPageSetupDialog& setup) {
                     user.click(setup, "landscape");
                     setup.accept();
                 }),
                 ::file(file("a")), ::file(file("b"))});
    for (const char* button : {"Configurar página", "JPEG", "RTF"})
        user.click(shown, button);

    const QImage page(file("a.jpg"));
    EXPECT_GT(page.width(), page.height());
    // This point lies in the logo. White paper would have a green part near 255 and pure red has
    // 0; the margin up to 20 allows for the small colour changes of JPEG.
    EXPECT_LT(page.pixelColor(200, 150).green(), 20);
    EXPECT_THAT(QString(readFile(file("b.rtf"))), HasText("pngblip"));
    EXPECT_FALSE(user.canUse(shown, "Excel"));
}

TEST_F(Reports, APreparedReportOpensAgainWithItsDataAndItsOutline)
{
    Report report = reportOf(R"(<report title="Ordens" orientation="landscape">
        <table data="Ordens" title="Por regional">
          <group by="nmRegional" label="Regional [nmRegional]"/>
          <group by="nmFilial" label="Filial [nmFilial]"/>
          <column field="cdOS"/><column field="dtOS" format="date"/><column field="vlItem" format="money" total="sum"/>
          <column name="escondida" field="vlOS" format="money"/>
        </table></report>)");
    // The column is hidden from code and not in the template, so the prepared file has to carry
    // the result and not just the template's name.
    report.object("escondida").setVisible(false);
    // The program always stamps a report with the moment it was run, which the prepared file keeps.
    report.set("Emissao", QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
    ReportPreview shown(report.set("Usuario", "Maria d'Ávila"), {Export::pdf}, nullptr);
    shown.resize(1000, 700);
    shown.show();
    QApplication::processEvents();
    EXPECT_GT(shown.findChild<QSplitter*>()->height(), 600) << "the pages take the height of the window";
    // Two spaces stand for one level of the outline: the table's title, then the outer group, then
    // the inner one.
    EXPECT_EQ(shown.outlineTexts(), (QStringList{"Por regional", "  Regional Norte", "    Filial Sobral",
                                                 "    Filial Tianguá", "  Regional Sul", "    Filial Crato"}));

    User user;
    // The name is given without an extension, and the file must appear as pronto.exqr.
    user.expect({::file(file("pronto"))});
    user.click(shown, "Salvar relatório preparado");
    ASSERT_TRUE(QFile::exists(file("pronto.exqr")));

    // Opened again without its template, it prints the same, hidden column and paper included.
    QFile::remove(file("Teste.fr3"));
    // This preview starts from another template with other text, so what it shows after opening
    // can come from the prepared file alone.
    ReportPreview opened(reportOf("<report><p>Outro</p></report>"), {Export::pdf}, nullptr);
    opened.show();
    user.expect({::file(file("pronto.exqr"))});
    user.click(opened, "Abrir relatório preparado");
    EXPECT_EQ(opened.text(), shown.text());
    EXPECT_EQ(opened.outlineTexts(), shown.outlineTexts());
    // 1.000,00 occurs only in the hidden column, so its absence shows that the column stayed
    // hidden.
    EXPECT_THAT(opened.text(), AllOf(HasText("Maria d'Ávila"), HasText("01/03/2025 10,50"), Not(HasText("1.000,00"))));
    user.click(opened, "Estrutura");
    EXPECT_TRUE(opened.findChild<QTreeWidget*>()->isVisible());

    writeFile(file("outro.exqr"), "not a report");
    // A file that cannot be read must leave the report that is already open in place, as the last
    // check confirms.
    user.expect({::file(file("outro.exqr")), error("O arquivo não é um relatório preparado.")});
    user.click(opened, "Abrir relatório preparado");
    EXPECT_EQ(opened.text(), shown.text());
}

TEST_F(Reports, TenThousandRowsCostLittleMoreThanDrawingThem)
{
    const Rows rows = numbered(10'000);
    Report report = reportOf(R"(<report><table data="N"><column field="n"/><column field="grupo"/><column field="nome"/>
                                <column field="dia"/><column field="valor" total="sum"/></table></report>)");
    report.data("N", rows);
    // The yardstick: the same 10,000 rows of five cells drawn at fixed places without any layout.
    // With 52 rows to a page it makes 193 pages, and row > 0 avoids an empty page at the start.
    const auto bareLoop = [&] {
        QPdfWriter writer(file("bare.pdf"));
        writer.setResolution(720);
        QPainter painter(&writer);
        painter.setFont(QFont("Liberation Sans", 8));
        for (int row = 0; row < rows.size(); ++row) {
            if (row > 0 && row % 52 == 0)
                writer.newPage();
            for (int column = 0; column < 5; ++column)
                painter.drawText(column * 1000, 100 + row % 52 * 140, rows.at(row, column).text());
        }
    };
    // Processor time, and the best of three, so that a busy machine does not decide.
    const auto cost = [](const auto& work) {
        std::clock_t best = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 3; ++run) {
            const std::clock_t start = std::clock();
            work();
            best = std::min(best, std::clock() - start);
        }
        return best;
    };
    const std::clock_t ours = cost([&] { report.savePdf(file("a.pdf")); }), bare = cost(bareLoop);
    std::cout << "report " << ours << ", bare loop " << bare << " ticks\n";
#ifndef __SANITIZE_ADDRESS__
    // The limit is left out under the address sanitizer, whose checks slow the two sides by
    // different amounts.
    EXPECT_LT(ours, 2 * bare);
#endif
}
