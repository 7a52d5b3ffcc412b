#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/bancos.h"

namespace {

CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    CamposDoBanco campos = CamposItau(cedente, numero);
    campos.dsAgenciaCodCedente = FormataAgenciaConta(cedente.cdAgencia, cedente.cdConta);
    return campos;
}

} // namespace

Emissao GeraBoletoItau(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    const Gerador gerador{.digitosDoNossoNumero = 8,
                          .campos = campos,
                          .arquivoSQL = "FinBoleto_GeraBoletoItau.sql",
                          .linhaDigitavel = LinhaDigitavelItau};
    return EmiteBoletoDaConta(gerador, idContaBancaria, pedido);
}
