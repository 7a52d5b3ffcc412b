/*
 * Registry of causes of death; clearing the form ticks the box for a natural death.
 */
#pragma once

#include "registries/ufrmCadTabela.h"

class TfrmCadCausaMorte : public TfrmCadTabela {
public:
    /* The box is created here and passed on, because the base class needs it among its fields
       while chkNatural must keep the same pointer. */
    TfrmCadCausaMorte() : TfrmCadCausaMorte(flag("Morte Natural", "flNatural")) {}

private:
    explicit TfrmCadCausaMorte(CheckBox* chkNatural);
    void Limpa() override;

    CheckBox* const chkNatural;
};
