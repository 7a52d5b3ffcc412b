/*
 * Registers the financial forms by building a list in which each entry ties a form class to a menu
 * path, a title and a number. The class is a template argument, so its header has to be included
 * above. Most of the forms are reports, but the export to the accounting package is a plain form
 * under "Ferramentas" and is registered in the same way.
 */
#include "reports/financial/area.h"

#include "reports/financial/accounting/ufrmExportacaoMastermaq.h"
#include "reports/financial/cash/ufrmImpCaixaAnaliticoOS.h"
#include "reports/financial/cash/ufrmImpOsAbertaPagamento.h"
#include "reports/financial/cash/ufrmImpPagamentosAvista.h"
#include "reports/financial/costs/ufrmImpAssistenciasTerceirizadas.h"
#include "reports/financial/costs/ufrmImpCustosComEmpresasParceiras.h"
#include "reports/financial/costs/ufrmImpCustosComTerceiros.h"
#include "reports/financial/costs/ufrmImpRateioCovasTumulos.h"
#include "reports/financial/costs/ufrmImpRateios.h"
#include "reports/financial/dashboards/ufrmImpDashboardLocacoesDeSalasDeVelorio.h"
#include "reports/financial/dashboards/ufrmImpDashboardServicoFrotaAtendente.h"
#include "reports/financial/dashboards/ufrmImpDashboardTicketMedioAssociado.h"
#include "reports/financial/dashboards/ufrmImpDashboardTicketMedioParticular.h"
#include "reports/financial/defaults/ufrmImpHistoricoCobrancaOS.h"
#include "reports/financial/defaults/ufrmImpInadimplencia.h"
#include "reports/financial/defaults/ufrmImpInadimplenciaAnalitico.h"
#include "reports/financial/defaults/ufrmImpInadimplenciaSintetico.h"
#include "reports/financial/defaults/ufrmImpOSParaClientesInadimplentes.h"
#include "reports/financial/sales/ufrmImpAtendenteVenda.h"
#include "reports/financial/sales/ufrmImpMonitoramentoVendaServicos.h"
#include "reports/financial/sales/ufrmImpVendaDeComponentes.h"
#include "reports/financial/ticket/ufrmImpTicketMedio.h"
#include "reports/financial/values/ufrmImpContabilOS.h"
#include "reports/financial/values/ufrmImpOSTesourariaAuditoria.h"
#include "reports/financial/values/ufrmImprValoresOS.h"

// The source folders do not mirror the menu. The three forms under `cash`, for instance, go to
// "Impressão > Financeiro", "Impressão > OS" and "Impressão > Comercial". Their common base
// `TfrmImpCaixa` has no entry, since its constructor is protected and needs texts from a derived
// form.
Area financialReportsArea()
{
    // The title here is separate from the one that the form gives itself: the entry "Caixa
    // Analítico" opens a form titled "Caixa Analítico OS/Venda", and "OS Aberta - Pagamento" one
    // titled "Relatório de OS Abertas - Pagamento". Changing one leaves the other as it was.
    // Entries with the same path are not all adjacent, as with "Impressão > OS", so a path has to
    // be repeated letter for letter. No two entries share a number, so a new one needs its own,
    // and a copied line must not keep the number of its source.
    return {{
        entry<TfrmImpInadimplencia>("Impressão > Acordo de OS", "Inadimplência de OS", 113052084),
        entry<TfrmImpHistoricoCobrancaOS>("Impressão > Acordo de OS", "Histórico de Cobrança de OS", 113052094),
        entry<TfrmExportacaoMastermaq>("Ferramentas", "Exportação Exequor / Mastermaq", 104300000),
        entry<TfrmImpRateios>("Impressão > Financeiro", "Detalhamento de OS e Rateios", 113052118),
        entry<TfrmImpRateioCovasTumulos>("Impressão > Financeiro", "Rateio de Túmulos e Covas", 106260000),
        entry<TfrmImpCustosComEmpresasParceiras>("Impressão > Financeiro", "Custos com Empresas Parceiras", 114000071),
        entry<TfrmImpCustosComTerceiros>("Impressão > Financeiro", "Custos com Terceiros", 114000086),
        entry<TfrmImprValoresOS>("Impressão > Financeiro", "Vendas de OS's", 113052064),
        entry<TfrmImpOSTesourariaAuditoria>("Impressão > Financeiro", "Relatório de OS", 113052244),
        entry<TfrmImpCaixaAnaliticoOS>("Impressão > Financeiro", "Caixa Analítico", 105400000),
        entry<TfrmImpTicketMedio>("Impressão > Financeiro", "Ticket Médio", 106290010),
        entry<TfrmImpDashboardTicketMedioAssociado>("Impressão > Dashboard TOVRA", "Ticket Médio Associado", 113052345),
        entry<TfrmImpDashboardTicketMedioParticular>("Impressão > Dashboard TOVRA", "Ticket Médio Particular",
                                                     113052344),
        entry<TfrmImpDashboardLocacoesDeSalasDeVelorio>("Impressão > Dashboard TOVRA", "Locações de Salas de Velórios",
                                                        113052343),
        entry<TfrmImpDashboardServicoFrotaAtendente>("Impressão > Dashboard TOVRA", "Serviços e frota atendente",
                                                     113053355),
        entry<TfrmImpContabilOS>("Impressão > OS", "Contábil da OS", 113052126),
        entry<TfrmImpOSAbertaPagamento>("Impressão > OS", "OS Aberta - Pagamento", 113052349),
        entry<TfrmImpAtendenteVenda>("Impressão > Cerimonial", "Atendente da Venda", 113052243),
        entry<TfrmImpVendaDeComponentes>("Impressão > Comercial", "Venda de Componentes", 106200000),
        entry<TfrmImpAssistenciasTerceirizadas>("Impressão > OS", "Assistências Terceirizadas", 113052247),
        entry<TfrmImpMonitoramentoVendaServicos>("Impressão > OS", "Monitoramento Venda de Serviço", 113052252),
        entry<TfrmImpInadimplenciaAnalitico>("Impressão > Comercial", "Inadimplência - Analítico", 105700000),
        entry<TfrmImpInadimplenciaSintetico>("Impressão > Comercial", "Inadimplência - Sintético", 105800000),
        entry<TfrmImpOSParaClientesInadimplentes>("Impressão > Comercial", "Serv. Atendidos p/ Clientes Inadimplentes",
                                                  106000001),
        entry<TfrmImpPagamentosAvista>("Impressão > Comercial", "Auditoria de Pagamentos à Vista", 113052120),
    }};
}
