#include "platform/values/Error.h"
#include "platform/values/IniFile.h"
#include "platform/values/dates.h"
#include "platform/values/formats.h"
#include "support/printing.h"

TEST(Decimal, RoundsByTheNamedMode)
{
    const struct {
        Decimal value, halfAway, halfEven, truncate;
    } cases[] = {{2.345_dec, 2.35_dec, 2.34_dec, 2.34_dec},
                 {2.355_dec, 2.36_dec, 2.36_dec, 2.35_dec},
                 {-2.345_dec, -2.35_dec, -2.34_dec, -2.34_dec},
                 {2.345000001_dec, 2.35_dec, 2.35_dec, 2.34_dec}};
    for (const auto& each : cases) {
        EXPECT_EQ(each.value.rounded(2, Rounding::halfAway), each.halfAway);
        EXPECT_EQ(each.value.rounded(2, Rounding::halfEven), each.halfEven);
        EXPECT_EQ(each.value.rounded(2, Rounding::truncate), each.truncate);
    }
}

TEST(Decimal, IsExact)
{
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ(99999999.99_dec * 1000, 99999999990_dec);
    EXPECT_EQ(Decimal(100).dividedBy(-3, 2, Rounding::halfAway), -33.33_dec);
    EXPECT_EQ((19.99_dec).percent(12.5_dec), 2.49875_dec);
    EXPECT_THROW((void)Decimal(1).dividedBy(0, 2, Rounding::truncate), Error);
    EXPECT_THROW(999999999999999_dec * 999999999999999_dec, Error);
}

TEST(Formats, AreBrazilian)
{
    EXPECT_EQ(formatMoney(-1234567.005_dec), "-1.234.567,01");
    EXPECT_EQ(formatMoney(-123), "-123,00");
    EXPECT_EQ(formatMoney(-0.001_dec), "0,00");
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2025, 3, 9), QTime(7, 5))), "09/03/2025 07:05");
    EXPECT_EQ(monthName(3), "março");

    EXPECT_EQ(parseNumber("1.234,5"), 1234.5_dec);
    for (const char* bad : {"", "-", ",", "1.5", "1,2,3", "1e3", "abc"})
        EXPECT_FALSE(parseNumber(bad)) << bad;
    EXPECT_EQ(parseDate("29/02/2024"), QDate(2024, 2, 29));
    for (const char* bad : {"29/02/2025", "  /  /    ", "01/01/25", "01/01/0025"})
        EXPECT_FALSE(parseDate(bad).isValid()) << bad;
    for (const char* bad : {"24:00", "12:6", ":"})
        EXPECT_FALSE(parseTime(bad).isValid()) << bad;
}

TEST(Formats, LayOutDocumentsAndPhonesOfEveryList)
{
    const std::pair<const char*, const char*> documents[] = {{"52998224725", "529.982.247-25"},
                                                             {"529.982.247-25", "529.982.247-25"},
                                                             {"11222333000181", "11.222.333/0001-81"},
                                                             {" 11.222.333/0001-81", "11.222.333/0001-81"},
                                                             {"1234", "1234"},
                                                             {"CPF 52998224725 e mais", "CPF 52998224725 e mais"},
                                                             {"cpf52998224725", "cpf52998224725"}};
    for (const auto& [stored, shown] : documents)
        EXPECT_EQ(formatValue(stored, Format::document), shown) << stored;
    const std::pair<const char*, const char*> phones[] = {{"8532221234", "(85) 3222-1234"},
                                                          {"85998765432", "(85) 99876-5432"},
                                                          {"(85) 3222-1234", "(85) 3222-1234"},
                                                          {"998765432", "99876-5432"},
                                                          {"32221234", "3222-1234"},
                                                          {"123", "123"},
                                                          {"8532221234 / 85998765432", "8532221234 / 85998765432"},
                                                          // the trunk prefix and the country code are not an area
                                                          {"085 3222-1234", "(85) 3222-1234"},
                                                          {"085998765432", "(85) 99876-5432"},
                                                          {"+55 85 99876-5432", "(85) 99876-5432"},
                                                          {"+55 (85) 3222-1234", "(85) 3222-1234"},
                                                          {"0800 123 4567", "0800 123 4567"},
                                                          {"+1 305 555 1234", "+1 305 555 1234"},
                                                          // a word beside the number stays
                                                          {"Ana 8532221234", "Ana 8532221234"},
                                                          {"tel 85998765432", "tel 85998765432"}};
    for (const auto& [stored, shown] : phones)
        EXPECT_EQ(formatValue(stored, Format::phone), shown) << stored;
    EXPECT_EQ(formatValue(Null, Format::phone), "");

    for (const char* field : {"cdCPF", "cdCPF_Formatado", "cdCPFCNPJSolicitante", "cdCNPJ"})
        EXPECT_EQ(formatOfColumn(field, Format::plain), Format::document) << field;
    for (const char* field : {"cdTelefone1", "cdCelular", "nrTelefoneContato"})
        EXPECT_EQ(formatOfColumn(field, Format::plain), Format::phone) << field;
    for (const char* field : {"idTelefone", "flCelular", "nmPessoa"})
        EXPECT_EQ(formatOfColumn(field, Format::plain), Format::plain) << field;
    EXPECT_EQ(formatOfColumn("cdCPF", Format::money), Format::money);
}

TEST(Dates, CountBoundariesButAgeCountsBirthdays)
{
    const QDateTime late(QDate(2024, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(minutesBetween(late, late.addSecs(1)), 1);
    EXPECT_EQ(monthsBetween(late.date(), QDate(2025, 1, 1)), 1);
    EXPECT_EQ(age(QDate(2000, 5, 10), QDate(2025, 5, 9)), 24);
    EXPECT_EQ(age(QDate(2000, 5, 10), QDate(2025, 5, 10)), 25);
    EXPECT_EQ(weekday(QDate(2025, 6, 1)), 1);
}

TEST(IniFile, KeepsCommentsAndTakesValuesAsTheyStand)
{
    QTemporaryDir folder;
    const IniFile ini(folder.filePath("new/Config.ini"));
    ini.WriteString("Conexao.Matriz", "Servidor", R"(db,5433\a=b)");
    EXPECT_FALSE(QFile::permissions(ini.FileName()) & (QFile::ReadGroup | QFile::ReadOther));

    QFile file(ini.FileName());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("; Database=comment\n[Outra]\nServidor=x\n");
    file.close();
    ini.WriteString("conexao.matriz", "Erro", "one\n[two]");

    EXPECT_EQ(ini.ReadSections(), QStringList({"Conexao.Matriz", "Outra"}));
    EXPECT_EQ(ini.ReadString("CONEXAO.MATRIZ", "servidor"), R"(db,5433\a=b)");
    EXPECT_THROW(ini.RequireString("Conexao.Matriz", "Database"), Refusal);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("; Database=comment"));
}
