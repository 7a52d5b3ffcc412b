#pragma once

#include "core/forms/ufrmSimples.h"

/// The four bonuses that a service and a band both have: normal and on call, of the executor and of the helper.
Item camposDePremiacao();

/// A band of kilometres and its bonuses. Reversed and overlapping bands are taken as typed.
class TfrmEditaComissaoPorFaixas : public TfrmSimples {
public:
    /// `faixa` is the empty record for a new band. The dialog stays open when `grava` raises.
    TfrmEditaComissaoPorFaixas(const Record& faixa, std::function<void(Params)> grava);
};
