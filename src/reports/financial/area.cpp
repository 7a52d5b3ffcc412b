#include "reports/financial/area.h"

#include "reports/financial/accounting/ufrmExportacaoMastermaq.h"
#include "reports/financial/defaults/ufrmImpInadimplencia.h"

Area financialReportsArea()
{
    return {{
        entry<TfrmImpInadimplencia>("Impressão > Acordo de OS", "Inadimplência de OS", 113052084),
        entry<TfrmExportacaoMastermaq>("Ferramentas", "Exportação Exequor / Mastermaq", 104300000),
    }};
}
