#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The services performed on the sales of a period, with a count per kind of service.
class TfrmImpServicosDasVendas : public TfrmRelatorio {
public:
    TfrmImpServicosDasVendas();

private:
    Report MontaRelatorio() const;
    Sql MontaQRY() const;

    PeriodFilter* periodo = periodFilter("Vendas do dia", "Ao dia");
    ComboFilter* CmbEmpresa =
        comboFilter("Empresa", "-- TODAS AS EMPRESAS --", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional = comboFilter("Regional", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa", "-- SEM FILTRO POR FILIAL ADM --", listaFiliaisAdm());
    ComboFilter* cmbFilial = comboFilter("Filial da venda", "-- SEM FILTRO POR FILIAL --", listaFiliais());
};
