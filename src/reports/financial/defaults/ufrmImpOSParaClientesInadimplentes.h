#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders of a period opened on contracts whose holders are behind with their payments today.
class TfrmImpOSParaClientesInadimplentes : public TfrmRelatorio {
public:
    TfrmImpOSParaClientesInadimplentes();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::none);
    ComboFilter* cmbCoordenador = comboFilter("Coordenador", "TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa", "-- SEM FILTRO POR FILIAL ADM--", listaFiliaisAdm());
    ComboFilter* cmbFilial = comboFilter("Filial", "-- SEM FILTRO POR FILIAL --", listaFiliais());
};
