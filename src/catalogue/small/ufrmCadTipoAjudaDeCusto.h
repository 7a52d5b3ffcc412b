/*
 * Declares the form for allowance types, which overrides only the list query.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

class TfrmCadTipoAjudaDeCusto : public TfrmCad_SP2 {
public:
    TfrmCadTipoAjudaDeCusto();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
