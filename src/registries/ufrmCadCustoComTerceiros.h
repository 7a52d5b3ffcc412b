#pragma once

#include "registries/ufrmCadTabela.h"

/// The kinds of cost paid to outside suppliers.
class TfrmCadCustoComTerceiros : public TfrmCadTabela {
public:
    static constexpr int direitoDeAbrir = 113052350;

    TfrmCadCustoComTerceiros()
        : TfrmCadTabela("Cadastro de Custos com Terceiros", "Custo",
                        {"funCustoComTerceiros", "idCusto", "dsCusto", 150})
    {
    }
};
