/*
 * Carries the traffic that the banks' web APIs share: it loads a credential, finds or requests a
 * token, sends requests and turns answers into results or error texts. ObterTokenAPI looks in the
 * database first and asks the bank only when no usable token is stored. A ChamadaAPI then needs
 * its dsToken filled in and temToken called before envia, because envia sends whatever token it
 * holds. Both paths go out through enviaAoBanco, and error texts from the bank pass through
 * semSegredos.
 */
#include "billing/accounts/apiBancaria.h"

#include "core/uGeral.h"

namespace {

constexpr int statusDeSucesso = 200;

HttpResponse enviaAoBanco(HttpRequest pedido)
{
    // Every request carries a secret or a token.
    require(pedido.url.startsWith("https://"), "O endereço do banco deve começar por https://.");
    pedido.headers.emplaceBack("User-Agent",
                               "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    return httpClient().send(pedido);
}

} // namespace

CredencialAPI CredencialAPI::de(const Record& linha)
{
    require(bool(linha), "A credencial de acesso ao banco não está cadastrada.");
    return {linha.integer("idToken"), linha.text("client_id").trimmed(), linha.text("secret_id").trimmed()};
}

CredencialAPI CredencialAPI::de(int idToken)
{
    return de(db.first("select idToken, client_id, secret_id from tbgTokenAPI where idToken = ?", idToken));
}

QString ConsultaParametrosToken(int idToken)
{
    // The margin keeps a token from expiring between this query and the bank's check: with 8
    // seconds left it counts as gone, with 11 it is still used.
    return db
        .value("select token from tbgTokenAPI where idToken = ? and dtToken > getdate() + interval '10 s'", idToken)
        .text();
}

void UpdateParametrosToken(const QString& token, const QString& client_id, int qtdValidade)
{
    db.call("SP_AtualizaToken", {{"@client_id", client_id}, {"@token", token}, {"@qtdValidade", qtdValidade}});
}

TokenAPI ObterTokenAPI(const CredencialAPI& credencial, const QString& URL_Token, bool comCertificado)
{
    if (const QString guardado = ConsultaParametrosToken(credencial.idToken); !guardado.isEmpty())
        return {guardado};

    HttpRequest pedido = HttpRequest::postForm(URL_Token, {{"client_id", credencial.client_id},
                                                           {"client_secret", credencial.secret_id},
                                                           {"grant_type", "client_credentials"}});
    if (comCertificado)
        pedido.clientCertificate = GeraCertificadoChave(credencial.idToken);
    const HttpResponse resposta = enviaAoBanco(pedido);
    // Only 200 counts, so another success status is an error too, though its body is then left out
    // of the message.
    if (resposta.status != statusDeSucesso) {
        const QString detalhe = resposta.succeeded() ? "" : " - " + QString::fromUtf8(resposta.body);
        // The temporary call holds no token yet, so only the client's secret is masked here.
        return {.erro = ChamadaAPI{credencial}.semSegredos("Erro: " + resposta.statusText + detalhe)};
    }

    const QJsonObject corpo = resposta.json();
    // Going through text accepts both 3600 and "3600". A missing or unreadable value raises before
    // anything is stored.
    const std::optional<int> validade = parseInteger(TextoJson(corpo["expires_in"]));
    require(validade.has_value(), "O banco não informou a validade do token.");
    const TokenAPI token{TextoJson(corpo["access_token"]), *validade};
    UpdateParametrosToken(token.texto, credencial.client_id, token.validade);
    return token;
}

ClientCertificate GeraCertificadoChave(int idToken)
{
    const Record linha = db.first("select dsCertFile, dsKeyFile from tbgTokenAPI where idToken = ?", idToken);
    const auto pem = [&](const char* coluna) {
        require(!linha.text(coluna).isEmpty(), "A credencial de acesso ao banco não tem certificado e chave.");
        // The stored text has two spaces where the PEM has a line break. Single spaces, as in
        // "BEGIN CERTIFICATE", must survive.
        return linha.text(coluna).replace("  ", "\r\n").toUtf8();
    };
    return {pem("dsCertFile"), pem("dsKeyFile")};
}

HttpRequest PedidoJson(const QString& url, const Json& corpo)
{
    return HttpRequest::postJson(url, corpo.bytes() + "\r\n");
}

bool ChamadaAPI::temToken()
{
    // Clears what the previous call left, so that an old success cannot be taken for the outcome
    // of this one.
    PostResult = false;
    PostError = dsToken.isEmpty() ? "Erro: Token OAuth não gerado ou venceu!" : "";
    GetResponseError.clear();
    return !dsToken.isEmpty();
}

std::optional<QJsonValue> ChamadaAPI::envia(HttpRequest pedido)
{
    pedido.headers =
        HttpFields{{"Accept", "application/json"}, {"Authorization", "Bearer " + dsToken}} + pedido.headers;
    const HttpResponse resposta = enviaAoBanco(pedido);
    GetResponseError = semSegredos(QString::fromUtf8(resposta.body));
    // Set before the JSON is read: if reading raises, RegistraOnline still learns that the bank
    // accepted the call.
    PostResult = resposta.status == statusDeSucesso;
    if (PostResult)
        return resposta.json();
    const QString status = resposta.succeeded() ? QString::number(resposta.status) : resposta.statusText;
    PostError = "Erro: " + status + " - " + GetResponseError;
    return std::nullopt;
}

QString ChamadaAPI::semSegredos(QString texto) const
{
    // An empty secret is skipped, since replacing an empty text would insert the stars between all
    // the characters.
    for (const QString& segredo : {dsToken, credencial.secret_id})
        if (!segredo.isEmpty())
            texto.replace(segredo, "***");
    return texto;
}

QString TextoJson(const QJsonValue& membro)
{
    return membro.toVariant().toString();
}

QString SubstituirCaracteres(QString Texto)
{
    // Line breaks and apostrophes vanish, while the signs below each become a space: "10-A" gives
    // "10 A", but "D'Ávila" gives "DÁvila".
    Texto.remove("\r\n").remove('\'');
    for (const QChar sinal : QString("”\"¡/:;?&=+,´`-<>()[]#|ü*"))
        Texto.replace(sinal, ' ');
    // The separator mark is turned into a comma last, because the loop above would have blanked
    // that comma.
    return Texto.replace("ª", "a").replace("º", "o").replace("°", "o").replace("@@SEPARADOR", ",");
}

QString CortaString(const QString& Texto, int Tamanho, bool Direita)
{
    return Direita ? lastCharacters(Texto, Tamanho) : firstCharacters(Texto, Tamanho);
}

QString GerarUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
