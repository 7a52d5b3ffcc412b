#include "reports/operational/area.h"

#include "reports/operational/deceased/ufrmImpFalecidoCerimonial.h"
#include "reports/operational/deceased/ufrmImpFalecidos.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoDiario.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoPrestado.h"
#include "reports/operational/deceased/ufrmImpFalecidosSintetico.h"
#include "reports/operational/deceased/ufrmImpRelatorioFalecidosAnalitico.h"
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
        entry<TfrmTipoAtendimentoSintetico>("Impressão > OS", "Sintético Por Filial Tipo de Atendimento", 114000076),
    }};
}
