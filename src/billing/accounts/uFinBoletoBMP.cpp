// BMP and QI, which lay their slips out as Bradesco does and take them only by remittance file.

#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/bancos.h"

namespace {

/// Unlike Bradesco's, an agency or account that has no check digit enters whole.
QString MontaCampoLivreBMP(const QString& agencia, const QString& carteira, const QString& numero, const QString& conta)
{
    return CampoLivreBradesco(agencia.section('-', 0, 0), ComZeros(carteira, 2), numero, conta.section('-', 0, 0));
}

CamposDoBanco camposBMP(const Cedente& cedente, const QString& numero)
{
    return {.dsAgenciaCodCedente = FormataAgenciaConta(cedente.cdAgencia, cedente.cdConta),
            .dsNossoNumero = NossoNumeroBradesco(cedente.cdCarteira, numero),
            .campoLivre = MontaCampoLivreBMP(cedente.cdAgencia, cedente.cdCarteira, numero, cedente.cdConta)};
}

CamposDoBanco camposQI(const Cedente& cedente, const QString& numero)
{
    CamposDoBanco campos = camposBMP(cedente, numero);
    campos.dsAgenciaCodCedente = cedente.cdAgencia + "/" + cedente.cdConta;
    return campos;
}

} // namespace

Emissao GeraBoletoBMP(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    const Gerador gerador{.digitosDoNossoNumero = 11, .campos = camposBMP, .arquivoSQL = "FinBoleto_GeraBoletoBMP.sql"};
    return EmiteBoletoDaConta(gerador, idContaBancaria, pedido);
}

Emissao GeraBoletoQI(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    const Gerador gerador{.digitosDoNossoNumero = 11, .campos = camposQI, .arquivoSQL = "FinBoleto_GeraBoletoQI.sql"};
    return EmiteBoletoDaConta(gerador, idContaBancaria, pedido);
}
