#include "platform/sheet/Workbook.h"
#include "platform/values/Error.h"
#include "support/User.h"
#include "support/printing.h"
#include "support/readers.h"

TEST(Workbook, CellsHaveTheTypesOfTheirValues)
{
    Workbook workbook;
    workbook.addSheet("Capa");
    Sheet& sheet = workbook.addSheet("Custos: 12/2025");
    sheet.font = "Tahoma";
    sheet.write(1, 1, "Custos por filial", {.bold = true, .fill = Qt::black});
    sheet.merge({1, 1, 1, 3});
    sheet.write(2, 1, "=1+1");
    sheet.write(2, 2, "001");
    sheet.write(2, 3, 7, {.format = SheetFormat::text});
    sheet.write(2, 4, 1234.5_dec, {.format = SheetFormat::money});
    sheet.write(2, 5, QDate(2025, 12, 31));
    sheet.write(2, 6, QDateTime({2025, 12, 31}, {18, 5}));
    sheet.write(2, 7, QDate(1899, 5, 1));
    sheet.fitColumns();
    const QTemporaryDir folder;
    workbook.save(folder.filePath("a.xlsx"));

    const ReadSheet read = readSheet(folder.filePath("a.xlsx"), 1);
    EXPECT_EQ(read.name, "Custos 12 2025");
    EXPECT_EQ(read.merged, QStringList{"A1:C1"});
    EXPECT_EQ(read["A1"].font + read["A1"].fill, "Tahoma#000000");
    EXPECT_EQ(read.row(2), "=1+1|001|7|1234.5|2025-12-31 00:00:00|2025-12-31 18:05:00|01/05/1899");
    QStringList types;
    for (const char* cell : {"A2", "B2", "C2", "D2", "E2", "F2", "G2"})
        types << read[cell].type;
    EXPECT_EQ(types.join(' '), "text text text number date date text");
    EXPECT_EQ(read["D2"].format, R"("R$" #,##0.00)");
}

TEST(Workbook, FormulasAreStoredWithTheirResults)
{
    Workbook workbook;
    Sheet& sheet = workbook.addSheet("Totais");
    sheet.write(1, 1, 10.25_dec);
    sheet.write(2, 1, -4);
    sheet.write(3, 1, "texto");
    sheet.write(4, 1, Formula::sum(CellRange::column(1, 1, 3)));
    sheet.write(4, 2, Formula::count(CellRange::column(1, 1, 3)));
    sheet.write(4, 3, Formula::sumOfPositives(CellRange::column(1, 1, 4)) / 2);
    sheet.write(4, 4, Formula::sum(CellRange::column(4, 4, 3)));
    sheet.write(4, 5, Formula::sum({CellRange::column(1, 2, 2), CellRange{1, 1, 1, 2}}));
    User user;
    workbook.open();

    const QString path = user.openedUrls.value(0).toLocalFile();
    const ReadSheet read = readSheet(path);
    EXPECT_EQ(read.row(4), "6.25|2|8.25|0|6.25");
    EXPECT_EQ(read["C4"].formula, R"(=SUMIF(A1:A4,">0")/2)");
    EXPECT_EQ(read["E4"].formula, "=SUM(A2,A1:B1)");
    const QString folder = QFileInfo(path).path();
    EXPECT_FALSE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther));
    QDir(folder).removeRecursively();

    EXPECT_THROW(workbook.save(folder + "/a.xlsx"), Error);
}
