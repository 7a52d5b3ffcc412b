#pragma once

#include "core/forms/ufrmSimples.h"

/// Chooses the causes of death that the traffic-accident insurance covers.
class TfrmDefinirCausaMorteDpvat : public TfrmSimples {
public:
    TfrmDefinirCausaMorteDpvat();

private:
    void FormShow() override { montaListas(); }
    void montaListas();
    void define(const CheckList* causes, bool flDpvat);

    CheckList* naoDefinidas = checkList("CAUSAS NÃO DEFINIDAS", "Marcar / Desmarcar Todos");
    CheckList* definidas = checkList("CAUSAS DEFINIDAS", "Marcar / Desmarcar Todos");
};
