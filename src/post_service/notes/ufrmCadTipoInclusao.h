#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The kinds of note (praise, complaint...), each with the colour in which an order shows its notes.
class TfrmCadTipoInclusao : public TfrmCad_SP {
public:
    TfrmCadTipoInclusao();

private:
    Sql MontaQry(bool PreencherCampos) const override;

    TextEdit* edtTipo = text("Tipo de Inclusão", "nmTipoInclusao")->shownTrimmed();
    KeyedCombo* cbCor;
};
