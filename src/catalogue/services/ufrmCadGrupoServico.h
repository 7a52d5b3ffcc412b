#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The groups of services. A service without one is in no list, so a group in use cannot be deleted.
class TfrmCadGrupoServico : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadGrupoServico();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
