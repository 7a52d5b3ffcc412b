/*
 * Asks a web service for the PIX charge of a slip. The slip becomes twenty fields known only by
 * their position, which are cleaned, percent-encoded and joined with commas at the end of the
 * service's address. The JSON answer is reduced to ASCII before it is parsed, and must bring a
 * code. Failures raise, so a caller never goes on with an empty charge.
 */
#include "billing/slips/webServicePix.h"

#include "core/documents/services.h"

namespace {

QString campoNaURL(const QString& campo)
{
    QString texto = TGeral::TrocaCaracterEspecial(campo, false).remove("\r\n").replace("°", "o");
    for (const QChar sinal : QString("'”\"¡"))
        texto.remove(sinal);
    // The service expects these as blanks, even in a PIX key.
    for (const QChar sinal : QString("/:?&=+,´-"))
        texto.replace(sinal, ' ');
    // Commas have become blanks by now, so one inside a value cannot pass for a separator: "RUA A,
    // 10" goes out as "RUA%20A%20%2010". The signs listed here are left unescaped.
    return QUrl::toPercentEncoding(texto, "!$()*;<>@[\\]^`{|}");
}

} // namespace

TBoleto PedidoAoWebServicePix(const Boleto& boleto)
{
    const PedidoDeBoleto& pagador = boleto.pedido;
    const auto& pix = boleto.cedente.pix;
    // The order is what gives each value its meaning, as no names are sent. Widths are cut before
    // the encoding, so an escaped character still counts as one. The amount goes without its
    // point: 1234.50 as "123450".
    return {
        "0033",                                                              // CONVENIO_COD_BANCO
        firstCharacters(boleto.cedente.cdConvenio, 9),                       // CONVENIO_COD_CONVENIO
        pagador.flPessoaFisica ? "01" : "02",                                // PAGADOR_TP_DOC
        firstCharacters(pagador.cdCPFCNPJ, 15),                              // PAGADOR_NUM_DOC
        firstCharacters(pagador.nmSacado, 40),                               // PAGADOR_NOME
        firstCharacters(boleto.nmLogradouro + " " + pagador.nnEndereco, 40), // PAGADOR_ENDER
        firstCharacters(boleto.nmBairro, 30),                                // PAGADOR_BAIRRO
        firstCharacters(boleto.nmCidade, 20),                                // PAGADOR_CIDADE
        firstCharacters(boleto.sgEstado, 2),                                 // PAGADOR_UF
        firstCharacters(boleto.cdCEPSacado, 8),                              // PAGADOR_CEP
        firstCharacters(boleto.campos.dsNossoNumero, 13),                    // TITULO_NOSSO_NUMERO
        firstCharacters(boleto.nnDocumento, 15),                             // TITULO_SEU_NUMERO
        boleto.dtVencimento.toString("ddMMyyyy"),                            // TITULO_DT_VENCTO
        boleto.dtEmissao.toString("ddMMyyyy"),                               // TITULO_DT_EMISSAO
        "04",                                                                // TITULO_ESPECIE
        boleto.vlDocumento.toString(2).remove('.'),                          // TITULO_VL_NOMINAL
        "00",                                                                // TITULO_QT_DIAS_BAIXA
        firstCharacters(pix.tipoDaChave, 1),                                 // TITULO_TIPO_CHAVE_DICT
        firstCharacters(pix.chave, 77),                                      // TITULO_COD_CHAVE_DICT
        firstCharacters(pix.mensagem, 100),                                  // MENSAGEM
    };
}

QString CamposNaURL(const TBoleto& pedido)
{
    QStringList campos;
    // An empty field still takes its place between commas; leaving it out would shift all those
    // after it.
    for (const QString& campo : pedido)
        campos << campoNaURL(campo);
    return campos.join(',');
}

CobrancaPix ChamaWebServicePix(const QString& endereco, const TBoleto& pedido)
{
    require(!endereco.isEmpty(), "O endereço do web service PIX não está configurado.");
    // The fields follow the address directly, so the configured text must already end with
    // whatever separates them.
    HttpRequest chamada = HttpRequest::postJson(endereco + CamposNaURL(pedido), {});
    chamada.headers.emplaceBack("Content-Encoding", "utf-8");
    HttpResponse resposta = httpClient().send(chamada).requireSuccess();

    static const QRegularExpression foraDoAscii(R"([^\x00-\x7f])");
    // Decoded first, so that an accented letter of two bytes becomes one "?" and not two. Bytes
    // that are not valid UTF-8 decode to a replacement character and end as "?" too. What is left
    // fits Latin-1 without loss.
    resposta.body = QString::fromUtf8(resposta.body).replace(foraDoAscii, "?").toLatin1();
    const QJsonObject corpo = resposta.json();
    const auto membro = [&](const QString& nome) {
        // An absent member raises here. One that is present but not a string reads as empty, which
        // is refused below for `codQrcode` only.
        require(corpo.contains(nome), QString("A resposta do web service PIX não traz \"%1\".").arg(nome));
        return corpo[nome].toString();
    };
    const CobrancaPix cobranca{membro("codQrcode"), membro("codUrlQrcode")};
    require(!cobranca.codQrcode.isEmpty(), "Boleto/PIX não foi gerado! codQrcode vazio!");
    return cobranca;
}
