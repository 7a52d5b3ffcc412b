/*
 * Asks the distance service for the route between two addresses and fills the form with the
 * answer. MontaDadosOrigemDestinoGoogle reads the fields and calls ConsultaRota, which sends the
 * request and passes the body to leRespostaDaRota; kmDaDistancia turns the distance text into
 * whole kilometres. Errors from the query rise to the first of these, which turns them into a
 * refusal for the user.
 */
#include "service_orders/provided/rota.h"

#include "core/documents/services.h"
#include "core/uGeral.h"
#include "platform/widgets/edits.h"

namespace {

constexpr char caminho[] = "/maps/api/distancematrix/json";

// 12.3 becomes 13, while 12 stays 12.
Decimal arredondadoParaCima(Decimal valor)
{
    const Decimal inteiro = valor.rounded(0, Rounding::truncate);
    return inteiro < valor ? inteiro + 1 : inteiro;
}

/// Several addresses stay apart by commas, as the service lists them.
QString enderecosDe(const QJsonObject& resposta, const QString& membro)
{
    const QJsonValue valor = resposta.value(membro);
    if (!valor.isArray())
        throw Error("a resposta não traz \"" + membro + "\".");
    QStringList enderecos;
    for (const QJsonValue& endereco : valor.toArray())
        enderecos << endereco.toString();
    return enderecos.join(',');
}

// A value that is not an object counts as an empty one, so it raises the same error as a missing
// member. A JSON null is a value and passes.
QJsonValue membro(const QJsonValue& objeto, const QString& nome)
{
    const QJsonValue valor = objeto.toObject().value(nome);
    if (valor.isUndefined())
        throw Error("a resposta não traz \"" + nome + "\".");
    return valor;
}

} // namespace

int kmDaDistancia(const QString& texto, bool idaVinda)
{
    QString numero = texto.trimmed().remove('"');
    bool emMetros = false;
    // "km" must be tested before "m", as it ends in that letter too.
    if (numero.endsWith("km", Qt::CaseInsensitive)) {
        numero.chop(2);
    } else if (numero.endsWith('m', Qt::CaseInsensitive)) {
        numero.chop(1);
        emMetros = true;
    }
    // The two limits are the same distance in metres and in kilometres, and they keep the result
    // within an int even when doubled.
    const std::optional<Decimal> distancia = parseNumber(numero);
    // Past a million kilometres no road leads.
    if (!distancia || *distancia < 0 || *distancia > (emMetros ? 1'000'000'000 : 1'000'000))
        throw Error("a distância \"" + texto + "\" não é um número de quilômetros.");
    const Decimal km = emMetros ? distancia->dividedBy(1000, Decimal::places, Rounding::truncate) : *distancia;
    // Rounding up comes before doubling: 12.3 km there and back gives 26, not 25, and "850 m"
    // gives 1 one way and 2 both ways.
    return int(arredondadoParaCima(km).truncated()) * (idaVinda ? 2 : 1);
}

Rota leRespostaDaRota(const QByteArray& resposta, bool idaVinda)
{
    const QJsonDocument documento = QJsonDocument::fromJson(resposta);
    if (!documento.isObject())
        throw Error("a resposta não é um objeto JSON.");
    const QJsonObject objeto = documento.object();
    Rota rota{enderecosDe(objeto, "origin_addresses"), enderecosDe(objeto, "destination_addresses"), {}};
    // An answer that mentions no distance is not an error: the addresses are returned and km stays
    // empty. Once the word appears, every element must carry a distance, or membro raises.
    if (!resposta.contains("distance"))
        return rota;
    // With several rows the last one counts, and of its elements the last one.
    for (const QJsonValue linha : membro(objeto, "rows").toArray())
        for (const QJsonValue elemento : membro(linha, "elements").toArray())
            rota.km = kmDaDistancia(membro(membro(elemento, "distance"), "text").toString(), idaVinda);
    return rota;
}

Rota ConsultaRota(const QString& origem, const QString& destino, bool idaVinda)
{
    // Read first, so that a missing key stops the query before anything is sent.
    const QString chave = Geral.Ini.RequireString("Rotas", "Chave");
    // Each value on its own, so that a "&" or "#" in an address stays in it.
    const QString url = serviceUrl("Rotas", "Endereco", caminho) + "?origins=" + urlEncoded(origem + ",Brasil") +
                        "&destinations=" + urlEncoded(destino + ",Brasil") +
                        "&mode=CAR&language=pt-BR&sensor=false&key=" + urlEncoded(chave);
    HttpRequest request{.method = "POST", .url = url, .body = "{}"};
    request.headers = {{"X-Idempotency-Key", ""},
                       {"Authorization", "Bearer "},
                       {"Content-Type", "application/json"},
                       {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
    const HttpResponse resposta = httpClient().send(request);
    resposta.requireSuccess();
    return leRespostaDaRota(resposta.body, idaVinda);
}

void MontaDadosOrigemDestinoGoogle(QLineEdit* Origem, QLineEdit* Destino, TIntegerEdt* Km, const QCheckBox* idaVinda)
{
    const QString origem = Origem->text().trimmed();
    const QString destino = Destino->text().trimmed();
    // Nothing to ask with an end missing or both the same. The comparison is exact, so addresses
    // that differ only in case are still queried.
    if (origem.isEmpty() || destino.isEmpty() || origem == destino)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto ampulheta = qScopeGuard(QGuiApplication::restoreOverrideCursor);
    Rota rota;
    try {
        rota = ConsultaRota(origem, destino, idaVinda->isChecked());
    } catch (const Error& error) {
        // The cursor is restored before the refusal is thrown, and the guard is dismissed because
        // override cursors stack: restoring twice could remove one set by somebody else.
        ampulheta.dismiss();
        QGuiApplication::restoreOverrideCursor();
        throw Refusal("Erro ao realizar a consulta de lugares: " + messageOf(error));
    }
    // The fields are touched only after the whole query succeeded, so a failure leaves them as
    // typed.
    Origem->setText(rota.origem);
    Destino->setText(rota.destino);
    // Tests that a distance came, not that it is above zero: 0 is written, while an answer without
    // one leaves the typed kilometres alone.
    if (rota.km)
        Km->setValor(*rota.km);
}
