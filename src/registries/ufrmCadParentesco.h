/*
 * Sets up the name registry over tbgParentesco, with no row listed in fixos.
 */
#pragma once

#include "registries/ufrmCadTabela.h"

class TfrmCadParentesco : public TfrmCadTabela {
public:
    TfrmCadParentesco()
        : TfrmCadTabela("Cadastro de Parentescos", "Parentesco", {"tbgParentesco", "idParentesco", "dsParentesco", 50})
    {
    }
};
