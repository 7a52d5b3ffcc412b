/*
 * Keeps the list of doctors, each a row of funMedico that points to a person. The person is picked
 * in the registry of natural persons, and ValidaCampos then makes sure that the choice is not
 * already a doctor. Altering a doctor opens that same registry on the person and reloads the list
 * afterwards.
 */
#include "registries/ufrmCadMedico.h"

#include "registries/ufrmCadPessoaFisica.h"

TfrmCadMedico::TfrmCadMedico() : TfrmCad_SP("Cadastro de Médicos", "idPessoa")
{
    setTable("funMedico");
    addSearch(contem("Nome", "P.nmPessoa"));
    dbg->setColumns({{"nmPessoa", "Médico", 320}, {"cdCPF_Formatado", "CPF", 120}, {"cdTelefones", "Telefones", 130}});
    setFields(Column{edtPessoa});
}

Sql TfrmCadMedico::MontaQry(bool PreencherCampos) const
{
    const Sql doctors(R"(
        select M.idPessoa, P.nmPessoa, formatarCPF(P.cdCPF) as cdCPF_Formatado, P.cdTelefones
        from funMedico M
        join vwPessoa P on P.idPessoa = M.idPessoa
        where true)");
    return lista(doctors, PreencherCampos, "M.idPessoa", "P.nmPessoa");
}

void TfrmCadMedico::btnPessoaClick()
{
    // An empty record leaves the field with the person it had.
    if (const Record person = TfrmCadPessoaFisica().EscolheAPartirDe(edtPessoa->key()))
        edtPessoa->load(person);
}

void TfrmCadMedico::ValidaCampos()
{
    require(edtPessoa->key() > 0, "Escolha a pessoa.", edtPessoa);
    // The person's key becomes the doctor's, so a second row for the same person would repeat a
    // key.
    require(!db.exists("select from funMedico where idPessoa = ?", edtPessoa->key()),
            "Esta pessoa já está cadastrada como médico.", edtPessoa);
}

/// All that can change of a doctor is in the person registry.
void TfrmCadMedico::tbtAlteraClick()
{
    ChaveID = exigeRegistro().integer("idPessoa");
    TfrmCadPessoaFisica().EscolheAPartirDe(ChaveID);
    Recarrega();
}
