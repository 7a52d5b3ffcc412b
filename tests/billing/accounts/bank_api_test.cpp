/*
 * Checks how slips are registered and cancelled through the interfaces of Itaú and BV, with local
 * servers in place of the banks. Each fixture sets the answers, a test issues a slip, and then the
 * stored slip, its list of movements and the requests received are compared. A slip registered by
 * the bank shows the movement "PX@1", and one left to go by remittance shows "01". Registration
 * waits for the commit of the transaction in which the slip is issued, so several tests hold a
 * transaction open to see what happens before and after it. The last tests cover the cleaning and
 * cutting of texts.
 */
#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/SlipTest.h"
#include "billing/slips/uBoletoPIX.h"
#include "platform/values/files.h"

namespace {

/// JSON laid out to be read, as the banks get it.
QByteArray compact(QString json)
{
    // A line break goes together with the indentation after it, while blanks within a line stay. A
    // word may thus be split over two lines: "ass" and "istência" join again as "assistência".
    static const QRegularExpression layout(R"(\n\s*)");
    return json.remove(layout).toUtf8() + "\r\n";
}

/// Itaú demands the client certificate. Parameter 9054 is on, and account 2 has the credential too.
class ItauApi : public SlipTest {
protected:
    static constexpr char tokenPath[] = "/api/oauth/token",
                          registerPath[] = "/pix_recebimentos_conciliacoes/v2/boletos_pix";
    const QString pix = pixPayload("spi-qrcode.bancoitau.com.br/documentos/7c1e");

    ItauApi()
    {
        // All three addresses lead to the local server, so neither tokens nor registrations nor
        // queries leave the machine.
        for (const char* key : {"EnderecoToken", "EnderecoRegistro", "EnderecoConsulta"})
            useWebServer(bank, "Itau", key);
        Geral.Ini.WriteString("Itau", "ClientIdRegistro", "cliente");
        // The ampersand shows whether the secret is escaped in the form that asks for a token.
        Geral.Ini.WriteString("Itau", "ClientSecretRegistro", "se&gredo");

        // One is stored with two blanks for each line break, the other as it is.
        const ClientCertificate client = testClientCertificate();
        db.run("insert into tbgTokenAPI (idToken, client_id, secret_id, dsCertFile, dsKeyFile) values (1, ?, ?, ?, ?)",
               "cliente", "segredo-da-linha", QString(client.certificate).replace("\n", "  "),
               QString(client.privateKey));
        // Only account 2 is tied to the stored credential. Its secret differs from the one in the
        // settings, so a test can tell which was sent.
        db.run("update finContaBancaria set idToken = 1 where idContaBancaria = 2");
        switchOn(9054);

        // The life of 300 seconds is what the test of token reuse counts from.
        bank.answer(tokenPath, {.body = R"({"access_token": "token-itau", "expires_in": 300})"});
        // Barcode and digits are runs of one figure, 44 threes and 47 fours, so the bank's values
        // cannot be mistaken for computed ones.
        bank.answer(registerPath,
                    {.body = R"({"data": {"dados_qrcode": {"emv": ")" + pix.toUtf8() + R"(", "location": "local"},
            "dado_boleto": {"dados_individuais_boleto": [{"codigo_barras": ")" +
                             QByteArray(44, '3') + R"(", "numero_linha_digitavel": ")" + QByteArray(47, '4') +
                             R"("}]}}})"});
    }

    WebServer bank{WebServer::tlsWithClientCertificate};
};

