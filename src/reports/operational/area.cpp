#include "reports/operational/area.h"

#include "reports/operational/deceased/ufrmImpFalecidos.h"
#include "reports/operational/deceased/ufrmImpFalecidosServicoDiario.h"
#include "reports/operational/orders/ufrmImpSinteticoTipoAtendimento.h"

Area operationalReportsArea()
{
    return {{
        entry<TfrmImpFalecidos>("Impressão > Falecimentos", "Relatório de Falecidos", 105500000),
        entry<TfrmImpServicoDiario>("Impressão > Falecimentos", "Serviços Por Dia", 106290011),
        entry<TfrmTipoAtendimentoSintetico>("Impressão > OS", "Sintético Por Filial Tipo de Atendimento", 114000076),
    }};
}
