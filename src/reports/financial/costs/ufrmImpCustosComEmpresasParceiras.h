/*
 * Declares the filter form whose radio choice selects between the detail and the summary of
 * partner costs.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The component lines of orders that partner firms supplied, line by line and summed per firm.
class TfrmImpCustosComEmpresasParceiras : public TfrmRelatorio {
public:
    TfrmImpCustosComEmpresasParceiras();

private:
    // The values are positions in the label list given to rgTipo, so the enum and the labels must
    // keep the same order; MontaRelatorio compares the chosen index with them directly.
    enum Tipo { tudo, analitico, resumo };

    Report MontaRelatorio() const;
    Sql qryAnalitico() const;

    CheckFilter* clbRegional = checkFilter("REGIONAIS", listaRegionaisVisiveis(), "Marca / Desmarca Todos");
    CheckFilter* clbFilial =
        checkFilter("FILIAIS", listaFiliais().only(filialVisivel("idFilial")), "Marca / Desmarca Todos");
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::monthToDate);
    RadioGroup* rgTipo = radio("Tipo  Relatório", {}, {"Tudo", "Somente Analítico", "Somente Resumo"}, 1);
    CheckFilter* clbTipoOS = checkFilter("TIPO DE OS", listaTiposOS(), "Marca / Desmarca Todos");
};
