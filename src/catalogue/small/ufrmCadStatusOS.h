/*
 * Declares the form for order statuses, which overrides only the list query.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

class TfrmCadStatusOS : public TfrmCad_SP {
public:
    TfrmCadStatusOS();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
