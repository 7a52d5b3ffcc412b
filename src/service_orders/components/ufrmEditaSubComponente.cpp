/*
 * Supplies the order's side of the subcomponent window: the query, the stored procedure calls, the
 * status rules and the history texts behind the virtual methods of EditorDeSubComponentes. Trava
 * keeps the order's status in idStatusOS, and both exige methods judge by that copy, so they
 * depend on Trava having run first. A part already on the line is changed or deleted through the
 * idGravado that LeSubComponentes read with it.
 */
#include "service_orders/components/ufrmEditaSubComponente.h"

#include "service_orders/ordem.h"

namespace {

// Proposes the whole amount of the selected row: one with QtDisponivel 4 puts 4 in the edit.
// Without a current row the edit keeps its text.
void propoeQuantidade(Grid* list, const char* column, TextEdit* edit)
{
    // Captures by value, because the handler outlives this call and its parameters.
    list->onSelected([=] {
        if (const Record linha = list->current())
            edit->setText(linha.text(column));
    });
}

} // namespace

TfrmEditaSubComponente::TfrmEditaSubComponente(int IdOs, int idComponenteOs, int IdComponente, QString nome)
    : EditorDeSubComponentes("Subcomponentes"),
      IdOs(IdOs),
      idComponenteOs(idComponenteOs),
      IdComponente(IdComponente),
      nmComponente(std::move(nome))
{
    propoeQuantidade(lsvSubComponente, "QtDisponivel", edtQtInsere);
    propoeQuantidade(lsvGravados, "QtGravada", edtQtRemove);
    montaJanela(
        {.titulo = "Escolha abaixo os subcomponentes do componente '" + nmComponente + "'. E que farão parte da Os:",
         .colunaDisponiveis = "Subcomponente",
         .colunaGravados = "Subcomponentes da Os",
         .escolhaDoGrupo = "Escolha aqui",
         .nadaSelecionado = "Selecione um item acima."});
}

/// The unique groups come first, and in each its taken member, which has the least left.
Rows TfrmEditaSubComponente::LeSubComponentes() const
{
    // Restricted to this line of the order, so the same subcomponent recorded on another line does
    // not count as taken here.
    const Sql gravados(R"(
        select idSubComponenteOs as idGravado, idSubComponente, qtSubComponenteOs as QtGravada, idMovimento
        from funSubComponenteOs
        where idComponenteOS = ?)",
                       idComponenteOs);
    // A part without a group sorts by its own name among the group names. Descending order would
    // put nulls first in PostgreSQL, hence the explicit nulls last.
    const Sql query = subComponentesDe(IdComponente, gravados).add(R"(
        order by case when flUnico then '' else coalesce(nmGrupoComponente, nmSubComponente) end,
                 flUnico desc nulls last, nmGrupoComponente desc nulls last, QtDisponivel, nmSubComponente)");
    return db.query(Geral.SalvaTextoSQL(query, "Edita Sub-componente da OS - MontaQry.sql"));
}

void TfrmEditaSubComponente::Trava()
{
    idStatusOS = TravaOS(IdOs).integer("idStatusOS");
}

void TfrmEditaSubComponente::InsereSubComponente(const Record& parte, int quantidade)
{
    // There is no idGravado before the insert, so the record is identified by the order line and
    // the subcomponent.
    db.call("SPIfunSubComponenteOs", {{"@idComponenteOS", idComponenteOs},
                                      {"@idSubComponente", parte["idSubComponente"]},
                                      {"@qtSubComponenteOs", quantidade}});
}

void TfrmEditaSubComponente::AlteraSubComponente(const Record& parte, int quantidade)
{
    db.call("SPUfunSubComponenteOs", {{"@idSubComponenteOs", parte["idGravado"]}, {"@qtSubComponenteOs", quantidade}});
    // Cleared only after the call returns, so a failed change leaves the typed quantities in
    // place.
    edtQtInsere->clear();
    edtQtRemove->clear();
}

void TfrmEditaSubComponente::ExcluiSubComponente(const Record& parte)
{
    db.call("SPDfunSubComponenteOs", {{"@idSubComponenteOs", parte["idGravado"]}});
}

void TfrmEditaSubComponente::exigeInsercao() const
{
    require(idStatusOS == StatusOS::Aberta,
            "Não é possível inserir subcomponentes quando a OS está com o status definido como EXECUTADA ou CONCLUÍDA.",
            Refusal::information);
}

void TfrmEditaSubComponente::exigeLimpeza(const Rows& partes) const
{
    // One part with a movement blocks the clearing of the whole list: keys 0, 0 and 17 are
    // refused.
    const bool temBaixa = std::ranges::any_of(partes.integers("idMovimento"), [](int key) { return key > 0; });
    require(idStatusOS == StatusOS::Aberta && !temBaixa,
            "Não é possível excluir, pois já existe uma ou mais baixas registradas no sistema Tramonte.");
}

void TfrmEditaSubComponente::Registra(Mudanca mudanca, const QString& nmSubComponente)
{
    const QString parte = nmComponente + " - SubComponente: " + nmSubComponente;
    switch (mudanca) {
    case Mudanca::Insercao: return InsereHistoricoOS(IdOs, "INSERÇÃO DE SUBCOMPONENTE: " + parte);
    case Mudanca::Alteracao: return InsereHistoricoOS(IdOs, "ALTERAÇÃO DE QTD. SUBCOMPONENTE: " + parte);
    case Mudanca::Remocao: return InsereHistoricoOS(IdOs, "REMOÇÃO DE SUBCOMPONENTE: " + parte);
    // Clearing concerns the whole component, so nmSubComponente is not used in this text.
    case Mudanca::Limpeza:
        return InsereHistoricoOS(IdOs, "REMOÇÃO DE TODOS OS SUBCOMPONENTES DO COMPONENTE " + nmComponente);
    }
}
