/*
 * Describes the service orders area as one value: a list of entries that tie a form class to a
 * menu path, a caption and a number, and a second list that pairs a number with the function
 * VerificaOSValores.
 */
#include "service_orders/area.h"

#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/instalments/verificaValores.h"
#include "service_orders/printing/ufrmImpFichaDeAtendimento.h"
#include "service_orders/printing/ufrmImpOS.h"
#include "service_orders/requests/ufrmExclusaoOS.h"
#include "service_orders/requests/ufrmImpSolicitacoesExclusoes.h"
#include "service_orders/reversal/ufrmEstornoParcelamento.h"
#include "service_orders/ufrmCadOS.h"

Area serviceOrdersArea()
{
    // The options chained to an entry apply to it alone. Budgets are both hidden and on the tool
    // bar, while the reversal of instalments is hidden and has no button. The number 105300000 is
    // also the sale editor's Direito::Ficha.
    return {{
                entry<TfrmCadOS>("OS", "Ordens de Serviço", 0).onToolBar("document-edit", "OS"),
                entry<TfrmCadOrcamento>("OS", "Orçamento para Serviço - O.S", 114000060)
                    .hidden()
                    .onToolBar("taxes-finances", "Orçamento")
                    .hinted("Cadastro de Orçamento"),
                entry<TfrmExclusaoOS>("OS", "Solicitações de Exclusão de OS", 113052080),
                entry<TfrmImpOS>("Impressão > OS", "Impressão de OS", 105290000),
                entry<TfrmImpFichaDeAtendimento>("Impressão > OS", "Imprimir Ficha de Atendimento", 105300000),
                entry<TfrmImpSolicitacaoExclusoes>("Impressão > OS", "Solicitações de Exclusões de OS", 113052081),
                entry<TfrmEstornoParcelamento>("Financeiro", "Estornar Parcelas", 102031030).hidden(),
            },
            {{20, VerificaOSValores}}};
}
