/*
 * Declares a form of one period and four check lists, with one method that turns them into a
 * query.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The deceased of a period's conventional orders, for the ceremonial team.
class TfrmImpFalecidoCerimonial : public TfrmRelatorio {
public:
    TfrmImpFalecidoCerimonial();

private:
    Sql MontaQry() const;

    static constexpr auto marcarTodos = "Marcar / Desmacar Todos";
    PeriodFilter* periodo = periodFilter("Falecidos do dia:", "Até o dia:", Preset::wholeMonth);
    CheckFilter* clbTipo = checkFilter("Tipo de OS:", listaTiposOS(), marcarTodos);
    CheckFilter* clbReligiao = checkFilter("Religião", listaReligioes(), marcarTodos);
    CheckFilter* clbRegional = checkFilter("Regional", listaRegionais(), marcarTodos);
    // Disabled branches are not offered, so the orders destined for one cannot be picked out by
    // branch.
    CheckFilter* clbFilial = checkFilter("Filial", listaFiliais().only("not flDesativada"), marcarTodos);
};
