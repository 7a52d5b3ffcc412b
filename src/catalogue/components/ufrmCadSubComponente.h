/*
 * Declares the window that adds a part to a component; most of its fields name the column they are
 * sent under.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// Adds one sub-component to a component.
class TfrmCadSubComponente : public TfrmSimples {
public:
    explicit TfrmCadSubComponente(int idComponente);

private:
    void valida() const;
    void grava();

    // The parent that receives the part, fixed for the life of the window.
    int idComponente;
    KeyedCombo* cmbSubComponente = choice("Sub Componente", "idSubComponente");
    TIntegerEdt* edtQtSubComponente = integer("Quantidade", "qtSubComponente");
    KeyedCombo* cmbGrupo = choice("Grupo", "idGrupoComponente");
    CheckBox* chbObrigatorio = flag("Obrigatório", "flObrigatorio");
    CheckBox* chkAutomatico = flag("Lançamento Automático na OS", "flLancamentoAutomatico");
    TIntegerEdt* edtQtdAutomatico = integer("Quantidade Automática");
};
