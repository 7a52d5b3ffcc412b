/*
 * Issues slips for the demo's bank accounts and compares what is stored with digits, names and
 * messages written out here. Most tests follow one path: newRequest gives a request, issue or
 * issued makes its slip, and slipOf reads it back, or finds nothing after a refusal. The bank's
 * number comes from a database sequence, so tests that expect exact digits set that sequence first
 * with nextNumber. Others change the settings, the clock, the web service's answers or the
 * connection itself, and the last one runs sixteen processes at once.
 */
#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/SlipTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Slip 987654 of each of the demo's issuers.
const struct {
    int idBanco;
    // The end of the sequence's name; nextNumber puts the fixed beginning before it.
    QString sequence;
    // How many digits the number may have, without its check digit: 7 lets 9999999 through and
    // refuses 10000000.
    int width;
    // The last group of typedLine is the due date's factor and the amount in cents: 16560000015050
    // is factor 1656 and 150.50.
    QString agencyAndCode, number, wallet, typedLine;
} banks[] = {
    {BancoBoleto::Bradesco, "braBoleto", 11, "1234-5 / 0012345-6", "0900000987654-8", "09",
     "23791.23405 90000.098765 54001.234506 6 16560000015050"},
    {BancoBoleto::Itau, "itauBoleto", 8, "1500/05206-1", "109/00987654-9", "109",
     "34191.09008 98765.491505 00520.610007 6 16560000015050"},
    {BancoBoleto::BancoDoBrasil, "bbBoleto", 10, "3456-7/45678-9", "23456780000987654", "17",
     "00190.00009 02345.678003 00987.654175 6 16560000015050"},
    {BancoBoleto::Santander, "sanBoleto", 7, "004321/7654321", "09876545", "101",
     "03399.76540 32100.000093 87654.501011 6 16560000015050"},
    {BancoBoleto::SantanderCemiterio, "sanBoletoCemiterio", 7, "004321/7654322", "09876545", "101",
     "03399.76540 32200.000092 87654.501011 3 16560000015050"},
    {BancoBoleto::Grafeno, "graBoleto", 11, "0001-0 / 8123456-7", "00000987654-9", "01",
     "27490.00101 10000.098763 54812.345608 1 16560000015050"},
    {BancoBoleto::Safra, "safraBoleto", 9, "011500 / 005812345", "000987654", "1",
     "42297.11504 00058.123456 00098.765423 1 16560000015050"},
    {BancoBoleto::Sofisa, "sofisaBoleto", 10, "0001-9/1234567", "00009876544", "121",
     "63790.00117 21123.456705 00098.765449 3 16560000015050"},
    {BancoBoleto::C6, "c6Boleto", 10, "000001/4567890", "9876549", "10",
     "33690.00009 45678.900007 09876.541047 1 16560000015050"},
    {BancoBoleto::BMP, "idContaBancaria5", 11, "0001/812345-6", "00000987654-9", "01",
     "27490.00101 10000.098763 54081.234509 8 16560000015050"},
    {BancoBoleto::QI, "idContaBancaria7", 11, "0001/765432-1", "00000987654-8", "09",
     "32990.00103 90000.098765 54076.543203 9 16560000015050"},
};

void nextNumber(const QString& sequence, qint64 number)
{
    // With false as third argument, setval makes the next nextval return number itself and not
    // number + 1. PostgreSQL folds the unquoted name to lower case when it looks the sequence up.
    db.run("select setval(?::text, ?, false)", "SEQ_nnNossoNumero_" + sequence, number);
}

void setSetting(const QString& name, const QString& value)
{
    // The name is what follows "BOLETO ADM " in nmParametro, to the letter; one that matches no
    // row changes nothing.
    db.run("update cntParametro set vlTexto = ? where nmParametro = ?", value, "BOLETO ADM " + name);
}

using SlipIssue = SlipTest;

