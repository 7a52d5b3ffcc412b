/*
 * Adds an editor page for the auxiliary items of an order, each with a quantity. refresh() loads
 * both the list and the combo of items, while the two buttons run through a local wrapper that has
 * the list alone reloaded after the action. Insertions and deletions lock the order, call a
 * procedure and add a line of history in one transaction, so the history and the items agree.
 */
#include "service_orders/costs/PaginaItensAuxiliares.h"

namespace {

class PaginaItensAuxiliares : public DetailPage {
public:
    explicit PaginaItensAuxiliares(ContextoOS& contexto);

    // The flag is read from the context at each call, so the answer follows the order that the
    // context holds then.
    bool applies() const override { return !contexto.os().flag("flOsForaAtuacao"); }
    void refresh() override;

private:
    void MontaItensAuxiliares();
    void MontaComboItemAuxiliar();
    void btnAddItemAuxiliarClick();
    void btnDelItemAuxiliarClick();

    ContextoOS& contexto;
    Grid* lvItensAux = named("lvItensAux", grid()->keyedBy("idItemAuxiliarOS")->checkable()->lines(8));
    CheckBox* chkTodosItens = named("chkTodosItens", flag("Marcar/Desmarcar todos"));
    KeyedCombo* cbbItemAux = named("cbbItemAux", choice("Item"));
    TIntegerEdt* edtqtdItemAux = named("edtqtdItemAux", integer("Quantidade"));
};

PaginaItensAuxiliares::PaginaItensAuxiliares(ContextoOS& contexto) : contexto(contexto)
{
    lvItensAux->setColumns({{"nmItemAuxiliar", "Item", 300}, {"qtdItem", "Quantidade", 80}});
    edtqtdItemAux->setValor(0);
    chkTodosItens->onClicked([this] { lvItensAux->checkAll(chkTodosItens->isChecked()); });
    const auto recarregando = [this](void (PaginaItensAuxiliares::*action)()) {
        return [this, action] { actAndRefresh([&] { (this->*action)(); }, [this] { MontaItensAuxiliares(); }); };
    };
    setContents(
        Column{Row{share(1, cbbItemAux), edtqtdItemAux,
                   button("Adicionar Item", "list-add", recarregando(&PaginaItensAuxiliares::btnAddItemAuxiliarClick)),
                   button("Excluir Item", "list-remove", recarregando(&PaginaItensAuxiliares::btnDelItemAuxiliarClick)),
                   stretch()},
               lvItensAux, chkTodosItens});
}

void PaginaItensAuxiliares::refresh()
{
    // The combo is reloaded only here, so an item registered elsewhere shows up at the next
    // refresh(), not after an add or a delete.
    MontaItensAuxiliares();
    MontaComboItemAuxiliar();
}

/// A rebuilt list takes the state of "Marcar/Desmarcar todos".
void PaginaItensAuxiliares::MontaItensAuxiliares()
{
    lvItensAux->setRows(db.query(R"(
        select IAO.idItemAuxiliarOS, IAO.idItemAuxiliar, btrim(IA.nmItemAuxiliar) as nmItemAuxiliar, IAO.qtdItem
        from funItemAuxiliarOS IAO
        join funItemAuxiliar IA on IA.idItemAuxiliar = IAO.idItemAuxiliar
        where IAO.idOS = ?
        order by IAO.idItemAuxiliarOS)",
                                 contexto.idOS()));
    // Ticks set by hand do not survive a rebuild: after an item is added with the box clear, no
    // row stays ticked.
    lvItensAux->checkAll(chkTodosItens->isChecked());
}

void PaginaItensAuxiliares::MontaComboItemAuxiliar()
{
    // Filling replaces the entries, so the chosen key is kept and selected again afterwards.
    const int escolhido = cbbItemAux->key();
    cbbItemAux->fill(db.query(R"(
        select idItemAuxiliar, btrim(nmItemAuxiliar) as nmItemAuxiliar
        from funItemAuxiliar
        order by nmItemAuxiliar, idItemAuxiliar)"));
    cbbItemAux->selectKey(escolhido);
}

void PaginaItensAuxiliares::btnAddItemAuxiliarClick()
{
    require(cbbItemAux->key() > 0, "Não há item auxiliar cadastrado.", cbbItemAux);
    Transaction transaction(db);
    contexto.trava();
    db.call("SPIfunItemAuxiliarOS",
            {{"@idItemAuxiliar", cbbItemAux->key()}, {"@idOS", contexto.idOS()}, {"@qtdItem", edtqtdItemAux->Valor()}});
    // Written before the commit, so that a failed insertion leaves no history line.
    contexto.InsereHistoricoOS("INCLUIDO ITEM AUXILIAR " + cbbItemAux->currentText());
    transaction.commit();
}

void PaginaItensAuxiliares::btnDelItemAuxiliarClick()
{
    const std::vector<Record> marcados = lvItensAux->checked();
    // With nothing ticked there is no question of history or deletion, so the order is not locked.
    if (marcados.empty())
        return;
    Transaction transaction(db);
    contexto.trava();
    // On the items read again under the order's lock: one that another workstation removed since the list was shown
    // is gone already, and no error, nor a line of history here.
    const QList<int> guardados =
        db.query("select idItemAuxiliarOS from funItemAuxiliarOS where idOS = ? and idItemAuxiliarOS = any(?)",
                 contexto.idOS(), lvItensAux->checkedKeys())
            .integers("idItemAuxiliarOS");
    // With 4, 7 and 9 ticked and 7 already removed elsewhere, guardados holds 4 and 9: two
    // deletions and two history lines. The name in the history is the one that was listed.
    for (const Record& item : marcados) {
        if (!guardados.contains(item.integer("idItemAuxiliarOS")))
            continue;
        db.call("SPDfunItemAuxiliarOS", {{"@idItemAuxiliarOS", item["idItemAuxiliarOS"]}});
        contexto.InsereHistoricoOS("EXCLUÍDO ITEM AUXILIAR " + item.text("nmItemAuxiliar"));
    }
    transaction.commit();
}

} // namespace

void instalaItensAuxiliares(EditorOS& editor)
{
    editor.addAba(AbaOS::ItensAuxiliares, "Itens Auxiliares", new PaginaItensAuxiliares(editor.contexto));
}
