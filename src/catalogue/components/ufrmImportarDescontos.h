#pragma once

#include "core/forms/ufrmSimples.h"

/// Gives the plan and room discounts of one component to others that have none.
class TfrmImportarDescontos : public TfrmSimples {
public:
    TfrmImportarDescontos();

private:
    void MontaLista();
    void grava();

    KeyedCombo* cbbComponente = choice("Componente Principal*");
    CheckList* clbComponentes =
        checkList("Componentes que Irão receber os descontos do Componente Principal", "Marcar / Desmarcar Todos");
};
