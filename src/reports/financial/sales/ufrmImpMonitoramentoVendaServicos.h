#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Every component that a user sold in a period, on an order or in a component sale, with what the sale is credited
/// with, and the sums of each selling branch.
class TfrmImpMonitoramentoVendaServicos : public TfrmRelatorio {
public:
    TfrmImpMonitoramentoVendaServicos();

private:
    Report MontaRelatorio() const;
    Sql vendas() const;
    Sql linhasOS(bool pacotes) const;
    Sql condicoes() const;

    ComboFilter* cbbEmpresa =
        comboFilter("Empresa Venda:", "-- TODAS AS EMPRESAS--", listaEmpresas().only("not flDesativado"));
    ComboFilter* cbbRegional = comboFilter("Regional Venda:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa Venda:", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial Venda:", "-- TODAS AS FILIAIS --", listaFiliais());
    ComboFilter* cbbUsuario =
        comboFilter("Usuário Venda:", "-- TODOS OS USUÁRIOS --", listaAtendentes().orderedBy("2, 1"));
    ComboFilter* cbbFilialPrestadora = comboFilter("Filial Prestadora:", "-- TODAS AS FILIAIS PRESTADORA --",
                                                   listaFiliaisPrestadoras().only("not flDesativada"));
    ComboFilter* cbbFilialRecebedora =
        comboFilter("Filial Recebedora:", "-- TODAS AS FILIAIS RECEBEDORA --", listaFiliais().only("not flDesativada"));
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia");
};
