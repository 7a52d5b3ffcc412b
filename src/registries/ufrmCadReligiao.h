/*
 * Sets up the name registry over tbgReligiao and protects its "not chosen" row.
 */
#pragma once

#include "registries/ufrmCadTabela.h"

class TfrmCadReligiao : public TfrmCadTabela {
public:
    TfrmCadReligiao()
        : TfrmCadTabela("Cadastro de Religiões", "Religião", {"tbgReligiao", "idReligiao", "nmReligiao", 100})
    {
        fixos = {naoInformado};
    }
};
