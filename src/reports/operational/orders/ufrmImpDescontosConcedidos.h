#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The discounts granted on the component lines of a period's orders, how their invoices divide among the
/// payment forms, and a summary of each.
class TfrmImpDescontosConcedidos : public TfrmRelatorio {
public:
    TfrmImpDescontosConcedidos();

private:
    Report MontaRelatorio() const;
    /// The period and the organisation, on the branch that registered the order, FI.
    Sql condicoes() const;
    Sql MontaValoresOS(const char* colunas, const char* agrupamento) const;

    ComboFilter* cbbEmpresa = comboFilter("Empresa:", "TODOS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* cbbRegional = comboFilter("Regional:", "TODOS AS REGIONAIS", listaRegionais());
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa:", "TODOS AS FILIAIS ADM", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial Prestadora:", "TODOS AS FILIAIS", listaFiliais());
    PeriodFilter* periodo = periodFilter("OS do Dia:", "Até o dia:");
};
