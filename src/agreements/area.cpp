#include "agreements/area.h"

#include "agreements/debt/ufrmAcordo.h"
#include "agreements/debt/ufrmConfigurarAcordoPAI.h"

Area agreementsArea()
{
    return {{
        entry<TfrmConfigurarAcordoPAI>("Acordos", "Acordo de OS", 104230001).onToolBar("document-sign", "Acordo de OS"),
        entry<TfrmAcordo>("Acordos", "Consulta Acordo OS", 104230002).onToolBar("edit-find", "Consulta Acordo OS"),
    }};
}