TEST_F(ItauApi, RegistersASlipAndStoresTheAnswer)
{
    PedidoDeBoleto request = newRequest("");
    // Due on the 31st of a month, so that the last day for payment, six months on, falls in a
    // February without a 31st. The body below expects the 29th, that year being a leap year.
    db.run("update cntFatura set dtVencimento = '2027-08-31' where idFatura = ?", request.idFatura);
    const int key = issued(BancoBoleto::Itau, request);

    const Record slip = slipOf(request);
    EXPECT_EQ(movementsOf(key), "PX@1");
    EXPECT_EQ(slip.text("codQrCode"), pix);
    EXPECT_TRUE(hasItsCrc(slip.text("codQrCode")));
    EXPECT_EQ(slip.text("codUrlQrCode"), "local");
    EXPECT_EQ(slip.text("cdCodBarras"), QString(44, '3'));
    // The 47 digits are stored in groups, of 5.5, 5.6, 5.6, 1 and 14 digits.
    EXPECT_EQ(slip.text("dsLinhaDigitavel"), "44444.44444 44444.444444 44444.444444 4 44444444444444");

    EXPECT_EQ(bank.requests(tokenPath).value(0).body,
              "client_id=cliente&client_secret=se%26gredo&grant_type=client_credentials");
    const WebServer::Request sent = bank.requests(registerPath).value(0);
    EXPECT_EQ(sent.header("Authorization"), "Bearer token-itau");
    EXPECT_EQ(sent.header("x-itau-apikey"), "cliente");
    // A missing header counts as empty and fails the comparison. The value itself is not compared,
    // only its length.
    EXPECT_EQ(sent.header("x-itau-correlationID").value_or("").size(), 36);
    // Shows the bank's form of the values: 150.50 goes as cents in nine digits, "000015050"; the
    // name loses its apostrophe; and "Jardim Três Corações" is cut to 15 characters.
    const QString expected = R"({"etapa_processo_boleto":"efetivacao",
        "beneficiario":{"id_beneficiario":"150000052061"},
        "dado_boleto":{"tipo_boleto":"a vista","codigo_carteira":"109","valor_total_titulo":"000015050",
            "codigo_especie":"04","data_emissao":"2026-11-10",
            "pagador":{"pessoa":{"nome_pessoa":"José DÁvila",
                    "tipo_pessoa":{"codigo_tipo_pessoa":"F","numero_cadastro_pessoa_fisica":"52998224725"}},
                "endereco":{"nome_logradouro":"Rua 1o de Março, 12 A","nome_bairro":"Jardim Três Cor",
                    "nome_cidade":"São João","sigla_UF":"SP","numero_CEP":"01001000"}},
            "dados_individuais_boleto":[{"numero_nosso_numero":"%1","data_vencimento":"2027-08-31",
                "texto_uso_beneficiario":"%2","valor_titulo":"000015050","texto_seu_numero":"%3",
                "data_limite_pagamento":"2028-02-29"}],
            "lista_mensagem_cobranca":[{"mensagem":"%4",
                "mensagem":"Acesse nosso site ou redes sociais e veja por que somos o maior e melhor plano de ass
                istência familiar do Brasil."}]},
        "dados_qrcode":{"chave":"financeiro@example.com"}})";
    // Bodies are compared as text, so the order of the fields counts too. Parsing would also lose
    // one of the two "mensagem" keys that stand in the same object. The numbers that vary are
    // filled in from the stored slip.
    EXPECT_EQ(QString(sent.body),
              QString(compact(expected.arg(ComZeros(slip.text("nnNossoNumero"), 8), QString::number(key),
                                           slip.text("nnDocumento"), slip.text("dsInstrucoes1")))));

    EXPECT_EQ(CancelarBoletos(BancoBoleto::Itau, key), Cancelamento::Cancelado);
    // Cancelling adds a movement "02" after the registration, which stays in the list.
    EXPECT_EQ(movementsOf(key), "PX@1 02");
}

// The bank counts characters: one beyond the first 65,536 at the end of a field goes whole, and takes one place.
TEST_F(ItauApi, CutsThePayersTextsByWholeCharacters)
{
    PedidoDeBoleto request = newRequest("");
    // The name has room for 50 characters. The 49 letters and the rose fill it, though they take
    // 51 units of a QString; the neighbourhood is likewise full at 14 characters and a rose.
    request.nmSacado = QString(49, 'A') + "🌹 Silva";
    db.run("update tbgBairro set nmBairro = 'Jardim das Flo🌹res' where nmBairro = 'Jardim Três Corações'");
    issued(BancoBoleto::Itau, request);

    const QJsonObject payer =
        QJsonDocument::fromJson(bank.requests(registerPath).value(0).body)["dado_boleto"]["pagador"].toObject();
    EXPECT_EQ(payer["pessoa"]["nome_pessoa"].toString(), QString(49, 'A') + "🌹");
    EXPECT_EQ(payer["endereco"]["nome_bairro"].toString(), "Jardim das Flo🌹");
}

TEST_F(ItauApi, ReusesATokenThatHasMoreThanTenSecondsLeft)
{
    const QDateTime start = Geral.DataServidor();
    // The server counts all token requests so far. At 289 seconds 11 are left and the first token
    // serves again; at 290 just ten are left, and a second is asked for.
    for (const auto& [seconds, asked] : {std::pair{0, 1}, {289, 1}, {290, 2}}) {
        setClock(start.addSecs(seconds));
        issued(BancoBoleto::Itau);
        EXPECT_EQ(bank.requests(tokenPath).size(), asked);
    }
}

TEST_F(ItauApi, ASlipThatTheBankDoesNotTakeGoesByRemittance)
{
    // The default argument is evaluated at each call, so each check without an argument issues a
    // slip for a new request.
    const auto expectQueued = [](const PedidoDeBoleto& request = newRequest()) {
        EXPECT_EQ(movementsOf(issued(BancoBoleto::Itau, request)), "01");
    };
    // Neither slip is offered to the bank: one is due the day before it is issued, and the other's
    // amount would need ten digits in cents, where the field has nine.
    for (const char* change : {"dtVencimento = '2026-11-09'", "vlFatura = 10000000"}) {
        const PedidoDeBoleto request = newRequest();
        db.run("update cntFatura set ? where idFatura = ?", Sql(change), request.idFatura);
        expectQueued(request);
    }
    // The count of requests runs over the whole test, so this must be checked before the answers
    // below bring registrations.
    EXPECT_EQ(bank.requests(registerPath).size(), 0);

    // The time limit is lowered because the last of these answers never comes, and the slip has to
    // wait it out.
    Geral.Ini.WriteString("Rede", "TempoLimite", "1");
    for (const WebServer::Answer& answer : {WebServer::Answer{201, "{}"}, {422}, {.fault = WebServer::hang}}) {
        bank.answer(registerPath, answer);
        expectQueued();
    }
    // Clears the token stored by the slips above. Otherwise it would be used again, and the
    // failing answers to the token request would never be met.
    db.run("update tbgTokenAPI set token = ''");
    for (const WebServer::Answer& answer : {WebServer::Answer{401}, {200, "<html>"}, {200, "{}"}}) {
        bank.answer(tokenPath, answer);
        expectQueued();
    }
    Geral.Ini.WriteString("Rede", "ArquivoCA", "");
    expectQueued();
    WebServer inTheClear;
    useWebServer(inTheClear, "Itau", "EnderecoToken");
    expectQueued();
    // An address without TLS receives no request at all, so the client's secret is not sent in the
    // clear.
    EXPECT_EQ(inTheClear.requests().size(), 0);
    Geral.Ini.WriteString("Itau", "ClientIdRegistro", "sem-linha");
    expectQueued();
}

TEST_F(ItauApi, ASlipThatTheBankTookStaysRegisteredWithItsOwnDigits)
{
    // Both bodies come with a success status, so the bank has the slip even if the answer is of no
    // use. An empty object still counts as issued, and a body that is not JSON counts as failed;
    // in both cases the slip must not go by remittance as well.
    for (const auto& [body, succeeds] : {std::pair{"{}", true}, {"<html>", false}}) {
        bank.answer(registerPath, {.body = body});
        const PedidoDeBoleto request = newRequest();
        EXPECT_EQ(GeraBoleto(BancoBoleto::Itau, request).emitido, succeeds);
        EXPECT_EQ(movementsOf(request), "PX@1");
        // Without digits from the bank, the slip keeps a line that agrees with its own barcode.
        EXPECT_EQ(LinhaDigitavel(slipOf(request).text("cdCodBarras")), slipOf(request).text("dsLinhaDigitavel"));
    }
}

/// Slips issued together are registered once they are committed. One whose answer cannot be stored is told as a
/// failure, and no slip is issued again.
TEST_F(ItauApi, ASlipOfABatchWhoseAnswerCannotBeStoredIsNotIssuedAgain)
{
    // The trigger fires only on an update that fills codQrCode, so inserting the slip passes and
    // storing the bank's answer fails.
    db.run(
        "create function refuses_the_answer() returns trigger language plpgsql as $$ begin raise 'recusado'; end $$");
    db.run("create trigger refuses_the_answer before update on itauBoleto for each row "
           "when (new.codQrCode is not null) execute function refuses_the_answer()");
    const std::vector<PedidoDeBoleto> requests{newRequest(), newRequest()};
    const std::vector<Emissao> outcomes = GeraBoletos(BancoBoleto::Itau, requests);
    ASSERT_EQ(outcomes.size(), 2u);
    for (const Emissao& outcome : outcomes)
        EXPECT_THAT(outcome.Erro, HasText("recusado"));
    // One row and one registration for each request show that the failure led to no second
    // attempt.
    EXPECT_EQ(count("itauBoleto where idFatura in (?, ?)", requests[0].idFatura, requests[1].idFatura), 2);
    EXPECT_EQ(bank.requests(registerPath).size(), 2);
}

TEST_F(ItauApi, HearsOnlyOfWhatIsCommitted)
{
    // The first round leaves the transaction without a commit, so its slip is rolled back when
    // `callers` goes out of scope. The second commits.
    for (const bool commits : {false, true}) {
        Transaction callers(db);
        issued(BancoBoleto::Itau);
        // Holds in both rounds: the bank has heard nothing while the transaction is open, nor of
        // the slip rolled back before.
        EXPECT_EQ(bank.requests().size(), 0);
        if (commits)
            callers.commit();
    }
    // Counted after the loop, when the commit has happened; just the second slip was sent.
    EXPECT_EQ(bank.requests(registerPath).size(), 1);
}

TEST_F(ItauApi, AnAccountRegistersUnderItsOwnCredential)
{
    const PedidoDeBoleto request = newRequest();
    // Account 3 has no credential of its own, so the slip goes by remittance, although the
    // settings hold one for the bank.
    ASSERT_TRUE(GeraBoletoConta(3, request));
    EXPECT_EQ(movementsOf(request), "01");
    EXPECT_EQ(slipOf(request).text("dsAgenciaCodCedente"), "1500/005208-7");

    // The same invoice is issued again from account 2, and slipOf() and movementsOf() then speak
    // of the newer slip. The guarantor's field is sent for kind 33 and left out for kind 4.
    for (const int kind : {4, 33}) {
        db.run("update finContaBancaria set nnEspecieDoc = ? where idContaBancaria = 2", kind);
        ASSERT_TRUE(GeraBoletoConta(2, request));
        ASSERT_EQ(movementsOf(request), "PX@1");
        EXPECT_EQ(bank.requests(registerPath).last().body.contains("sacador_avalista"), kind == 33);
    }
    // The secret is the one from the row tied to the account, not the "se&gredo" of the settings.
    EXPECT_EQ(bank.requests(tokenPath).value(0).field("client_secret").content, "segredo-da-linha");
    EXPECT_EQ(slipOf(request).text("nnNossoNumero"), "2");
    EXPECT_EQ(CancelarBoletos(BancoBoleto::Itau, slipOf(request).integer("idBoleto")), Cancelamento::Cancelado);
}

TEST_F(ItauApi, ReadsASlipBackAndLogsNoSecret)
{
    Geral.Ini.WriteString("Itau", "ClientIdConsulta", "cliente");
    Geral.Ini.WriteString("Itau", "Beneficiario", "150000052061");
    bank.answer("/boletoscash", {.body = R"({"data": [{"dado_boleto": {"dados_individuais_boleto": [
        {"dac_titulo": 5, "situacao_geral_boleto": "Em Aberto"}]}}]})"});

    // The calls go through the needed order: a query wants a token first, then a slip number, and
    // each lack is told in ConsultaBLTError before anything is asked of the query address.
    uBoletoPIX::TBoletoPIX client;
    client.ConsultaBLT();
    EXPECT_EQ(client.ConsultaBLTError, "Erro: Token OAuth não gerado ou venceu!");
    client.GetTokenBLT();
    client.ConsultaBLT();
    EXPECT_EQ(client.ConsultaBLTError, "Erro: Informe todos os campos obrigatórios!");
    client.NossoNumero = "00000123";
    client.ConsultaBLT();
    EXPECT_TRUE(client.ConsultaBLTResult);
    // The check digit comes as a number and the state as a text; joined, they are compared at
    // once.
    EXPECT_EQ(client.NossoNumeroDac + client.Situacao, "5Em Aberto");
    EXPECT_EQ(bank.requests("/boletoscash").value(0).target,
              "/boletoscash/v2/boletos?id_beneficiario=150000052061"
              "&codigo_carteira=109&nosso_numero=00000123&view=specific");

    client.LogFile = folder.filePath("itau.log");
    // Both the token in use and the secret stored in the database are replaced by asterisks before
    // the line is written.
    client.GravarLog("token-itau e segredo-da-linha");
    EXPECT_THAT(QString(readFile(client.LogFile)), HasText(" - *** e ***\n"));
}

