/*
 * A report form whose filter widgets are built by the member initializers below, so they already
 * exist, in declaration order, when the constructor body starts.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The auxiliary items recorded on the orders of a period, with a count of lines per item.
class TfrmImpItensAux : public TfrmRelatorio {
public:
    TfrmImpItensAux();

private:
    Report MontaRelatorio() const;
    Sql condicoes() const;

    PeriodFilter* periodo = periodFilter("Do dia", "Até o dia", Preset::none);
    // The regional and branch choices come from the static functions declared below, which can be
    // called at this point because they need no finished object.
    CheckFilter* clbRegionais =
        checkFilter("Somente itens das Regionais relecionadas:", listaRegionaisDosLocais(), "Seleciona Todas");
    CheckFilter* clbFiliaisAdm =
        checkFilter("Somente itens das Filiais  Administrativas", listaFiliaisAdm(), "Seleciona Todas");
    CheckFilter* clbFiliais =
        checkFilter("Somente itens das Filiais selecionadas:", listaFiliaisDosLocais(), "Seleciona Todas");
    CheckFilter* clbTiposdeOS =
        checkFilter("Somente itens dos Tipos de OS selecionados:", listaTiposOS(), "Seleciona Todos");

    static FilterList listaRegionaisDosLocais();
    static FilterList listaFiliaisDosLocais();
};