TEST(SlipDigits, TheFactorStartsAgainAfter9999)
{
    // The factor counts days from the first case's date up to 9999, and the day after that goes
    // back to 1000, not to 0000, so that a cycle has 9000 days from then on. 1327 is thus the
    // 327th day after the restart.
    const std::pair<QDate, QString> cases[] = {
        {{1997, 10, 7}, "0000"}, {{2000, 7, 3}, "1000"},   {{2025, 2, 21}, "9999"}, {{2025, 2, 22}, "1000"},
        {{2026, 1, 15}, "1327"}, {{2049, 10, 13}, "9999"}, {{2049, 10, 14}, "1000"}};
    for (const auto& [due, factor] : cases)
        EXPECT_EQ(FatorVencimento(due), factor);
    // The day before the count begins has no factor, not even a negative one.
    EXPECT_THROW(FatorVencimento({1997, 10, 6}), Error);
}

// Each expected text joins the answers of Modulo11, Modulo11Bradesco and Modulo11Santander, in
// this order. The digit 6 gives 6 × 2 = 12 and remainder 1, where 11 - 1 = 10 is no single digit:
// the answers are 1, P and 0. The digit 1 leaves 2, and the three agree on 11 - 2 = 9.
TEST(SlipDigits, EachModulo11HasItsOwnAnswerToTheSmallRemainders)
{
    // With weight 2, the digits 0, 6, 5 and 1 leave the remainders 0, 1, 10 and 2.
    for (const auto& [digit, expected] : {std::pair{"0", "100"}, {"6", "1P0"}, {"5", "111"}, {"1", "999"}})
        EXPECT_EQ(Modulo11(digit) + Modulo11Bradesco(digit) + Modulo11Santander(digit), expected);
    // The weights go from 2 to 7 and start again. The 9 is twelfth from the right and weighs 7, so
    // 9 × 7 + 2 × 2 = 67 leaves 1, hence the P; weights that went on to 9 would leave 5.
    EXPECT_EQ(Modulo11Bradesco("0900000000002"), "P");
    // A sum of 0 must answer 0, not 10 - 0 = 10.
    EXPECT_EQ(Modulo10("0000"), "0");
    EXPECT_THROW(Modulo10("12 3"), Error);
}

TEST_F(SlipIssue, EachBankWritesItsOwnDigits)
{
    for (const auto& bank : banks) {
        SCOPED_TRACE(bank.sequence.toStdString());
        // Set before issuing, so that the slip draws 987654 whatever was drawn earlier.
        nextNumber(bank.sequence, 987654);
        const PedidoDeBoleto request = newRequest();
        issued(bank.idBanco, request);

        const Record slip = slipOf(request);
        EXPECT_EQ(slip.integer("idBancoBoleto"), bank.idBanco);
        EXPECT_EQ(slip.text("dsAgenciaCodCedente"), bank.agencyAndCode);
        EXPECT_EQ(slip.text("dsNossoNumero"), bank.number);
        EXPECT_EQ(slip.text("cdCarteira"), bank.wallet);
        EXPECT_EQ(slip.text("dsLinhaDigitavel"), bank.typedLine);
        // Worked out again from the stored barcode, the typed line must come out the same, so the
        // two columns agree for these accounts.
        EXPECT_EQ(LinhaDigitavel(slip.text("cdCodBarras")), bank.typedLine);
        EXPECT_EQ(slip.text("codQrCode"), "");
        EXPECT_EQ(movementsOf(request), "01");

        // Banks 2, 9 and 13 write the invoice's number with 9 digits and the others with 10,
        // except the one singled out below, which repeats the number drawn from the sequence.
        const bool nineDigits = QList<int>{2, 9, 13}.contains(bank.idBanco);
        EXPECT_EQ(slip.text("nnDocumento"), bank.idBanco == BancoBoleto::Sofisa
                                                ? "987654"
                                                : ComZeros(QString::number(request.idFatura), nineDigits ? 9 : 10));
    }
}

