#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// Requests to waive a contract's monthly fees. It is in no menu: the list of sent analysis requests opens it.
class TfrmCadDispensa : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadDispensa();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
