/*
 * Sets up the name registry over tbgProfissao with one flag, and protects its "not chosen" row
 * from being altered.
 */
#pragma once

#include "registries/ufrmCadTabela.h"

class TfrmCadProfissao : public TfrmCadTabela {
public:
    TfrmCadProfissao()
        : TfrmCadTabela("Cadastro de Profissões", "Profissão", {"tbgProfissao", "idProfissao", "nmProfissao", 100},
                        {flag("Aposentado ou Pensionista", "flAposentado")})
    {
        fixos = {naoInformado};
    }
};
