#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The costs paid to outside suppliers for the orders of a period, one line per cost.
class TfrmImpCustosComTerceiros : public TfrmRelatorio {
public:
    TfrmImpCustosComTerceiros();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia", Preset::none);
    CheckFilter* clbRegional = checkFilter("Regionais", listaRegionaisVisiveis(), "Marcar todas");
    CheckFilter* clbFilialAdministrativa =
        checkFilter("Filiais Administrativas", listaFiliaisAdmVisiveis(), "Marcar todas");
    CheckFilter* clbFIlial = checkFilter("Filiais", listaFiliais().only(filialVisivel("idFilial")), "Marcar todas");
};
