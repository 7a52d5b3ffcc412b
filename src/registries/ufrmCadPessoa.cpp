/*
 * Saves one person as two rows under one key, the shared one in tbgPessoa and the other in the
 * table that flPessoaFisica selects. Derived constructors must call setFields, because SetInsert
 * and SetUpdate take their parameters from the panels it keeps.
 */
#include "registries/ufrmCadPessoa.h"

TfrmCadPessoa::TfrmCadPessoa(const QString& caption, bool flPessoaFisica)
    : TfrmCadExtenso(caption, "idPessoa"), flPessoaFisica(flPessoaFisica)
{
    setTable(flPessoaFisica ? "tbgPessoaFisica" : "tbgPessoaJuridica");
    // Deletion goes through the procedure of the shared table, whatever the kind of person.
    SPD = "SPDtbgPessoa";
    preferredSize = {900, 0};
}

Record TfrmCadPessoa::EscolheAPartirDe(int idPessoa)
{
    ChaveID = idPessoa;
    LocalizaID = true;
    return Escolhe();
}

void TfrmCadPessoa::setFields(const Item& names, const Item& particulars)
{
    pnlNomes = panel(names);
    pnlProprios = panel(particulars);
    TfrmCad_SP::setFields(Column{pnlNomes, pnlProprios, pnlContato});
}

// Two digits of area code and nine of number make 11; without the ninth digit they make 10, the
// least accepted. A blank number passes.
void TfrmCadPessoa::validaContato()
{
    // Older numbers lack the ninth digit.
    require(edtFoneSMS->isBlank() || edtFoneSMS->digits().size() >= 10, "Informe o celular completo, com o DDD.",
            edtFoneSMS);
    validaEmail(edtEmail);
}

Params TfrmCadPessoa::dadosComuns() const
{
    return parametersOf(pnlNomes).set(parametersOf(pnlContato));
}

void TfrmCadPessoa::SetInsert()
{
    // The shared row goes first, because its procedure returns the key under which the second row
    // is stored.
    SetKey(db.call("SPItbgPessoa", dadosComuns().set("@flPessoaFisica", flPessoaFisica)));
    db.call(SPI, parametersOf(pnlProprios).set("@idPessoa", ChaveID));
}

void TfrmCadPessoa::SetUpdate()
{
    db.call("SPUtbgPessoa", dadosComuns().set("@idPessoa", ChaveID));
    db.call(SPU, parametersOf(pnlProprios).set("@idPessoa", ChaveID));
}

/// An order's save records the death and the requester's phones in these same rows.
std::vector<Sql> TfrmCadPessoa::linhasGravadas() const
{
    std::vector<Sql> linhas = TfrmCadExtenso::linhasGravadas();
    linhas.push_back(linhaGravada("tbgPessoa", "idPessoa", ChaveID));
    return linhas;
}
