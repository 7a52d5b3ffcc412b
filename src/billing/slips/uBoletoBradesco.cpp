#include "billing/slips/bancos.h"
#include "billing/slips/uBoletoUnificado.h"

namespace {

CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + " / " + ComZeros(cedente.cdConta, 9),
            .dsNossoNumero = cedente.cdCarteira + NossoNumeroBradesco(cedente.cdCarteira, numero),
            .campoLivre = CampoLivreBradesco(AntesDoHifen(cedente.cdAgencia), cedente.cdCarteira, numero,
                                             AntesDoHifen(cedente.cdConta))};
}

} // namespace

const Gerador GeradorBradesco{
    .tabela = "braBoleto", .cdBanco = "237", .digitosDoNossoNumero = 11, .campos = campos, .digitosDoDocumento = 9};

QString CampoLivreBradesco(const QString& agencia, const QString& carteira, const QString& nnNossoNumero,
                           const QString& conta)
{
    return ComZeros(agencia, 4) + carteira + ComZeros(nnNossoNumero, 11) + ComZeros(conta, 7) + "0";
}

QString NossoNumeroBradesco(const QString& carteira, const QString& nnNossoNumero)
{
    const QString numero = ComZeros(nnNossoNumero, 11);
    return numero + "-" + Modulo11Bradesco(carteira + numero);
}
