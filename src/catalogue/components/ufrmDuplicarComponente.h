#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for the service or the item that a component's copy is to sell.
class TfrmDuplicarComponente : public TfrmSimples {
public:
    TfrmDuplicarComponente();

    int idItemServico() const { return cbbComponente->key(); }
    bool flServico() const { return rdgTipo->index() == 0; }

private:
    void MontaComponente();

    RadioGroup* rdgTipo = radio("Tipo", {}, {"Serviço", "Itens"});
    KeyedCombo* cbbComponente = choice("Serviço/Item");
};
