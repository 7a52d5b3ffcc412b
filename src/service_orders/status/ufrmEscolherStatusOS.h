/*
 * A one-combo dialog; the combo is public, so its opener can read the choice.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

class TfrmEscolherStatusOS : public TfrmSimples {
public:
    TfrmEscolherStatusOS();

    KeyedCombo* const cmbStatusOs = choice("Escolha um status:");
};
