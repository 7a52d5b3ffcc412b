/*
 * A modal choice of a request status that gives back the chosen key and writes nothing.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

class TfrmEscolherStatusDispensa : public TfrmSimples {
public:
    TfrmEscolherStatusDispensa();

    int idStatusDispensa() const { return cmbStatusDispensa->key(); }

private:
    void FormShow() override;

    KeyedCombo* cmbStatusDispensa = choice("Escolha um status:");
};
