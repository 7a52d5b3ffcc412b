#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The classes of staff who earn a bonus or a cost aid, each with the reducer that its report prints.
class TfrmCadGrupoComissao : public TfrmCad_SP {
public:
    TfrmCadGrupoComissao();

private:
    Sql MontaQry(bool PreencherCampos) const override;

    TextEdit* edtNmGrupoComissao = text("Nome do Grupo", "nmGrupoComissao", 100)->shownTrimmed();
    TFloatEdt* edtVlRedutor = money("Valor do Redutor", "vlRedutor");
};