TEST_F(SlipIssue, ANumberTooWideForTheBankFails)
{
    for (const auto& bank : banks) {
        // The largest number that fits, such as 9999999 for width 7, is still issued. That moves
        // the sequence on to 10000000, which must be refused and not cut to size.
        nextNumber(bank.sequence, QString(bank.width, '9').toLongLong());
        issued(bank.idBanco);
        const PedidoDeBoleto request = newRequest();
        EXPECT_THAT(issue(bank.idBanco, request).Erro, HasText("nosso número"));
        EXPECT_FALSE(slipOf(request));
    }
}

TEST_F(SlipIssue, NamesThePayerAndFallsBackOnAPostalCode)
{
    // Issues the slip and reads the payer's six columns by the id that issued returns. As
    // concat_ws leaves nulls out, a null column shows as one part fewer.
    const auto payer = [](int idBanco, const PedidoDeBoleto& request) {
        const Sql text(R"(
            select concat_ws('|', nmSacado, cdCPFSacado, nmEnderecoSacado, nmCidadeSacado, cdUFSacado, cdCEPSacado)
            from cntBoleto where idBoleto = ?)",
                       issued(idBanco, request));
        return db.value(text).text();
    };
    EXPECT_EQ(payer(2, newRequest()), "José D'Ávila|52998224725|Rua 1º de Março|São João|MG|36010000");
    // For bank 9 the accents go and º becomes o, while bank 2 keeps the text as it was entered.
    EXPECT_EQ(payer(9, newRequest()), "Jose D'Avila|52998224725|Rua 1o de Marco|Sao Joao|MG|36010000");
    // A postal code of zeros and an empty one both give way to 01001000. The state is SP with bank
    // 26 but stays MG with bank 7.
    EXPECT_THAT(payer(26, newRequest("00000-000")), HasText("|SP|01001000"));
    EXPECT_THAT(payer(7, newRequest("")), HasText("|MG|01001000"));

    PedidoDeBoleto firm = newRequest();
    firm.flPessoaFisica = false;
    // flPessoaFisica decides which document is checked. The request still carries a CPF here,
    // which does not pass as a CNPJ; further down, a valid CNPJ is refused in turn once the flag
    // says that the payer is a person.
    EXPECT_EQ(GeraBoleto(2, firm).Erro, "O CNPJ do pagador é inválido ou ausente.");
    firm.cdCPFCNPJ = "11.222.333/0001-81";
    EXPECT_THAT(payer(2, firm), HasText("|11222333000181|"));
    firm.flPessoaFisica = true;
    EXPECT_EQ(GeraBoleto(2, firm).Erro, "O CPF do pagador é inválido ou ausente.");
}

