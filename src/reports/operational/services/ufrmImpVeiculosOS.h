#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The uses of the fleet's vehicles in the services of a period, with a count per vehicle; or the active
/// vehicles that were not used at all.
class TfrmImpVeiculosOS : public TfrmRelatorio {
public:
    TfrmImpVeiculosOS();

private:
    Report MontaRelatorio() const;
    void Valida() override;
    Sql MontaRelatorioQry() const;
    Sql MontaResumo() const;
    Sql MontaVeiculosNaoUsados() const;
    /// The branches, the period and the plate, on the services performed.
    Sql condicoes() const;

    PeriodFilter* periodo = periodFilter("Veículo usado do dia:", "Até o dia:", Preset::freshToday);
    HoursFilter* horas = hoursFilter("Filtrar por Hora ", "Hora Inicial", "Hora Final");
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialPrest = comboFilter("Filial Prestadora:", "-- TODAS AS FILIAIS --", listaFiliais());
    ComboFilter* cbbFilialReceb = comboFilter("Filial Recebedora:", "-- TODAS AS FILIAIS --", listaFiliais());
    CheckBox* chkVeiculosNaoUsados = flag("Somente Veículos não Utilizados");
    CheckBox* chkPlaca = flag("Pesquisar por Placa");
    TextEdit* edtPlaca = text("Placa", {}, 7);
};
