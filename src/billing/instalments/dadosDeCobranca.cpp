/*
 * Makes sure that a payer can be billed: a postal code of eight digits, asked of the user when it
 * is lacking, and a valid CPF or CNPJ.
 */
#include "billing/instalments/dadosDeCobranca.h"

#include "registries/ufrmCadastraCEP.h"

QString ExigeCEPDeCobranca(int idLogradouro, const QString& cdCEP)
{
    // Only the digits count and the text comes back as it was, so "12345-678" passes with its
    // hyphen.
    if (digitsOf(cdCEP).size() == 8)
        return cdCEP;
    showInformation("Para efeitos de cobrança, é obrigatório o fornecimento do CEP do endereço do solicitante.");
    TfrmCadastraCEP dialog(idLogradouro);
    if (!dialog.ShowModal())
        throw Cancelled();
    return dialog.edtCEP->text();
}

bool ExigeCEPDeCobranca(int idLogradouro)
{
    const QString stored = db.value("select cdCEP from vwEndereco where idLogradouro = ?", idLogradouro).text();
    // A complete stored code comes back unchanged, which gives false.
    return ExigeCEPDeCobranca(idLogradouro, stored) != stored;
}

void ExigeDocumentoDeCobranca(bool flPessoaFisica, const QString& cdCPFCNPJ, const QString& semCPF,
                              const QString& semCNPJ)
{
    if (flPessoaFisica)
        require(Geral.ValidaCPF(cdCPFCNPJ), semCPF, Refusal::information);
    else
        require(Geral.ValidaCNPJ(cdCPFCNPJ), semCNPJ, Refusal::information);
}
