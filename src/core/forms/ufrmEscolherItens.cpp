/*
 * Lets the user pick rows from a list, either several by check box or the current one alone. The
 * constructor fixes the mode, and both the OK check and the result follow it.
 */
#include "core/forms/ufrmEscolherItens.h"

TfrmEscolherItens::TfrmEscolherItens(const QString& caption, const QString& title, std::vector<GridColumn> columns,
                                     const Rows& rows, bool withCheckBoxes)
    : TfrmSimples(caption.isEmpty() ? "Escolher itens" : caption), withCheckBoxes(withCheckBoxes)
{
    // Without columns given, the second and third of the rows are shown; the one at index 0 stays
    // out of sight.
    if (columns.empty())
        columns = {{rows.columns().value(1), "Nome", 250}, {rows.columns().value(2), "Descrição", 350}};
    lblTitulo->setText(title);
    lsvItens->setColumns(std::move(columns))->checkable(withCheckBoxes)->setRows(rows);
    if (!withCheckBoxes)
        lsvItens->onActivated([this] { btnOKClick(); });
    chbMarcarTodos->onClicked([this] { lsvItens->checkAll(chbMarcarTodos->isChecked()); });

    setContents(Column{lblTitulo, lsvItens, Row{chbMarcarTodos, okCancel([this] { btnOKClick(); })}});
    chbMarcarTodos->setHidden(!withCheckBoxes);
}

std::vector<Record> TfrmEscolherItens::Escolhidos() const
{
    // Without check boxes the result is always one record, the current row.
    return withCheckBoxes ? lsvItens->checked() : std::vector{lsvItens->current()};
}

void TfrmEscolherItens::btnOKClick()
{
    // A refusal leaves before accept(), so the window stays open for another choice.
    if (withCheckBoxes)
        require(!lsvItens->checked().empty(), "Para continuar é necessário marcar pelo menos um item da lista.");
    else
        lsvItens->requireCurrent("Para continuar é necessário selecionar um item da lista.");
    accept();
}
