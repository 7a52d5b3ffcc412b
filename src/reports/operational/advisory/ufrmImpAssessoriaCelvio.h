#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The records of the quick advisory service registered in a period, at the branches that the user may see.
class TfrmImpAssessoriaCelvio : public TfrmRelatorio {
public:
    TfrmImpAssessoriaCelvio();

private:
    Report MontaRelatorio() const;

    static constexpr auto marcarTodas = "Marcar Todas / Desmarcar";
    CheckFilter* clbRegional = checkFilter("Regional", listaRegionais().only("not flDesativada"), marcarTodas);
    CheckFilter* clbFilialAdm =
        checkFilter("Filial Administrativa", listaFiliaisAdm().only("not flDesativada"), marcarTodas);
    CheckFilter* clbFilial =
        checkFilter("Filial", listaFiliais().only("not flDesativada").only(filialVisivel("idFilial")), marcarTodas);
    PeriodFilter* periodo = periodFilter("Registsros de:", "Até:", Preset::none);
};
