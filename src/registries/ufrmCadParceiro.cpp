/*
 * Maintains the partner companies, their address and their bank account. The list query joins the
 * street for display, while the form stores only the street's key. The bank list is read anew each
 * time the form is cleared or loaded, before the base class handles the fields. One SQL expression
 * builds the address text, both in the list and after a street is picked.
 */
#include "registries/ufrmCadParceiro.h"

#include "registries/ufrmCadLogradouro.h"

namespace {

// Goes into the queries as SQL text through Sql(), not as a bound value, so it must stay a valid
// expression over vwEndereco. With || a single null part makes the whole address null.
const char* const enderecoPorExtenso = "nmLogradouro || ', ' || nmBairro || ', ' || nmCidadeUF";

} // namespace

TfrmCadParceiro::TfrmCadParceiro() : TfrmCadExtenso("Cadastro de Empresas Parceiras", "idParceira")
{
    setTable("funEmpresaParceira");
    addSearch(contem("Nome", "nmEmpresaParceira"));
    addSearch(porDocumento("CNPJ", "cdCNPJ"));
    dbg->setColumns({{"nmEmpresaParceira", "Nome", 300},
                     {"cdCNPJ_Formatado", "CNPJ", 150},
                     {"nmCidadeUF", "Cidade", 180},
                     {"cdTelefones", "Telefones", 130}});

    const auto optional = [](const char* caption, const char* column, int maxLength) {
        return text(caption, column, maxLength)->nullWhenBlank();
    };
    setFields(Column{
        Row{edtNome, edtCNPJ},
        Row{optional("Telefones", "cdTelefones", 100), edtEmail},
        Group{"Endereço", Row{share(2, edtLogradouro), optional("Número", "nnEndereco", 10),
                              share(1, optional("Complemento", "dsComplemento", 255))}},
        Group{"Conta Bancária",
              Row{share(2, cmbBanco), share(1, optional("Agência", "cdAgencia", 50)), optional("Operação", "cdOP", 5),
                  share(1, optional("Conta", "cdConta", 50)), optional("Dígito", "cdDigito", 5)}},
    });
    preferredSize = {900, 0};
}

Sql TfrmCadParceiro::MontaQry(bool PreencherCampos) const
{
    // The left join keeps partners that have no street, since that field is optional; their
    // dsEndereco is null. The address columns are unqualified, so a column of the same name in
    // funEmpresaParceira would make them ambiguous.
    const Sql partners(R"(
        select P.*, formatarCNPJ(P.cdCNPJ) as cdCNPJ_Formatado, E.nmCidadeUF, ? as dsEndereco
        from funEmpresaParceira P
        left join vwEndereco E on E.idLogradouro = P.idLogradouro
        where true)",
                       Sql(enderecoPorExtenso));
    return listaLimitada(partners, PreencherCampos, "idParceira", "nmEmpresaParceira");
}

void TfrmCadParceiro::montaBancos()
{
    cmbBanco->fill(db.query("select idBanco, nmBanco from funBanco order by nmBanco"), "---");
}

void TfrmCadParceiro::Limpa()
{
    montaBancos();
    TfrmCadExtenso::Limpa();
}

void TfrmCadParceiro::SetFields()
{
    // Must come before the base loads the record, so that the combo already holds the bank whose
    // key it is given.
    montaBancos();
    TfrmCadExtenso::SetFields();
}

void TfrmCadParceiro::btnLogradouroClick()
{
    // Only the key of the chosen street is used. The row is read again to get dsEndereco, the text
    // that the lookup shows.
    if (const Record street = Geral.CriaFormSP<TfrmCadLogradouro>())
        edtLogradouro->load(db.first("select idLogradouro, ? as dsEndereco from vwEndereco where idLogradouro = ?",
                                     Sql(enderecoPorExtenso), street["idLogradouro"]));
}

void TfrmCadParceiro::ValidaCampos()
{
    require(!edtNome->isBlank(), "Informe o nome da empresa.", edtNome);
    // The query looks for another partner with this CNPJ. Leaving out ChaveID lets partner 7 be
    // saved again with its own number.
    validaCNPJ(edtCNPJ, Sql("select nmEmpresaParceira from funEmpresaParceira where cdCNPJ = ? and idParceira <> ?",
                            edtCNPJ->digits(), ChaveID));
    validaEmail(edtEmail);
}