TEST_F(SlipIssue, BadDataStoresNothingAndSparesTheCallersTransaction)
{
    const PedidoDeBoleto request = newRequest();
    // Each case has the bank, the statement that spoils its data and words expected in the
    // refusal. An amount of 100000000.00 is 10000000000 cents, 11 digits where the barcode has 10.
    // The constraint in the last case is "not valid", which spares the rows already there, yet its
    // check (false) refuses any new one.
    const std::tuple<int, const char*, const char*> cases[] = {
        {3, "update cntParametro set vlTexto = '' where nmParametro like '%ITAU - Carteira'", "44 dígitos"},
        {3, "update cntParametro set vlTexto = '05206' where nmParametro like '%ITAU - Conta%'", "47 dígitos"},
        {3, "delete from cntParametro where idParametro = 9054", "9054"},
        {15, "update cntParametro set vlTexto = '456789-0' where nmParametro like '%C6 - Conta%'", "44 dígitos"},
        {2, "insert into cntParametro (nmParametro) values ('BOLETO ADM BRADESCO - Aceite')", "mais de uma vez"},
        {4, "update cntFatura set vlFatura = 100000000 where vlFatura = 150.50", "não cabe"},
        {5, "delete from tbgLogradouro where nmLogradouro = 'Rua 1º de Março'", "não foi encontrado"},
        {13, "alter table safraBoletoArquivoRemessa add constraint broken check (false) not valid",
         "ferem uma das regras do banco de dados (código 23514)"},
    };
    for (const auto& [idBanco, spoil, reason] : cases) {
        // Not committed, so that the spoiled data goes at the end of the round. The second case
        // needs this: with the wallet still emptied by the first, it would fail for another reason
        // than its own.
        Transaction callers(db);
        db.run(spoil);
        const Emissao outcome = GeraBoleto(idBanco, request);
        EXPECT_FALSE(outcome);
        EXPECT_THAT(outcome.Erro, HasText(reason));
        // After a failed statement PostgreSQL answers no query until a rollback, if only to a
        // savepoint. That slipOf can read here shows that GeraBoleto undid its own work and left
        // the caller's transaction usable.
        EXPECT_FALSE(slipOf(request));
    }
    // These three are refused without a message, so an empty Erro does not mean that a slip was
    // issued: the outcome itself has to be asked.
    for (const Emissao& outcome : {GeraBoleto(0, request), GeraBoleto(7, request), GeraBoletoConta(1, request)})
        EXPECT_TRUE(!outcome && outcome.Erro.isEmpty());
}

/// Whether the server committed a batch before its connection fell is not known, so none of it is issued again.
TEST_F(SlipIssue, ABatchWhoseConnectionFallsIsToldAsFailedAndNotIssuedAgain)
{
    const std::vector<PedidoDeBoleto> requests{newRequest(), newRequest()};
    // cut lets the connection fall just once. If each such statement cut it, a batch issued again
    // would fail as well, and the test could not tell that from a batch left alone.
    db.observer = [&, cut = false](const Sql& statement) mutable {
        if (!cut && statement.text().contains("braBoletoArquivoRemessa", Qt::CaseInsensitive))
            cut = true, cutConnection();
    };
    const std::vector<Emissao> outcomes = GeraBoletos(BancoBoleto::Bradesco, requests);
    db.observer = {};
    ASSERT_EQ(outcomes.size(), 2u);
    for (const Emissao& outcome : outcomes) {
        EXPECT_FALSE(outcome);
        EXPECT_FALSE(outcome.Erro.isEmpty());
    }
    for (const PedidoDeBoleto& request : requests)
        EXPECT_FALSE(slipOf(request));
}

TEST_F(SlipIssue, ItauTypesTheAccountsCheckDigitAsItIsSet)
{
    setSetting("ITAU - Conta do Cedente", "05206-7");
    const PedidoDeBoleto request = newRequest();
    issued(BancoBoleto::Itau, request);
    // The barcode has the digit worked out from agency and account, Modulo10("150005206") = 1,
    // although the setting says 7.
    EXPECT_EQ(slipOf(request).text("cdCodBarras").right(9), "05206" + Modulo10("150005206") + "000");
    // The third group starts at 25, after groups of 11 and 12 characters with a blank behind each.
    // It shows the 7 as set, and its own check digit is worked out with that 7 included.
    EXPECT_EQ(slipOf(request).text("dsLinhaDigitavel").mid(25, 12), "00520.67000" + Modulo10("0052067000"));
}

