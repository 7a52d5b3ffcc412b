#pragma once

#include "core/forms/ufrmCad_SP.h"

/// What a note of praise or complaint is about.
class TfrmCadTipoAssunto : public TfrmCad_SP {
public:
    TfrmCadTipoAssunto();

private:
    Sql MontaQry(bool PreencherCampos) const override;

    TextEdit* edtTipo = text("Tipo de Assunto", "nmTipoAssunto")->shownTrimmed();
};
