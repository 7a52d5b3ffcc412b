/*
 * Exports the orders of one day and compares the three text files with fixed-width records, byte
 * by byte. The fixture places one order at the end of 3 February 2001; each test changes or bills
 * it, runs the export through the form and reads the folder. Other tests cover the refusals of the
 * form and a write that fails on its last file.
 */
#include "platform/values/files.h"
#include "reports/financial/DebtTest.h"

namespace {

/// An order of the last minute of a day that has no other.
class AccountingExport : public DebtTest {
protected:
    // Half a minute before midnight, so the order is found only if the end date covers its whole
    // day.
    AccountingExport() { order.set("dtOS", QDateTime(day, QTime(23, 59, 30))); }

    QByteArray written(const QString& name) const { return readFile(folder.filePath(name)); }
    // The pattern also catches directories and names that go on after ".txt", so leftovers of a
    // write would show. Sorting by name matches the order of names.
    QStringList files() const { return QDir(folder.path()).entryList({"*.txt*"}, QDir::AllEntries, QDir::Name); }

    const QDate day{2001, 2, 3};
    const OrderToBill order;
    const QStringList names{"FMVI2.txt", "FMVIM.txt", "SRC.txt"};
};

} // namespace

TEST_F(AccountingExport, FieldsHaveTheirPlacesInBytes)
{
    const Record os = LeOS(order.id);
    order.set("cdOS", 4321001);
    order.set("dsNotaFiscal", " 1234567890");
    order.bill(1200.5_dec, 0, 13);
    // The total is 1200.50 + 300.00 = 1500.50 and the second amount shows just the 300.00. The
    // deleted 77 appears in neither.
    order.bill(300);
    ExcluiFatura(order.bill(77));
    // The name tries a tab, a line break, characters outside Windows-1252 and an accent written as
    // a separate mark. It must come out as 40 bytes: 22 up to the space after "José", then 18 of
    // the 30 letters ç.
    db.run("update tbgPessoa set nmPessoa = ? where idPessoa = ?",
           "\tJoão d’Ávila\n🌹 Ł Jose\u0301 " + QString(30, u'ç'), os["idPessoaSolicitante"]);
    db.run("update tbgPessoaFisica set cdCPF = '52998224725' where idPessoa = ?", os["idPessoaSolicitante"]);
    db.run("update tbgLogradouro set nmLogradouro = 'Rua Ipê', cdCEP = '60000-123' where idLogradouro = ?",
           os["idLogradouroSolicitante"]);
    const Record home = db.first("select * from vwEndereco where idLogradouro = ?", os["idLogradouroSolicitante"]);
    db.run("update tbgCidade set nmCidade = 'São Gonçalo do Amarante' where idCidade = ?", home["idCidade"]);
    runExport(openExport(day));

    const auto blanks = [](int width) { return QByteArray(width, ' '); };
    const QByteArray state = home.text("sgEstado").toLatin1();
    // The city is cut to 20 bytes. Its literal is split after \xe7 because the next letter, a,
    // would be read as another hexadecimal digit.
    EXPECT_EQ(written("SRC.txt"), blanks(171) + "Jo\xe3o d\x92\xc1vila ? ? Jos\xe9 " + QByteArray(18, '\xe7') +
                                      "  Rua Ip\xea" + blanks(33) +
                                      "S\xe3o Gon\xe7"
                                      "alo do Amara60000123" +
                                      state + "52998224725" + blanks(7) + "\r\n");
    // The note number loses its leading space and is cut to eight characters; the order code is
    // padded with zeros to eight. The first amount starts at byte 64: 9 + 8 + 26 + 21.
    EXPECT_EQ(written("FMVIM.txt"), "S12345678" + blanks(8) + "04321001002001020320010203" + QByteArray(21, '0') +
                                        "      1500.50       300.00" + blanks(13) + state + blanks(212) +
                                        "23:59:3023:59:30 20010203 \r\n");
    EXPECT_EQ(written("FMVI2.txt"), "S04321001\r\n");
    EXPECT_EQ(written("SRC.txt").size(), 301 + 2);
    EXPECT_EQ(written("FMVIM.txt").size(), 343 + 2);
}

TEST_F(AccountingExport, AFirmGoesByItsCnpjAndAnotherBranchLeavesTheFilesEmpty)
{
    const Record firm = db.first("select * from tbgPessoaJuridica where cdCNPJ is not null order by idPessoa");
    order.set("idPessoaSolicitante", firm["idPessoa"]);
    order.set("idLogradouroSolicitante", Null);
    order.set("idFilialDestino", 2);
    auto& form = openExport(day);
    runExport(form);
    // With no address, the first thing after byte 211, where the name ends, is the CNPJ.
    EXPECT_EQ(QString(written("SRC.txt").mid(211).trimmed()), firm.text("cdCNPJ"));
    EXPECT_EQ(written("FMVIM.txt").mid(64, 26), "         0.00         0.00");

    // The order is destined for branch 2 and still drops out, since the filter looks at the branch
    // of registration. The files are written all the same, replacing the earlier ones.
    user.choose(form, "Filial Prestadora (filial onde foi feito o cadastro da OS)", 2);
    runExport(form);
    EXPECT_EQ(files(), names);
    for (const QString& name : names)
        EXPECT_EQ(written(name), "");
}

TEST_F(AccountingExport, NeedsItsDatesAndThenAFolder)
{
    auto& form = user.open("Exportação Exequor / Mastermaq");
    user.press(form, Qt::Key_Escape);
    // Each pass meets one refusal and then fills the field that caused it, so the next pass
    // reaches the next check. The last pass has both dates and stops at the folder.
    for (const auto& [field, refusal] : {std::pair{"Do Dia", "A data inicial digitada é inválida!"},
                                         {"Ao Dia", "A data final digitada é inválida!"},
                                         {"Ao Dia", "Selecione a pasta para salvar os arquivos."}}) {
        user.expect({error(refusal)});
        user.click(form, "Exportar");
        user.type(form, field, "03022001");
    }
}

TEST_F(AccountingExport, TheOldSetStaysWhenTheLastFileCannotBeReplaced)
{
    fileWith("SRC.txt", "antigo");
    // A directory under the name of a file makes that file impossible to replace.
    QDir(folder.path()).mkdir("FMVI2.txt");
    auto& form = openExport(day);
    user.expect({error("FMVI2.txt")});
    user.click(form, "Exportar");
    EXPECT_EQ(written("SRC.txt"), "antigo");
    // FMVIM.txt is absent too: the failure on one file leaves none of the new set behind.
    EXPECT_EQ(files(), (QStringList{"FMVI2.txt", "SRC.txt"}));
}
