#pragma once

#include "agreements/goals/metas.h"
#include "core/forms/ufrmSimples.h"

/// Corrects by hand the band goals of one regional, which its branches follow, or of one branch.
class TfrmEditaIntervalos : public TfrmSimples {
public:
    /// `titulo` is "Regional: " or "Filial: " and the name; `valores` the row's goals now.
    TfrmEditaIntervalos(bool flRegional, int idChave, const QString& titulo, const PorFaixa& valores);

private:
    void btnConfirmarClick();

    bool flRegional;
    int idChave;
    QLabel* lblNome = heading();
    std::array<TFloatEdt*, qtdFaixas> edits;
};
