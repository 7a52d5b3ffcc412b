/*
 * Declares a form whose filters are built with its members, before the constructor body links and
 * lays them out. MontaRelatorio later reads the chosen values from these same objects to build its
 * query.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The private orders of a period with what their lines are worth, for the accountants.
class TfrmImpContabilOS : public TfrmRelatorio {
public:
    TfrmImpContabilOS();

private:
    Report MontaRelatorio() const;

    // Preset::none leaves both dates as they are when the filters open, and a date that is not
    // valid adds no condition on its side of the period.
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::none);
    CheckFilter* clbStatusOS = checkFilter("Status da OS", listaStatusOS());
    CheckFilter* clbTipoOS = checkFilter("Tipo de OS", listaTiposOS());
    ComboFilter* CmbCoordenador =
        comboFilter("Coordenador (da filial prestadora):", "TODO OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa =
        comboFilter("Empresa (da filial prestadora):", "TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional =
        comboFilter("Regional (da filial prestadora):", "-- SEM FILTRO POR REGIONAL --", listaRegionais());
    ComboFilter* CmbFilialOrigem = comboFilter("Filial Prestadora (filial onde foi feito o cadastro da OS)",
                                               "-- SEM FILTRO POR FILIAL PRESTADORA --", listaFiliais());
    ComboFilter* CmbFilialDestino =
        comboFilter("Filial Recebedora", "-- SEM FILTRO POR FILIAL RECEBEDORA --", listaFiliais());
};
