#pragma once

#include "catalogue/components/opcoes.h"
#include "core/forms/ufrmSimples.h"

/// Makes a component of each ticked service or item, all with the same options.
class TfrmCadComponenteMultiplo : public TfrmSimples {
public:
    TfrmCadComponenteMultiplo();

private:
    bool deItens() const { return rdgTipo->index() == 1; }
    void MontaLista();
    void grava();

    RadioGroup* rdgTipo = radio("Tipo", {}, {"Serviços", "Itens"});
    Grid* lsvServicos = grid({{"nome", "Nome", 400}})->keyedBy("chave")->checkable()->lines(14);
    CaixaDeOpcao* chkItemOs = new CaixaDeOpcao(OpcoesDoComponente::itemOS);
};
