/*
 * Declares the form for types of deceased, which overrides only the list query.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

class TfrmCadTipoFalecido : public TfrmCad_SP {
public:
    TfrmCadTipoFalecido();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
