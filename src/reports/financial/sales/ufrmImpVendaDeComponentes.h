#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The component sales of a period with their lines, instalments and payments, the number of sales by seller's
/// branch and component, and what was paid by each form of payment.
class TfrmImpVendaDeComponentes : public TfrmRelatorio {
public:
    TfrmImpVendaDeComponentes();

private:
    Report Visualizar() const;
    /// The sales and the rows that they join, as the filters leave them.
    Sql origem() const;

    ComboFilter* CmbEmpresa =
        comboFilter("Empresa:", "--TODAS AS EMPRESAS", visiveis("idEmpresa", "nmRazaoSocial", "flEmpresaDesativada"));
    ComboFilter* CmbRegional =
        comboFilter("Regional:", "--TODAS AS REGIONAIS", visiveis("idRegional", "nmRegional", "flRegionalDesativada"));
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa:", "--TODAS AS FILIAIS ADM",
                    visiveis("idFilialAdministrativa", "nmFilialAdministrativa", "flFilialAdministrativaDesativada"));
    ComboFilter* cmbFilial =
        comboFilter("Filial:", "--TODAS AS FILIAIS", visiveis("idFilial", "nmFilial", "flFilialDesativada"));
    ComboFilter* cbbCidade;
    KeyedCombo* cbbStatus = options("Status:", {}, {"Todos", "Em Aberto", "Pago"});
    RadioGroup* rgEstoque = radio("Estoque", {}, {"Todos", "Baixo", "Pendente"}, 1);
    RadioGroup* rgTipoVenda = radio("Tipo Venda", {}, {"Todas", "Regular", "Uso Futuro"}, 1);
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia");
};
