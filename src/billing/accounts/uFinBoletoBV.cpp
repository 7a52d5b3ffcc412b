/*
 * Issues, registers and cancels slips at BV. GeraBoletoBV supplies the generator with a
 * registration function, which obtains a token and lets PostBoletoBV send the slip and copy the
 * bank's answer into the registration. CancelaBoletoPIX_BV starts from a stored slip instead and
 * makes its own call with the same credential, token and address helpers. Missing parts of an
 * answer raise, and during registration RegistraOnline catches that.
 */
#include "billing/accounts/registro.h"
#include "billing/accounts/uFinBoleto.h"

using uFinBoleto::TBoletoPIX;

namespace {

// Used for the printed number, the registration and the cancellation alike. They must agree for
// the bank to find the slip again: 1234 is "0000001234" in all three.
constexpr int digitosDoNossoNumero = 10;
constexpr int instrucaoDeBaixa = 2;

/// The barcode comes from the bank, with its answer to the registration.
CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    return {.dsAgenciaCodCedente = cedente.cdAgencia + "/" + cedente.cdConta,
            .dsNossoNumero = ComZeros(numero, digitosDoNossoNumero)};
}

QString obterToken(const CredencialAPI& credencial)
{
    // Only the text is kept, so when the bank gives no token the user sees temToken's message. BV
    // is asked without a client certificate.
    return ObterTokenAPI(credencial, serviceUrl("BV", "Endereco", "/auth/oauth/v2/token"), false).texto;
}

QString enderecoDaCobranca(const QString& operacao)
{
    return serviceUrl("BV", "Endereco", "/v1/atacado/cobranca" + operacao);
}

Emissao registra(const Boleto& boleto)
{
    return RegistraPelaConta(boleto, [](TBoletoPIX& registro) {
        // The credential is already loaded when this runs. An exception here comes before the bank
        // has the slip, so the slip goes to remittance.
        registro.dsToken = obterToken(registro.credencial);
        PostBoletoBV(registro);
    });
}

Decimal numeroDoConvenio(const QString& cdEmpresa)
{
    // Rejects an empty text, spaces and signs, so the parsing below has only digits to read.
    // During registration this raises before anything is sent.
    require(!cdEmpresa.isEmpty() && cdEmpresa == digitsOf(cdEmpresa),
            "O número do convênio da conta bancária deve conter apenas dígitos.");
    return Decimal::parse(cdEmpresa.toStdString()).value();
}

QString dataEHora(const QDateTime& momento)
{
    // The quoted T is written as a letter, and no time zone follows the seconds.
    return momento.toString("yyyy-MM-dd'T'HH:mm:ss");
}

Json pagadorDe(const TBoletoPIX& registro)
{
    // Texts are cleaned before they are cut, since cleaning can shorten them; cutting first would
    // waste room and might split a separator mark.
    return Json::object({
        {"indicadorManutencao", "1"},
        {"numeroInscricao", registro.CpfCnpj},
        {"nome", CortaString(SubstituirCaracteres(registro.Nome), 50)},
        {"nomeFantasia", ""},
        {"logradouro", registro.logradouro(60)},
        {"bairro", CortaString(SubstituirCaracteres(registro.Bairro), 30)},
        {"cidade", CortaString(SubstituirCaracteres(registro.Cidade), 30)},
        {"estado", registro.UF},
        {"cep", registro.CEP},
    });
}

Json tituloDe(const TBoletoPIX& registro, const QDateTime& agora)
{
    const QString vencimento = dataEHora(registro.DataVencimento);
    // One object with zero instruction and zero value serves for fine, discount and interest, so a
    // change to it affects all three.
    const Json nenhum = Json::object({{"instrucao", 0}, {"data", vencimento}, {"Valor", Json::object({{"valor", 0}})}});
    return Json::object({
        {"bolepix", "S"},
        {"especie", registro.CdEspecie},
        {"seuNumero", registro.IdFatura},
        {"dataVencimento", vencimento},
        {"valor", registro.ValorNominal},
        {"tipoProtesto", 2},
        {"quantidadeDiasProtesto", 0},
        {"valorAbatimento", 0},
        {"multa", nenhum},
        {"desconto", nenhum},
        {"mora", nenhum},
        {"dataEmissao", dataEHora(agora)},
        {"determinacaoAceite", "N"},
        {"quantidadePagamentoParcial", 0},
        {"tipoBaixaAutomatica", 1},
        {"prazoDiasBaixaAutomatica", 180},
        {"recebeValorDivergente", 3},
        {"tipoEmissao", 1},
    });
}

