#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The highest discount that the members of a user group may give on a component.
class TfrmCadDescontoGrupo : public TfrmCad_SP {
public:
    TfrmCadDescontoGrupo();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void ValidaCampos() override;
    void tbtMultiploClick();

    KeyedCombo* cbbGrupo = choice("Nome do Grupo", "idGrupo");
    KeyedCombo* cbbComponente = choice("Componente", "idComponente");
    TFloatEdt* edtDesconto =
        money("Percentual máximo que pode aplicar a um Desconto de Componente na OS", "prDesconto");
};
