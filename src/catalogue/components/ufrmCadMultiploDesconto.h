#pragma once

#include "core/forms/ufrmSimples.h"

/// 0 is a limit too: the group may give nothing.
void exigeLimiteDeDescontoValido(TFloatEdt* edtDesconto);

/// Gives one discount limit to a group on many components, or to many groups on a component.
class TfrmCadMultiploDesconto : public TfrmSimples {
public:
    TfrmCadMultiploDesconto();

private:
    bool porGrupo() const { return rdgTipo->index() == 0; }
    void MontaCombo();
    void MontaLista();
    void grava();

    RadioGroup* rdgTipo = radio("Tipo", {}, {"Grupo", "Componente"});
    KeyedCombo* cbbTipo = named("cbbTipo", choice("Componente"));
    TFloatEdt* edtDesconto = money("Desconto(%)")->limitedAs("prDesconto");
    CheckList* clbLista = named("clbLista", checkList({}, "Marcar / Desmar Todos"));
};
