/*
 * Puts the operational reports into one table that ties each form class to a menu path, a title
 * and a number. operationalReportsArea builds the table and returns it by value, and keeps nothing
 * between calls. The forms appear only as template arguments of entry, which is why the headers
 * that declare them are included here.
 */
#include "reports/operational/area.h"

#include "reports/operational/advisory/ufrmImpAposentadoria.h"
#include "reports/operational/advisory/ufrmImpAssessoriaCelvio.h"
#include "reports/operational/advisory/ufrmImpBPCPopUp.h"
#include "reports/operational/advisory/ufrmImpListaClienteAposentadoriaIdade.h"
#include "reports/operational/advisory/ufrmImpServicoDpvat.h"
#include "reports/operational/deceased/ufrmImpFalecidoCerimonial.h"
#include "reports/operational/deceased/ufrmImpFalecidos.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoDiario.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoPrestado.h"
#include "reports/operational/deceased/ufrmImpFalecidosSintetico.h"
#include "reports/operational/deceased/ufrmImpRelatorioFalecidosAnalitico.h"
#include "reports/operational/items/ufrmImpComponentesOS.h"
#include "reports/operational/items/ufrmImpItensAux.h"
#include "reports/operational/items/ufrmImpPendenciasOS.h"
#include "reports/operational/items/ufrmImpSubComponente.h"
#include "reports/operational/items/ufrmImpSubComponenteOS.h"
#include "reports/operational/items/ufrmImpUrnasOS.h"
#include "reports/operational/orders/ufrmImpAnaliticoDasOS.h"
#include "reports/operational/orders/ufrmImpClienteSolicitante.h"
#include "reports/operational/orders/ufrmImpDescontosConcedidos.h"
#include "reports/operational/orders/ufrmImpMonitoramentoOS.h"
#include "reports/operational/orders/ufrmImpOSForaDeAtuacao.h"
#include "reports/operational/orders/ufrmImpObservacoesOS.h"
#include "reports/operational/orders/ufrmImpOsSemCertidoes.h"
#include "reports/operational/orders/ufrmImpSinteticoDasOS.h"
#include "reports/operational/orders/ufrmImpSinteticoTipoAtendimento.h"
#include "reports/operational/partners/ufrmImpEmpresasParceiras.h"
#include "reports/operational/services/ufrmImpDeadlineServicoExequor.h"
#include "reports/operational/services/ufrmImpServicosDasVendas.h"
#include "reports/operational/services/ufrmImpVeiculosOS.h"

// A new report needs the header of its form included above and an entry in the table. The class
// cannot always be guessed from the header's name: TfrmImpServicoDiario, for one, is declared in
// ufrmImpFalecidosServicoDiario.h. No number occurs twice in the table, a rule that a copied entry
// breaks until it is given a number of its own.
Area operationalReportsArea()
{
    // The first text is a path whose levels are parted by " > ": "Impressão > &Assessoria >
    // Aposentadoria" lies two levels below Impressão, while a plain "Impressão" names that menu
    // itself. Entries of one path need not be neighbours, as those of "Impressão > OS" show. The
    // ampersand, which marks the shortcut letter in Qt menu texts, is written alike in each
    // Assessoria path; without it the text of the path would differ. Some titles, such as "Por
    // Idade", make sense only together with their path.
    return {{
        entry<TfrmImpFalecidos>("Impressão > Falecimentos", "Relatório de Falecidos", 105500000),
        entry<TfrmImpRelatorioFalecidosAnalitico>("Impressão > Falecimentos", "Relatório de Falecidos - Analítico",
                                                  113052121),
        entry<TfrmImpFalecidosSintetico>("Impressão > Falecimentos", "Relatório de Falecidos - Sintético", 113052122),
        entry<TfrmImpServicoDiario>("Impressão > Falecimentos", "Serviços Por Dia", 106290011),
        entry<TfrmImpFalecidosServicoPrestado>("Impressão > Falecimentos", "Serviços Prestados", 113052125),
        entry<TfrmImpFalecidoCerimonial>("Impressão > Cerimonial", "Lista Falecido", 113052253),
        entry<TfrmImpSinteticoDasOS>("Impressão > Financeiro", "Sintético das OS", 105600000),
        entry<TfrmImpAnaliticoDasOS>("Impressão > Financeiro", "Analítico das OS", 105900000),
        entry<TfrmObservacoesOS>("Impressão > OS", "Observações OS", 113052132),
        entry<TfrmImpOsSemCertidoes>("Impressão > OS", "Sem Certidão ou Declaração de Óbito", 113052228),
        entry<TfrmImpMonitoramentoOS>("Impressão > OS", "Monitoramento de OS", 113052127),
        entry<TfrmImpOSForaDeAtuacao>("Impressão > OS", "OS Fora de Atuação", 12050717),
        entry<TfrmTipoAtendimentoSintetico>("Impressão > OS", "Sintético Por Filial Tipo de Atendimento", 114000076),
        entry<TfrmImpPendenciasOS>("Ferramentas", "Monitoramento de OS com pendência de baixa de itens", 113052248),
        entry<TfrmImpDeadlineServicoExequor>("Impressão > OS", "Deadline - Serviço Exequor", 114000068),
        entry<TfrmImpVeiculosOS>("Impressão", "Veículos Usados nos Serviços", 113052087),
        entry<TfrmImpServicosDasVendas>("Impressão > Comercial", "Serviços das Vendas", 106200001),
        entry<TfrmImpItensAux>("Impressão > OS", "Itens Auxiliares por OS", 113052128),
        entry<TfrmImpUrnasOS>("Impressão", "Urnas Usadas nos Serviços", 113052098),
        entry<TfrmImpSubComponenteOS>("Impressão > OS", "Sub-Componentes da OS", 114000069),
        entry<TfrmImpAposentadoria>("Impressão > &Assessoria > Aposentadoria", "Pensão por Morte", 113052230),
        entry<TfrmImpListaClienteAposentadoriaIdade>("Impressão > &Assessoria > Aposentadoria", "Por Idade", 113052231),
        entry<TfrmImpBPCPopUp>("Impressão > &Assessoria > Aposentadoria", "BPC Pop-up", 114000046),
        entry<TfrmImpServicoDpvat>("Impressão > &Assessoria", "Serviço DPVAT", 113052259),
        entry<TfrmImpDescontosConcedidos>("Impressão > OS", "Descontos Concedidos", 113052242),
        entry<TfrmImpSubComponente>("Impressão", "Lista de Componentes/ SubComponentes", 113052099),
        entry<TfrmImpComponentesOS>("Impressão > OS", "Componentes Usados", 113052223),
        entry<TfrmImpClienteSolicitante>("Impressão > OS", "Cliente Solicitante", 113052236),
        entry<TfrmImpEmpresasParceiras>("Impressão", "Empresas Parceiras", 113052097),
        entry<TfrmImpAssessoriaCelvio>("Impressão > &Assessoria", "Relatório de Assessoria Celvio", 113052339),
    }};
}
