#pragma once

#include "agreements/goals/metas.h"
#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"

/// Corrects by hand the band goals of one regional, which its branches follow, or of one branch.
class TfrmEditaIntervalos : public TfrmSimples {
public:
    /// `titulo` is "Regional: " or "Filial: " and the name. The row's goals are shown as they are stored now.
    TfrmEditaIntervalos(bool flRegional, int idChave, const QString& titulo);

private:
    void btnConfirmarClick();

    bool flRegional;
    int idChave;
    /// Of the row shown: another workstation's correction of it since refuses this one.
    VersoesLidas versao;
    QLabel* lblNome = heading();
    std::array<TFloatEdt*, qtdFaixas> edits;
};
