#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The urns used on the orders of a period: the sub-components of the urn group under an order's component.
class TfrmImpUrnasOS : public TfrmRelatorio {
public:
    TfrmImpUrnasOS();

private:
    void FormShow() override;
    Report MontaRelatorio() const;

    static constexpr auto marcarTodos = "Marcar / Desmarcar Todos";
    CheckFilter* lstRegional = checkFilter("Regional:", listaRegionais(), marcarTodos);
    CheckFilter* clbFilialAdm = checkFilter("Filial Administrativa:", listaFiliaisAdm(), marcarTodos);
    CheckFilter* lstFilial = checkFilter("Filial:", listaFiliais(), marcarTodos);
    PeriodFilter* periodo = periodFilter("OS's do dia:", "Até o dia:", Preset::freshToday);
};
