#pragma once

#include "core/forms/ufrmSimples.h"

/// Lets the user tick one or more rows of a key and a name.
class TfrmMontaCheckBox : public TfrmSimples {
public:
    TfrmMontaCheckBox(const QString& titulo, const Rows& itens);

    QList<int> Chaves() const { return clbLista->checkedKeys(); }

private:
    void btnConfirmaClick();

    CheckList* clbLista = named("clbLista", checkList({}, "Marcar / Desmarcar Todos"));
};