TEST_F(SlipIssue, GrafenoGivesFiveDaysAtLeast)
{
    // The five days run from the moment of issue, which is 10:00 here. From the 4th, midnight of
    // the 10th is far enough and stands. From the 5th it is ten hours short, so the slip falls due
    // at 10:00 on the 10th; from the 20th, at 10:00 on the 25th.
    for (const auto& [day, due] : {std::pair{4, QDate(2026, 12, 10).startOfDay()},
                                   {5, QDateTime({2026, 12, 10}, {10, 0})},
                                   {20, QDateTime({2026, 12, 25}, {10, 0})}}) {
        setClock(QDate(2026, 12, day));
        const PedidoDeBoleto request = newRequest();
        issued(BancoBoleto::Grafeno, request);
        EXPECT_EQ(slipOf(request).dateTime("dtVencimento"), due);
        // The barcode must follow the date as moved: fifteen days later, the factor 1656 becomes
        // 1671.
        EXPECT_EQ(slipOf(request).text("cdCodBarras").mid(5, 4), FatorVencimento(due.date()));
    }
}

TEST_F(SlipIssue, Branch93PrintsItsOwnInstructionsExceptOnCemeterySlips)
{
    db.run(R"(insert into tbgFilial (idFilial, nmFilial, idEmpresa, idRegional, idFilialAdministrativa)
              values (93, 'Cobrança', 1, 1, 1) on conflict do nothing)");
    PedidoDeBoleto request = newRequest();
    request.idFilialEmite = 93;
    issued(BancoBoleto::Bradesco, request);
    EXPECT_THAT(slipOf(request).text("dsInstrucoes1"), HasText("débito em atraso"));
    EXPECT_EQ(slipOf(request).text("dsInstrucoes2"), "");
    // The same request again with another account, so the change of text can only come from the
    // account.
    issued(BancoBoleto::SantanderCemiterio, request);
    EXPECT_THAT(slipOf(request).text("dsInstrucoes1"), HasText("multa"));
}

TEST_F(SlipIssue, SafraBuildsItsOwnPixCode)
{
    switchOn(9110);
    nextNumber("safraBoleto", 987654);
    const PedidoDeBoleto request = newRequest();
    issued(BancoBoleto::Safra, request);
    // The path ends in a 0 and the 25 digits that follow the amount in the barcode. The typed line
    // in the table above shows the same digits, broken up by its check digits.
    const QString location = "pix.safra.com.br/qr/c/cobv/07115000058123450009876542";
    EXPECT_EQ(slipOf(request).text("codUrlQrCode"), location);
    // Each object is a two-digit tag, a two-digit length and the value. Object 26 holds objects of
    // its own: 4 + 14 characters for br.gov.bcb.pix and 4 + 53 for the location make its length of
    // 75. The last four characters are the CRC.
    EXPECT_EQ(slipOf(request).text("codQrCode"), "00020101021226750014br.gov.bcb.pix2553" + location +
                                                     "5204000053039865802BR5910EXEQUOR SA6009SAO PAULO62070503***"
                                                     "63047585");
    EXPECT_TRUE(hasItsCrc(slipOf(request).text("codQrCode")));
}

