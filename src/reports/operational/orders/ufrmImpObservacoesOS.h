#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The observations written on the orders of a period, under the branch that receives each order.
class TfrmObservacoesOS : public TfrmRelatorio {
public:
    TfrmObservacoesOS();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("Início", "Fim", Preset::none);
    ComboFilter* cbbEmpresa =
        comboFilter("Empresa", "-- TODAS AS EMPRESAS --", listaEmpresas().only("not flDesativado"));
    ComboFilter* cbbCoordenador =
        comboFilter("Coordenador", "-- TODOS OS COORDENADORES --", listaCoordenadores().only("C.flAtivo"));
    ComboFilter* cbbFilialAdministrativa =
        comboFilter("Filial Administrativa", "-- TODAS AS FILIAIS ADM. --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial", "-- TODAS AS FILIAIS --", listaFiliais());
};
