/*
 * Declares the form for agreements, which overrides only the list query.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

class TfrmCadFunConvenio : public TfrmCad_SP {
public:
    TfrmCadFunConvenio();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