// Gives the tests of BV a local server that comes with the bank's usual answers; tests change one
// answer at a time.
class BVApi : public SlipTest {
protected:
    LoopbackBV bank;
};

TEST_F(BVApi, GivesTheSlipItsBarcode)
{
    const PedidoDeBoleto request = newRequest("");
    EXPECT_EQ(movementsOf(issued(BancoBoleto::BV, request)), "PX@1");
    const Record slip = slipOf(request);
    EXPECT_EQ(slip.text("cdCodBarras"), LoopbackBV::barcode);
    EXPECT_EQ(slip.text("dsLinhaDigitavel"), LinhaDigitavel(LoopbackBV::barcode));
    // The address of the code is 3000 characters long and must be stored whole.
    EXPECT_EQ(slip.text("codUrlQrCode").size(), 3000);
    EXPECT_EQ(slip.text("codQrCode"), LoopbackBV::pix);

    // BV takes the neighbourhood uncut and the amount as a number, unlike Itaú. The place %3
    // stands for fine, discount and interest, which all get the same empty instruction.
    const QString expected = R"({"numeroConvenio":6001,"identificadorNossoNumero":"0000000001",
        "beneficiarioOriginal":{"tipo":"J","numeroDocumento":"%1"},
        "pagador":{"indicadorManutencao":"1","numeroInscricao":"52998224725","nome":"José DÁvila","nomeFantasia":"",
            "logradouro":"Rua 1o de Março, 12 A","bairro":"Jardim Três Corações","cidade":"São João","estado":"MG",
            "cep":"01001000"},
        "sacadorAvalista":{"tipoIdentificacao":"2","identificacao":"00000000000000","nome":"nome"},
        "titulo":{"bolepix":"S","especie":"04","seuNumero":"%2","dataVencimento":"2026-12-10T00:00:00","valor":150.5,
            "tipoProtesto":2,"quantidadeDiasProtesto":0,"valorAbatimento":0,"multa":%3,"desconto":%3,"mora":%3,
            "dataEmissao":"2026-11-10T10:00:00","determinacaoAceite":"N","quantidadePagamentoParcial":0,
            "tipoBaixaAutomatica":1,"prazoDiasBaixaAutomatica":180,"recebeValorDivergente":3,"tipoEmissao":1}})";
    EXPECT_EQ(QString(bank.requests(LoopbackBV::registerPath).value(0).body),
              QString(compact(expected.arg(slip.text("cdCNPJCedente"), slip.text("idFatura"),
                                           R"({"instrucao":0,"data":"2026-12-10T00:00:00","Valor":{"valor":0}})"))));
}

