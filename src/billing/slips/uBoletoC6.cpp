#include "billing/slips/bancos.h"

namespace {

CamposDoBanco campos(const Cedente& cedente, const QString& nnNossoNumero)
{
    const QString carteira = ComZeros(cedente.cdCarteira, 2), numero = ComZeros(nnNossoNumero, 10);
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + "/" + ComZeros(cedente.cdConta, 7),
            .dsNossoNumero = nnNossoNumero + Modulo11Bradesco(carteira + numero),
            .campoLivre = ComZeros(cedente.cdConta, 12) + numero + carteira + "4"};
}

} // namespace

const Gerador GeradorC6{
    .tabela = "c6Boleto", .cdBanco = "336", .digitosDoNossoNumero = 10, .campos = campos, .arquivoSQL = "BoletoC6.sql"};