/// The receiver's name and city take only what a PIX code's fields allow: printable ASCII, the name of 10 characters.
TEST_F(SlipIssue, SafrasReceiverComesFromTheSettingsAndItsNameHasTenCharacters)
{
    switchOn(9110);
    // The names have ten characters each, blanks and punctuation counted, and a city may be a
    // single letter.
    for (const auto& [name, city] :
         {std::pair{"FLORES LTD", "FORTALEZA"}, {"D'ALVA & C", "MOJI-MIRIM/SP"}, {"A.B.C-12/3", "X"}}) {
        Geral.Ini.WriteString("Safra", "NomeDoRecebedor", name);
        Geral.Ini.WriteString("Safra", "CidadeDoRecebedor", city);
        const PedidoDeBoleto request = newRequest();
        const Emissao outcome = issue(BancoBoleto::Safra, request);
        ASSERT_TRUE(outcome.emitido) << outcome.Erro.toStdString();
        const QString code = slipOf(request).text("codQrCode");
        const QMap<QString, QString> objects = pixObjects(code);
        EXPECT_EQ(objects.value("59"), name);
        EXPECT_EQ(objects.value("60"), city);
        // The value of object 26 is itself a list of objects, so it is taken apart a second time.
        EXPECT_EQ(pixObjects(objects.value("26")).value("25"), slipOf(request).text("codUrlQrCode"));
        EXPECT_TRUE(hasItsCrc(code));
    }
    // The longest host whose location still fits the two digits of the PIX object's length.
    Geral.Ini.WriteString("Safra", "ServidorPix", "cobranca-com-vencimento.pix.safra.com.br");
    // The host has 40 characters; with 11 of path and 26 digits the location has 77. Adding 4 for
    // its tag and length and 18 for the object before it gives 99.
    const PedidoDeBoleto longest = newRequest();
    ASSERT_TRUE(issue(BancoBoleto::Safra, longest).emitido);
    EXPECT_EQ(pixObjects(pixObjects(slipOf(longest).text("codQrCode")).value("26")).value("25"),
              slipOf(longest).text("codUrlQrCode"));
    Geral.Ini.WriteString("Safra", "ServidorPix", "pix.safra.com.br");

    // Both are valid again, so that a refusal below comes from the one setting that its case
    // changes.
    Geral.Ini.WriteString("Safra", "NomeDoRecebedor", "FLORES LTD");
    Geral.Ini.WriteString("Safra", "CidadeDoRecebedor", "FORTALEZA");
    // The first name fails by its length; the second has ten characters and fails by its accent,
    // which is refused and not dropped. The face takes two places in a QString, so that name has
    // size 10 and must be caught by the character, not by the length.
    const std::tuple<const char*, const char*, const char*> refusals[] = {
        {"NomeDoRecebedor", "FLORES", "exatamente 10 caracteres"},
        {"NomeDoRecebedor", "FUNERÁRIAS", "\"Á\""},
        // A character beyond the first 65,536 is named whole, not as half of its pair.
        {"NomeDoRecebedor", "FLORES😀LT", "\"😀\""},
        {"CidadeDoRecebedor", "", "de 1 a 15 caracteres"},
        {"CidadeDoRecebedor", "BELÉM", "\"É\""},
        {"CidadeDoRecebedor", "MACEIÓ", "\"Ó\""},
        {"CidadeDoRecebedor", "SAO\tPAULO", "caractere"},
        {"ServidorPix", "pix.safrá.com.br", "\"á\""},
        // The location object's length has two digits.
        {"ServidorPix", "pix-cobrancas-com-vencimento.safra.com.br", "no máximo 40 caracteres"},
    };
    for (const auto& [setting, value, why] : refusals) {
        const QString before = Geral.Ini.ReadString("Safra", setting, "");
        Geral.Ini.WriteString("Safra", setting, value);
        const PedidoDeBoleto refused = newRequest();
        const Emissao outcome = issue(BancoBoleto::Safra, refused);
        EXPECT_FALSE(outcome.emitido) << value;
        EXPECT_THAT(outcome.Erro, HasText(QString("\"%1\" na seção [Safra]").arg(setting))) << value;
        EXPECT_THAT(outcome.Erro, HasText(why)) << value;
        EXPECT_FALSE(slipOf(refused)) << value;
        // Put back before the next case, which may be about another setting.
        Geral.Ini.WriteString("Safra", setting, before);
    }
}

