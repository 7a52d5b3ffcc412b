#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The discount offered in an agreement, by the age of the debt in whole years.
class TfrmCadDescontoAcordoOS : public TfrmCad_SP {
public:
    TfrmCadDescontoAcordoOS();

private:
    Sql MontaQry(bool PreencherCampos) const override;
};
