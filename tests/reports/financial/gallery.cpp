/*
 * Opens the report of unpaid orders from 2000 onwards and has its preview photographed once for
 * each of three models.
 */
#include "support/Gallery.h"
#include "reports/financial/area.h"

const TestedArea tested(financialReportsArea);

TEST_F(Gallery, InadimplenciaOS)
{
    auto& form = user.open("Inadimplência de OS");
    user.type(form, "Do Dia", "01012000");
    for (const char* model : {"Analítico", "Sintético", "Ranking"}) {
        user.choose(form, "Modelo", model);
        user.expect({photographed("Todas")});
        user.click(form, "Visualizar");
    }
}
