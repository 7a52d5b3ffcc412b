#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What the orders and component sales of a period are worth, how much of it was billed and paid, and by what forms of
/// payment.
class TfrmImprValoresOS : public TfrmRelatorio {
public:
    TfrmImprValoresOS();

private:
    Report MontaRelatorio() const;
    Sql QRY() const;
    Sql qryResumoFormaPagamento() const;

    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cmbFilialP = comboFilter("Filial Prestadora:", "-- TODAS AS FILIAIS --", listaFiliaisPrestadoras());
    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::wholeMonth);
    ComboFilter* cbbFilialR = comboFilter("Filial Recebedora:", "-- TODAS AS FILIAIS --", listaFiliais());
};
