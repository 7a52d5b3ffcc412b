#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The wake rooms of the branches. Numbers need not be unique, not even within a branch.
class TfrmCadSala : public TfrmCad_SP {
public:
    TfrmCadSala();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void ValidaCampos() override;
    void Foco() override { focusOn(edtNnSala); }

    TIntegerEdt* edtNnSala = integer("Número da Sala", "nnSala");
    KeyedCombo* cbbFilial = choice("Filial da Sala", "idFilial");
    TextEdit* edtDescricao = text("Descrição", "dsSala")->shownTrimmed();
};
