#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The alternatives inside a package. Of a group marked "Único" the family takes only one.
class TfrmCadGrupoComponente : public TfrmCad_SP {
public:
    TfrmCadGrupoComponente();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
