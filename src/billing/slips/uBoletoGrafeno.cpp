#include "billing/slips/bancos.h"

namespace {

CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + " / " + ComZeros(cedente.cdConta, 9),
            .dsNossoNumero = NossoNumeroBradesco(cedente.cdCarteira, numero),
            .campoLivre = CampoLivreBradesco(AntesDoHifen(cedente.cdAgencia), ComZeros(cedente.cdCarteira, 2), numero,
                                             AntesDoHifen(cedente.cdConta))};
}

/// A slip gives the payer five days at least, and carries no accents. The invoice keeps its own due date.
void ajusta(Boleto& boleto)
{
    const QDateTime emCincoDias = boleto.dtEmissao.addDays(5);
    if (boleto.dtVencimento.date() <= emCincoDias.date())
        boleto.dtVencimento = emCincoDias;

    for (QString* texto : {&boleto.cedente.nmCedente, &boleto.cedente.dsEndereco, &boleto.pedido.nmSacado,
                           &boleto.nmLogradouro, &boleto.nmBairro, &boleto.nmCidade})
        *texto = TGeral::RemoveAcento(*texto);
}

} // namespace

const Gerador GeradorGrafeno{.tabela = "graBoleto",
                             .cdBanco = "274",
                             .digitosDoNossoNumero = 11,
                             .campos = campos,
                             .digitosDoDocumento = 9,
                             .arquivoSQL = "BoletoGrafeno.SQL",
                             .ajusta = ajusta};
