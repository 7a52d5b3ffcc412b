#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// What the plans entitle a family to, in words. The coverages of an insurance are another table.
class TfrmCadCoberturaPlano : public TfrmCAD_SPMestreDetalhe2 {
public:
    TfrmCadCoberturaPlano();

private:
    Sql MontaQry(bool PreencherCampos) const override;

    TextEdit* edtNmCobertura = text("Nome da Cobertura", "nmCobertura", 100);
    MemoEdit* mmoDsCobertura = memo("Observação", "dsCobertura", 250);
};
