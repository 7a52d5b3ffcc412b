/*
 * Keeps its own copy of the planned instalments and re-dates them in place, for the opener to read
 * after OK.
 */
#pragma once

#include "billing/instalments/parcelas.h"
#include "core/forms/ufrmSimples.h"

/// The instalments of one offer, to review and to re-date.
class TfrmPlanoDePagamento_Parcelas : public TfrmSimples {
public:
    explicit TfrmPlanoDePagamento_Parcelas(std::vector<TParcela> parcelas);

    std::vector<TParcela> Parcelas;

private:
    void btnDefinirClick();
    // Must follow each change to Parcelas, or the grid goes on showing the old dates.
    void mostraParcelas();

    Grid* lsvParcelas = grid({{"cdReferencia", "Ref.", 60},
                              {"dtVencimento", "Vencimento", 100, Format::date},
                              {"vlParcela", "Valor", 100, Format::money}});
    DateEdit* edtPrimeiraParcela = date("1ª Parcela (fora a entrada)");
};