TEST_F(SlipIssue, TheCemeteryAccountKeepsADiscountAndServesAnyAccount)
{
    const PedidoDeBoleto request = newRequest();
    ASSERT_TRUE(GerarBoleto(request, PrefixoBoletoCemiterio, 10, QDate(2026, 12, 1).startOfDay()));
    EXPECT_EQ(slipOf(request).decimal("vlDesconto"), 10);
    EXPECT_EQ(slipOf(request).date("dtLimiteDesconto"), QDate(2026, 12, 1));

    EXPECT_EQ(ContaHomologada(4, 1), 0);
    // Account 1 gets another bank and wallet 09, and neither may show in the slip: 033 and 101 are
    // those of the cemetery's account.
    db.run("update finContaBancaria set idBanco = 2, cdCarteira = '09' where idContaBancaria = 1");
    ASSERT_TRUE(GerarBoletoContaBancaria(request, ContaHomologada(4, 6)));
    EXPECT_EQ(slipOf(request).text("cdCodBarras").left(3) + slipOf(request).text("cdCarteira"), "033101");
    // The discount belongs to the call that gave it: a second slip for the same invoice, issued
    // without one, has none.
    EXPECT_TRUE(slipOf(request).isNull("vlDesconto"));
    EXPECT_THAT(GerarBoletoContaBancaria(request, 5).Erro, HasText("espécie"));
}

TEST_F(SlipIssue, ThePixWebServiceGetsTwentyFieldsAndItsFailureUndoesTheSlip)
{
    WebServer service(WebServer::tls);
    // The client accepts the local TLS server only through this CA file, and parameter 8938 holds
    // the service's address; both must be set before a slip is issued.
    Geral.Ini.WriteString("Rede", "ArquivoCA", trustingPeers().extraCaFile);
    db.run("update cntParametro set vlMemo = ? where idParametro = 8938", service.url("/pix/"));
    db.run("update cntParametro set vlBoolean = true, vlTexto = '+55-11' where nmParametro like '%134 - PIX '");
    nextNumber("sanBoletoCemiterio", 987654);
    PedidoDeBoleto request = newRequest("");
    // Commas part the service's fields, so the one in the name must become a blank, or the fields
    // after it would shift. The + and - of '+55-11' become blanks too, the apostrophe is dropped,
    // and #, % and the line break go percent-encoded.
    request.nmSacado = "Zé #1, 5%\n@@SEPARADOR ß D'Ávila";

    service.answer("/pix/", {.body = R"({"codQrcode": "carga é", "codUrlQrcode": "local"})"});
    issued(BancoBoleto::SantanderCemiterio, request);
    EXPECT_EQ(service.requests().value(0).target,
              "/pix/0033,7654322,01,52998224725,Ze%20%231%20%205%25%0A@@SEPARADOR%20%C3%9F%20DAvila,"
              "Rua%201o%20de%20Marco%2012%20A,Jardim%20Tres%20Coracoes,Sao%20Joao,MG,01001000,09876545," +
                  ComZeros(QString::number(request.idFatura), 10) +
                  ",10122026,10112026,04,15050,00,4,%2055%2011,Pague%20tambem%20com%20PIX");
    // The code received is brought down to ASCII, and the é becomes a question mark.
    EXPECT_EQ(slipOf(request).text("codQrCode"), "carga ?");
    EXPECT_EQ(slipOf(request).text("cdCodBarras").size(), 44);
    // The movement is PX instead of 01, and such a slip leaves CancelarBoletos nothing to cancel.
    EXPECT_EQ(movementsOf(request), "PX");
    EXPECT_EQ(CancelarBoletos(7, slipOf(request).integer("idBoleto")), Cancelamento::NadaACancelar);

    const std::pair<WebServer::Answer, const char*> failures[] = {
        {{.body = R"({"codQrcode": "", "codUrlQrcode": ""})"}, "Boleto/PIX não foi gerado! codQrcode vazio!"},
        {{.body = R"({"codQrcode": "carga"})"}, "codUrlQrcode"},
        {{.body = "<html>"}, "JSON"},
        {{.status = 500}, "500"}};
    // An empty code, a missing field, a body that is not JSON and an HTTP error: each has a fresh
    // request, whose slip must be gone afterwards.
    for (const auto& [answer, reason] : failures) {
        service.answer("/pix/", answer);
        request = newRequest();
        EXPECT_THAT(GerarBoleto(request).Erro, HasText(reason));
        EXPECT_FALSE(slipOf(request));
    }
}

