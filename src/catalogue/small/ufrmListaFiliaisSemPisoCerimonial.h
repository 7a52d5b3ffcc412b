/*
 * Declares the list of branches and its filter.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

class TfrmListaFiliaisSemPisoCerimonial : public TfrmSimples {
public:
    TfrmListaFiliaisSemPisoCerimonial();

private:
    void FormShow() override { montaLista(); }
    void montaLista();

    /* The order must match the captions of the radio group below, as its index is compared with
       these values. */
    enum Filtro { SemPiso, ComPiso, Todas };
    RadioGroup* filtro = radio("Filtro Filiais", {}, {"Sem Piso", "Com Piso", "Todas"});
    Grid* filiais = grid({{"nmFilial", "Filial", 350}, {"vlPiso", "Vl. Piso", 100, Format::money}})->lines(14);
};
