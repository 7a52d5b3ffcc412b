#include "billing/accounts/uFinBoleto.h"

namespace {

/// The barcode comes from the bank, with its answer to the registration.
CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    return {.dsAgenciaCodCedente = cedente.cdAgencia + "/" + cedente.cdConta, .dsNossoNumero = ComZeros(numero, 10)};
}

} // namespace

Emissao GeraBoletoBV(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    const Gerador gerador{.digitosDoNossoNumero = 10, .campos = campos, .arquivoSQL = "FinBoleto_GeraBoletoBV.sql"};
    return EmiteBoletoDaConta(gerador, idContaBancaria, pedido);
}
