/*
 * Describes the Sofisa slip to the shared issuing code and builds its number, check digit and free
 * field.
 */
#include "billing/slips/bancos.h"

namespace {

const QString carteira = "121";

CamposDoBanco campos(const Cedente& cedente, const QString& nnNossoNumero)
{
    const QString agencia = AntesDoHifen(cedente.cdAgencia);
    const QString numero = ComZeros(nnNossoNumero, 10);
    // Slip 123 at agency 12 takes its digit from "0012" + "121" + "0000000123"; the printed number
    // is "0000000123" and that digit.
    const QString nossoNumero = numero + Modulo10(ComZeros(agencia, 4) + carteira + numero);
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + "/" + ComZeros(cedente.cdConta, 7),
            .dsNossoNumero = nossoNumero,
            .campoLivre = agencia + carteira + cedente.cdConta + nossoNumero};
}

void ajusta(Boleto& boleto)
{
    boleto.cedente.cdCarteira = carteira;
    // The slip's own number replaces any document number it came with.
    boleto.nnDocumento = boleto.nnNossoNumero;
}

} // namespace

const Gerador GeradorSofisa{.tabela = "sofisaBoleto",
                            .cdBanco = "637",
                            .digitosDoNossoNumero = 10,
                            .campos = campos,
                            .arquivoSQL = "BoletoSofisa.sql",
                            .ajusta = ajusta};