Json corpoDoRegistro(const TBoletoPIX& registro, const QDateTime& agora)
{
    // The bank demands a guarantor, and takes this one for none.
    const Json semAvalista =
        Json::object({{"tipoIdentificacao", "2"}, {"identificacao", "00000000000000"}, {"nome", "nome"}});
    return Json::object({
        {"numeroConvenio", numeroDoConvenio(registro.CdEmpresa)},
        {"identificadorNossoNumero", ComZeros(registro.NossoNumero, digitosDoNossoNumero)},
        {"beneficiarioOriginal", Json::object({{"tipo", "J"}, {"numeroDocumento", registro.CpfCnpjEmissor}})},
        {"pagador", pagadorDe(registro)},
        {"sacadorAvalista", semAvalista},
        {"titulo", tituloDe(registro, agora)},
    });
}

QJsonValue objetoEm(const QJsonValue& pai, const QString& membro)
{
    // A member that is absent, null or of another type raises with its name. In a registration
    // PostResult is already true by then, so the failure is reported and the slip is not sent
    // again by file.
    require(pai[membro].isObject(), QString("A resposta do banco não traz \"%1\".").arg(membro));
    return pai[membro];
}

} // namespace

Emissao GeraBoletoBV(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    // Setting registra is what makes EmiteBoletoDaConta consider online entry.
    const Gerador gerador{.digitosDoNossoNumero = digitosDoNossoNumero,
                          .campos = campos,
                          .arquivoSQL = "FinBoleto_GeraBoletoBV.sql",
                          .registra = registra};
    return EmiteBoletoDaConta(gerador, idContaBancaria, pedido);
}

void PostBoletoBV(TBoletoPIX& registro)
{
    // The reason stays in PostError, which RegistraOnline returns when nothing was raised.
    if (!registro.podeRegistrar())
        return;
    // The server's clock gives the issue date, as it did the check on the due date in
    // podeRegistrar.
    const auto resposta = registro.envia(
        PedidoJson(enderecoDaCobranca("/boletos/incluir"), corpoDoRegistro(registro, Geral.DataServidor())));
    if (!resposta)
        return;

    // From here on the bank's values replace the ones that were sent.
    const QJsonValue boleto = objetoEm(*resposta, "boletoPagamento");
    registro.CodigoBarras = TextoJson(boleto["numeroCodigoBarras"]);
    registro.recebeLinhaDigitavel(TextoJson(boleto["numeroLinhaDigitavel"]));
    registro.DataVencimento = QDateTime::fromString(TextoJson(boleto["dataVencimentoTitulo"]), Qt::ISODate);
    // An unreadable date raises, whereas an unreadable amount below becomes 0.
    require(registro.DataVencimento.isValid(), "A resposta do banco não traz uma data de vencimento válida.");
    registro.ValorNominal = Decimal::parse(TextoJson(boleto["valorTitulo"]).toStdString()).value_or(0);
    registro.SeuNumero = TextoJson(boleto["seuNumero"]);
    registro.NossoNumero = TextoJson(boleto["nossoNumero"]);

    // Both levels are required, so an answer without PIX data raises even though its barcode has
    // been read.
    const QJsonValue qrCode = objetoEm(objetoEm(boleto, "pix"), "qrCode");
    registro.CodQrcode = TextoJson(qrCode["text"]);
    registro.CodUrlQrCode = TextoJson(qrCode["base64text"]);
}

void CancelaBoletoPIX_BV(int idBoleto)
{
    const Sql consulta(R"(
        select B.nnNossoNumero, C.cdEmpresa, C.idToken
        from finBoleto B
        join finContaBancaria C on C.idContaBancaria = B.idContaBancaria
        where B.idBoleto = ?)",
                       idBoleto);
    const Record boleto = db.first(Geral.SalvaTextoSQL(consulta, "FinBoleto_CancelaBoletoPIX_BV.sql"));

    ChamadaAPI chamada{CredencialAPI::de(boleto.integer("idToken"))};
    chamada.dsToken = obterToken(chamada.credencial);
    // envia does not check the token itself, so this has to come first.
    if (!chamada.temToken())
        throw Refusal(chamada.PostError);
    const QString nossoNumero = boleto.text("nnNossoNumero").trimmed();
    require(!nossoNumero.isEmpty(), "Erro: identificadorNossoNumero não informado!");

    const Json corpo = Json::object({
        {"numeroConvenio", numeroDoConvenio(boleto.text("cdEmpresa").trimmed())},
        {"identificadorNossoNumero", ComZeros(nossoNumero, digitosDoNossoNumero)},
        {"instrucao", Json::object({{"codInstrucao", instrucaoDeBaixa}})},
    });
    const auto resposta = chamada.envia(PedidoJson(enderecoDaCobranca("/boletos/atualizar"), corpo));
    // No answer means a status other than 200, and PostError then holds the bank's reason.
    require(resposta.has_value(), chamada.PostError);
    const QJsonValue retorno = objetoEm(*resposta, "retorno");
    // Status 200 is not enough: the bank's own code must be 0, as number or text. A missing code
    // parses to nothing, which is not equal to 0, and so counts as a refusal.
    require(parseInteger(TextoJson(retorno["codigo"])) == 0,
            "Erro: " + chamada.semSegredos(TextoJson(retorno["mensagem"])));
}
