/*
 * Registry of marital statuses, each a key and a description.
 */
#pragma once

#include "registries/ufrmCadTabela.h"

class TfrmCadEstadoCivil : public TfrmCadTabela {
public:
    TfrmCadEstadoCivil()
        : TfrmCadTabela("Cadastro de Estados Civis", "Estado Civil",
                        {"tbgEstadoCivil", "idEstadoCivil", "dsEstadoCivil", 50})
    {
        /* Set in the body because an inherited member cannot appear in the initializer list. */
        fixos = {naoInformado};
    }
};
