/*
 * A titled list of rows whose choice the opener reads through `Escolhidos` once the form has
 * closed.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// Lets the user tick several rows, or select one.
class TfrmEscolherItens : public TfrmSimples {
public:
    TfrmEscolherItens(const QString& caption, const QString& title, std::vector<GridColumn> columns, const Rows& rows,
                      bool withCheckBoxes = true);

    std::vector<Record> Escolhidos() const;

private:
    void btnOKClick();

    bool withCheckBoxes;
    // Made before the constructor's body runs, so the body can already lay them out.
    QLabel* lblTitulo = heading();
    Grid* lsvItens = grid()->lines(14);
    CheckBox* chbMarcarTodos = flag("Marcar todos");
};
