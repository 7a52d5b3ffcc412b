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

/// What the payer's bank shows as the receiver. The code's name object has a fixed length of 10; a city is at most 15
/// characters long in any PIX code.
struct Recebedor {
    QString nome, cidade;
};

Recebedor recebedorDoPix()
{
    const Recebedor recebedor{Geral.Ini.ReadString("Safra", "NomeDoRecebedor", "EXEQUOR SA"),
                              Geral.Ini.ReadString("Safra", "CidadeDoRecebedor", "SAO PAULO")};
    require(recebedor.nome.size() == 10,
            "A configuração \"NomeDoRecebedor\" na seção [Safra] deve ter exatamente 10 caracteres.");
    require(!recebedor.cidade.isEmpty() && recebedor.cidade.size() <= 15,
            "A configuração \"CidadeDoRecebedor\" na seção [Safra] deve ter de 1 a 15 caracteres.");
    return recebedor;
}

/// The text of a dynamic PIX QR code. It has no amount: the payer's bank reads the charge at the location.
QString brCode(const QString& localizacao)
{
    const auto [recebedor, cidade] = recebedorDoPix();
    const auto objeto = [](const char* id, const QString& valor) {
        return id + ComZeros(QString::number(valor.size()), 2) + valor;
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
    const QString servidor = Geral.Ini.ReadString("Safra", "ServidorPix", "pix.safra.com.br");
    require(!servidor.isEmpty(), "A configuração \"ServidorPix\" na seção [Safra] está vazia.");
    const QString localizacao = servidor + "/qr/c/cobv/0" + *boleto.campos.campoLivre;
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
