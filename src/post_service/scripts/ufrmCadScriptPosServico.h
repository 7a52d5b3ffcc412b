#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The scripts that a follow-up call follows, and the orders to which each applies.
class TfrmCadScriptPosServico : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadScriptPosServico();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void ValidaCampos() override;
    Params parametros() const override;
    void SetInsert() override;
    void InsereTopicosPadrao();

    TextEdit* edtNome = text("Nome Script", "nmScript", 50)->shownTrimmed();
    CheckBox* chkDesativado = flag("Desativado", "flDesativado");
};