TEST_F(BVApi, ASlipLeftWithoutABarcodeIsAFailure)
{
    // Each case has the answer, a part of the error expected, and the movements left. With a
    // status other than 200 the slip goes by remittance, even with 201. With 200 the bank has
    // taken it, so it stays registered although the barcode is missing. The token is masked in the
    // error that is shown.
    const std::tuple<WebServer::Answer, const char*, const char*> cases[] = {
        {{201, "criado"}, "Erro: 201 - criado", "01"},
        {{401, "token-bv venceu"}, "401 Unauthorized - *** venceu", "01"},
        {{200, "{}"}, "boletoPagamento", "PX@1"},
        {{200, R"({"boletoPagamento": {"dataVencimentoTitulo": "2026-12-10", "pix": {"qrCode": {}}}})"},
         "código de barras",
         "PX@1"}};
    for (const auto& [answer, reason, movements] : cases) {
        bank.answer(LoopbackBV::registerPath, answer);
        const PedidoDeBoleto request = newRequest();
        const Emissao outcome = GeraBoleto(BancoBoleto::BV, request);
        EXPECT_FALSE(outcome);
        EXPECT_THAT(outcome.Erro, HasText(reason));
        EXPECT_EQ(movementsOf(request), movements);
    }

    bank.stop();
    // In the caller's transaction the slip is issued before the bank is asked. The failed
    // connection therefore comes up at the commit, as a message, and the expectation must be set
    // before it.
    Transaction callers(db);
    const int slip = issued(BancoBoleto::BV);
    user.expect({error("Falha na comunicação")});
    callers.commit();
    EXPECT_EQ(movementsOf(slip), "01");
}

