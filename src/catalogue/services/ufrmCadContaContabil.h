#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The accounting accounts, of which every service names one.
class TfrmCadContaContabil : public TfrmCad_SP {
public:
    TfrmCadContaContabil();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
