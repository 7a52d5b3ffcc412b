#include "reports/operational/area.h"

#include "reports/operational/deceased/ufrmImpFalecidoCerimonial.h"
#include "reports/operational/deceased/ufrmImpFalecidos.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoDiario.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoPrestado.h"
#include "reports/operational/deceased/ufrmImpFalecidosSintetico.h"
#include "reports/operational/deceased/ufrmImpRelatorioFalecidosAnalitico.h"
#include "reports/operational/orders/ufrmImpAnaliticoDasOS.h"
#include "reports/operational/orders/ufrmImpMonitoramentoOS.h"
#include "reports/operational/orders/ufrmImpOSForaDeAtuacao.h"
#include "reports/operational/orders/ufrmImpObservacoesOS.h"
#include "reports/operational/orders/ufrmImpOsSemCertidoes.h"
#include "reports/operational/orders/ufrmImpSinteticoDasOS.h"
#include "reports/operational/orders/ufrmImpSinteticoTipoAtendimento.h"

Area operationalReportsArea()
{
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
    }};
}
