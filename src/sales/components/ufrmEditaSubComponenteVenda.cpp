/*
 * Adapts the shared sub-component editor to one line of a sale. The constructor sets the captions
 * and starting quantities, and the overrides supply the query, the lock on the sale and the stored
 * procedures for adding, changing and removing a part. They all work from the line record given at
 * construction, which does not change while the dialog lives.
 */
#include "sales/components/ufrmEditaSubComponenteVenda.h"

#include "sales/venda.h"

TfrmEditaSubComponenteVenda::TfrmEditaSubComponenteVenda(Record linhaDaVenda)
    : EditorDeSubComponentes("Escolher Sub-componentes"), linha(std::move(linhaDaVenda))
{
    paraNaPrimeiraRecusa = true;
    // A sale's quantities start at one.
    edtQtInsere->setText("1");
    edtQtRemove->setText("1");
    montaJanela({.titulo = linha.text("nmComponente"),
                 .colunaDisponiveis = "Sub-componente",
                 .colunaGravados = "Sub-componentes da Os",
                 .escolhaDoGrupo = "-- Clique para escolher --",
                 .nadaSelecionado = "Selecione um item na lista de baixo para remover."});
}

/// The unique groups come first, and in each its taken member, which has the least left.
Rows TfrmEditaSubComponenteVenda::LeSubComponentes() const
{
    // The aliases matter: AlteraSubComponente and ExcluiSubComponente later find the stored row
    // through idGravado.
    const Sql gravados(R"(
        select idSubComponenteVenda as idGravado, idSubComponente, qtSubComponenteVenda as QtGravada, idMovimento
        from funSubComponenteVenda
        where idComponenteVenda = ?)",
                       linha["idComponenteVenda"]);
    // Writing `is true` makes a null flUnico sort with the false ones, and parts without a group
    // go to the end of their section.
    const Sql query = subComponentesDe(linha.integer("idComponente"), gravados).add(R"(
        order by flUnico is true desc, nmGrupoComponente desc nulls last, QtDisponivel, nmSubComponente)");
    return db.query(Geral.SalvaTextoSQL(query, "Edita Sub-componente da Venda - MontaQry.sql"));
}

void TfrmEditaSubComponenteVenda::Trava()
{
    TravaVenda(linha.integer("idVenda"));
}

void TfrmEditaSubComponenteVenda::InsereSubComponente(const Record& parte, int quantidade)
{
    db.call("SPIfunSubComponenteVenda", {{"@idComponenteVenda", linha["idComponenteVenda"]},
                                         {"@idSubComponente", parte["idSubComponente"]},
                                         {"@qtSubComponenteVenda", quantidade}});
}

void TfrmEditaSubComponenteVenda::AlteraSubComponente(const Record& parte, int quantidade)
{
    db.call("SPUfunSubComponenteVenda",
            {{"@idSubComponenteVenda", parte["idGravado"]}, {"@qtSubComponenteVenda", quantidade}});
    // The quantities open at 1 but go to 0 after a change, a value that exigeInsercao refuses
    // until another is typed.
    edtQtInsere->setText("0");
    edtQtRemove->setText("0");
}

void TfrmEditaSubComponenteVenda::ExcluiSubComponente(const Record& parte)
{
    db.call("SPDfunSubComponenteVenda", {{"@idSubComponenteVenda", parte["idGravado"]}});
}

void TfrmEditaSubComponenteVenda::exigeInsercao() const
{
    // Text that is not a number, or is too large for one, converts to 0, so it is refused with the
    // same message as an empty field.
    require(edtQtInsere->text().toLongLong() > 0, "Informe um valor maior que 0.", edtQtInsere);
}
