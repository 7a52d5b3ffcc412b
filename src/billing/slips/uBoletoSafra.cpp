#include "billing/slips/bancos.h"

namespace {

constexpr int ParametroGeraPix = 9110;

CamposDoBanco campos(const Cedente& cedente, const QString& nnNossoNumero)
{
    const QString numero = ComZeros(nnNossoNumero, 9), conta = ComZeros(cedente.cdConta, 9);
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + " / " + conta,
            .dsNossoNumero = numero,
            .campoLivre = "7" + ComZeros(cedente.cdAgencia, 5) + conta + numero + "2"};
}

/// A setting that goes into the code. A PIX code's texts take printable ASCII only: an accented letter would take two
/// bytes of UTF-8 where its object's length counts one, and the payer's bank could read neither the objects nor the
/// CRC.
QString configuracaoDoPix(const char* nome, const QString& padrao)
{
    const QString valor = Geral.Ini.ReadString("Safra", nome, padrao);
    // Walked by character, so that one beyond the first 65,536 is named whole and not as half of its pair.
    for (const char32_t c : valor.toUcs4())
        require(c >= 0x20 && c < 0x7F,
                QString("A configuração \"%1\" na seção [Safra] tem o caractere \"%2\", que o código PIX não aceita: "
                        "use letras sem acento, algarismos e sinais comuns.")
                    .arg(nome, QString::fromUcs4(&c, 1)));
    return valor;
}

/// What the payer's bank shows as the receiver. The code's name object has a fixed length of 10; a city is at most 15
/// characters long in any PIX code.
struct Recebedor {
    QString nome, cidade;
};

Recebedor recebedorDoPix()
{
    const Recebedor recebedor{configuracaoDoPix("NomeDoRecebedor", "EXEQUOR SA"),
                              configuracaoDoPix("CidadeDoRecebedor", "SAO PAULO")};
    require(recebedor.nome.size() == 10,
            "A configuração \"NomeDoRecebedor\" na seção [Safra] deve ter exatamente 10 caracteres.");
    require(!recebedor.cidade.isEmpty() && recebedor.cidade.size() <= 15,
            "A configuração \"CidadeDoRecebedor\" na seção [Safra] deve ter de 1 a 15 caracteres.");
    return recebedor;
}

/// The text of a dynamic PIX QR code. It has no amount: the payer's bank reads the charge at the location. Each length
/// counts the bytes of its value in UTF-8, as a BR Code's do.
QString brCode(const QString& localizacao)
{
    const auto [recebedor, cidade] = recebedorDoPix();
    const auto objeto = [](const char* id, const QString& valor) {
        return id + ComZeros(QString::number(valor.toUtf8().size()), 2) + valor;
    };
    const QString texto = objeto("00", "01") + objeto("01", "12") +
                          objeto("26", objeto("00", "br.gov.bcb.pix") + objeto("25", localizacao)) +
                          objeto("52", "0000") + objeto("53", "986") + objeto("58", "BR") + objeto("59", recebedor) +
                          objeto("60", cidade) + objeto("62", objeto("05", "***")) + "6304";
    return texto + TGeral::CRC16CCITT(texto);
}

/// The bank publishes each slip's charge at an address made from the barcode, so it need not be asked.
void gravaPix(const Boleto& boleto)
{
    if (!LeParametro(ParametroGeraPix).flag("vlBoolean"))
        return;
    const QString servidor = configuracaoDoPix("ServidorPix", "pix.safra.com.br");
    require(!servidor.isEmpty(), "A configuração \"ServidorPix\" na seção [Safra] está vazia.");
    const QString localizacao = servidor + "/qr/c/cobv/0" + *boleto.campos.campoLivre;
    // An object's length has two digits, 99 at most: the PIX object holds 22 characters besides the location, and
    // the location 37 besides the host.
    constexpr qsizetype maximo = 99 - 22 - 37;
    require(servidor.size() <= maximo,
            QString("A configuração \"ServidorPix\" na seção [Safra] deve ter no máximo %1 caracteres.").arg(maximo));
    db.call("SPUsafraBoleto_Pix",
            {{"@idBoleto", boleto.idBoleto}, {"@codQrCode", brCode(localizacao)}, {"@codUrlQrCode", localizacao}});
}

} // namespace

const Gerador GeradorSafra{.tabela = "safraBoleto",
                           .cdBanco = "422",
                           .digitosDoNossoNumero = 9,
                           .campos = campos,
                           .digitosDoDocumento = 9,
                           .arquivoSQL = "BoletoSafra.SQL",
                           .completa = gravaPix};