TEST_F(BVApi, ACancellationIsCarriedOutOnlyWhenTheBankAgrees)
{
    const int slip = issued(BancoBoleto::BV);
    EXPECT_EQ(CancelarBoletos(BancoBoleto::BV, slip), Cancelamento::Cancelado);
    EXPECT_EQ(bank.requests(LoopbackBV::cancelPath).value(0).body,
              compact(R"({"numeroConvenio":6001,"identificadorNossoNumero":"0000000001",
                          "instrucao":{"codInstrucao":2}})"));

    // The refusal comes inside a successful reply, so its code decides and not the HTTP status.
    // This answer remains in force for the cancellation below.
    bank.answer(LoopbackBV::cancelPath, {.body = R"({"retorno": {"codigo": 9, "mensagem": "Título pago"}})"});
    user.expect({error("ERRO: Erro: Título pago")});
    EXPECT_EQ(CancelarBoletos(BancoBoleto::BV, slip), Cancelamento::Erro);

    Transaction callers(db);
    // Within an open transaction the cancellation is reported as done before the bank has been
    // asked: the count of requests stays at two. The refusal follows at the commit.
    EXPECT_EQ(CancelarBoletos(BancoBoleto::BV, slip), Cancelamento::Cancelado);
    EXPECT_EQ(bank.requests(LoopbackBV::cancelPath).size(), 2);
    user.expect({error("Título pago")});
    callers.commit();
    // Each of the three attempts leaves a movement, and only the one that the bank agreed to has
    // the "@1".
    EXPECT_EQ(movementsOf(slip), "PX@1 02@1 02 02");
}

