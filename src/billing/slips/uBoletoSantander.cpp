/*
 * Gives the shared issuing code what it needs to make a Santander slip, and builds the bank's own
 * fields, which the cemetery account's generator uses too.
 */
#include "billing/slips/bancos.h"

const Gerador GeradorSantander{.tabela = "sanBoleto",
                               .cdBanco = "033",
                               .digitosDoNossoNumero = 7,
                               .campos = CamposSantander,
                               .arquivoSQL = "BoletoSantander.sql",
                               .ajusta = [](Boleto& boleto) { boleto.cedente.cdCarteira = CarteiraSantander; }};

CamposDoBanco CamposSantander(const Cedente& cedente, const QString& nnNossoNumero)
{
    // The check digit is computed from the number as given, before the padding: 123 becomes
    // "0000123" followed by the digit of "123".
    const QString nossoNumero = ComZeros(nnNossoNumero, 7) + Modulo11Santander(nnNossoNumero);
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + "/" + ComZeros(cedente.cdConvenio, 7),
            .dsNossoNumero = nossoNumero,
            .campoLivre = "9" + cedente.cdConvenio + ComZeros(nossoNumero, 13) + "0" + CarteiraSantander};
}
