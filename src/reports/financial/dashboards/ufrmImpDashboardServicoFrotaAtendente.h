/*
 * Gathers the choices for a workbook on fleet transfers. The member initialisers build the
 * filters, and MontaPlanilha is const, so it reads them without replacing any.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Each service of an order done with a vehicle of the fleet, with the kilometres of the transfer.
class TfrmImpDashboardServicoFrotaAtendente : public TfrmRelatorio {
public:
    TfrmImpDashboardServicoFrotaAtendente();

private:
    Workbook MontaPlanilha() const;

    static constexpr auto marcarTodos = "Marcar / Desmarcar Todos";
    CheckFilter* clbEmpresa = checkFilter("Empresa Recebedora", listaEmpresas().only("not flDesativado"), marcarTodos);
    CheckFilter* clbRegional =
        checkFilter("Regional Recebedora", listaRegionais().only("not flDesativada"), marcarTodos);
    CheckFilter* clbFilialAdmPrestadora =
        checkFilter("Filial Administrativa Prestadora", listaFiliaisAdm().only("not flDesativada"), marcarTodos);
    CheckFilter* clbFilialAdmRecebedora =
        checkFilter("Filial Administrativa Recebedora", listaFiliaisAdm().only("not flDesativada"), marcarTodos);
    // Services without flTraslado are not offered, so another kind of service cannot be ticked
    // here.
    CheckFilter* clbServicoPrestado =
        checkFilter("Serviço Prestado", listaServicosPrestados().only("flTraslado"), marcarTodos);
    // This pointer has no initialiser, unlike its neighbours, so the constructor has to set it
    // before it is read.
    CheckFilter* clbVeiculo;
    RadioFilter* rgFiltroOS = filtroOSDeMembro();
    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia:", Preset::wholeMonth);
};