TEST(BankTexts, LoseThePunctuationThatBanksRefuse)
{
    // The apostrophe vanishes without a blank, while the hyphen, the brackets and "ü" each become
    // one; "º" and "ª" turn into plain letters. The comma of the input is lost, but "@@SEPARADOR"
    // becomes a comma that stays.
    EXPECT_EQ(SubstituirCaracteres("D'Água\r\n, 2º-B (Müller) 3ª@@SEPARADOR."), "DÁgua  2o B  M ller  3a,.");
}

/// A character beyond the first 65,536 takes two units of a QString, and is kept or cut whole.
TEST(BankTexts, AreCutByWholeCharacters)
{
    // Each case gives the text, the number of characters, whether they are taken from the right,
    // and what is kept. Four from the left of "Ana😀Luz" take five units. A count beyond the length
    // keeps the whole text, and zero keeps nothing.
    const std::tuple<const char*, int, bool, const char*> cases[] = {
        {"Ana😀Luz", 4, false, "Ana😀"}, {"Ana😀Luz", 3, false, "Ana"}, {"Ana😀Luz", 4, true, "😀Luz"},
        {"Ana😀Luz", 3, true, "Luz"},   {"😀😀", 1, false, "😀"},        {"😀😀", 1, true, "😀"},
        {"Ana", 50, false, "Ana"},     {"Ana", 0, false, ""}};
    for (const auto& [text, count, fromTheRight, kept] : cases)
        EXPECT_EQ(CortaString(text, count, fromTheRight), QString(kept)) << text << ' ' << count << ' ' << fromTheRight;
}

} // namespace