// The service counts characters: one beyond the first 65,536 at the end of a field goes whole, and takes one place.
TEST_F(SlipIssue, ThePixWebServiceGetsWholeCharacters)
{
    WebServer service(WebServer::tls);
    Geral.Ini.WriteString("Rede", "ArquivoCA", trustingPeers().extraCaFile);
    db.run("update cntParametro set vlMemo = ?, vlTexto = ? where idParametro = 8938", service.url("/pix/"),
           QString(99, 'P') + "🌹 com PIX");
    db.run("update cntParametro set vlBoolean = true, vlTexto = 'chave' where nmParametro like '%134 - PIX '");
    PedidoDeBoleto request = newRequest("");
    // 39 letters and the rose are 40 characters but 41 places in a QString; a cut after 40 places
    // would leave half of the rose.
    request.nmSacado = QString(39, 'A') + "🌹 Silva";
    db.run("update tbgLogradouro set nmLogradouro = ? where idLogradouro = ?", QString(39, 'R') + "🌹",
           request.idLogradouro);
    // These are 31 characters for a field of 30: the first rose stays whole and the second goes.
    db.run("update tbgBairro set nmBairro = ? where nmBairro = 'Jardim Três Corações'", QString(29, 'B') + "🌹🌹");
    db.run("update tbgCidade set nmCidade = ? where nmCidade = 'São João'", QString(19, 'C') + "🌹🌹");

    service.answer("/pix/", {.body = R"({"codQrcode": "carga 🌹", "codUrlQrcode": "local"})"});
    issued(BancoBoleto::SantanderCemiterio, request);
    // mid(5) takes "/pix/" off. The fields are parted before they are decoded, so an encoded comma
    // would not count as a separator.
    const QStringList fields = service.requests().value(0).target.mid(5).split(',');
    ASSERT_EQ(fields.size(), 20);
    const auto field = [&](int at) { return QUrl::fromPercentEncoding(fields[at].toUtf8()); };
    EXPECT_EQ(field(4), QString(39, 'A') + "🌹");
    EXPECT_EQ(field(5), QString(39, 'R') + "🌹");
    EXPECT_EQ(field(6), QString(29, 'B') + "🌹");
    EXPECT_EQ(field(7), QString(19, 'C') + "🌹");
    EXPECT_EQ(field(19), QString(99, 'P') + "🌹");
    // The rose becomes one question mark, not one for each half of its pair.
    EXPECT_EQ(slipOf(request).text("codQrCode"), "carga ?");
}

TEST_F(SlipIssue, SixteenWorkstationsNeverRepeatANumber)
{
    const PedidoDeBoleto request = newRequest();
    db.close(); // each process opens a connection of its own
    std::vector<pid_t> workstations;
    for (int i = 0; i < 16; ++i) {
        workstations.push_back(fork());
        if (workstations.back() != 0)
            continue;
        // Only the child gets here. It issues three slips at each of two banks, for the one
        // invoice they all share, so that the processes compete for the same sequences.
        for (int turn = 0; turn < 6; ++turn)
            if (!GeraBoleto(turn % 2 ? BancoBoleto::Bradesco : BancoBoleto::QI, request))
                _exit(1);
        // _exit ends the child without the tear-down and reports that belong to the parent.
        // Without it the child would stay in the outer loop and fork children of its own.
        _exit(0);
    }
    for (const pid_t workstation : workstations) {
        // Starting at -1 keeps a failed waitpid from passing as success; a child ended by a signal
        // leaves a status other than 0 as well.
        int status = -1;
        waitpid(workstation, &status, 0);
        EXPECT_EQ(status, 0);
    }
    // Two banks may use the same number, so pairs are counted: 16 × 6 = 96, and one repetition
    // would leave 95.
    EXPECT_EQ(count("(select distinct idBanco, nnNossoNumero from cntBoleto where idFatura = ?) N", request.idFatura),
              16 * 6);
}

} // namespace
