/*
 * Maintains the firms on top of the two-row saving of TfrmCadPessoa. It supplies the list query,
 * the firm's own fields and the checks that run before a save.
 */
#include "registries/ufrmCadPessoaJuridica.h"

TfrmCadPessoaJuridica::TfrmCadPessoaJuridica() : TfrmCadPessoa("Cadastro de Pessoas Jurídicas", false)
{
    addSearch(porTrecho("Nome", "P.nmPessoa"));
    addSearch(porTrecho("Razão Social", "J.nmRazaoSocial"));
    addSearch(porDocumento("CNPJ", "J.cdCNPJ"));
    dbg->setColumns(
        {{"nmPessoa", "Nome", 280}, {"nmRazaoSocial", "Razão Social", 280}, {"cdCNPJ_Formatado", "CNPJ", 150}});
    // The split decides where values go: the first argument is sent to the procedures of
    // tbgPessoa, the second to those of tbgPessoaJuridica.
    setFields(EdtNmPessoa, Row{edtRazaoSocial, edtCNPJ});
}

Sql TfrmCadPessoaJuridica::MontaQry(bool PreencherCampos) const
{
    const Sql firms(R"(
        select J.*, formatarCNPJ(J.cdCNPJ) as cdCNPJ_Formatado, P.nmPessoa, P.cdTelefones, P.cdFoneSMS, P.dsEmail
        from tbgPessoaJuridica J
        join tbgPessoa P on P.idPessoa = J.idPessoa
        where true)");
    return listaLimitada(firms, PreencherCampos, "J.idPessoa", "P.nmPessoa");
}

void TfrmCadPessoaJuridica::ValidaCampos()
{
    require(!EdtNmPessoa->isBlank(), "Informe o nome da empresa.", EdtNmPessoa);
    // A firm that asks for an order becomes a partner under its corporate name.
    require(!edtRazaoSocial->isBlank(), "Informe a razão social.", edtRazaoSocial);
    // The search leaves out the firm's own key, so firm 12 can be saved again with its CNPJ
    // unchanged, while the same number on another person's row is found.
    validaCNPJ(edtCNPJ,
               Sql("select nmPessoa from vwPessoa where cdCNPJ = ? and idPessoa <> ?", edtCNPJ->digits(), ChaveID));
    validaContato();
}
