#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// How fast the services of a period's orders were carried out: each service with its vehicle and times,
/// a summary per vehicle and one per branch of the time until the first departure.
class TfrmImpDeadlineServicoExequor : public TfrmRelatorio {
public:
    TfrmImpDeadlineServicoExequor();

private:
    Report MontaRelatorio() const;
    void MontaTabela() const;

    PeriodFilter* periodo = periodFilter("dt. OS De", "Até", Preset::monthToDate);
    ComboFilter* cbbRegional = comboFilter("Regional  (da filial prestadora)", "-- TODAS AS REGIONAIS",
                                           listaRegionaisVisiveis().only("not R.flDesativada"));
    ComboFilter* cbbFilialAdministrativa =
        comboFilter("Filial Administrativa  (da filial prestadora)", "-- TODAS AS FILIAIS ADM",
                    listaFiliaisAdmVisiveis().only("not A.flDesativada"));
    ComboFilter* cmbFilialPrestadora =
        comboFilter("Filial Prestadora", "-- TODAS AS FILIAIS",
                    listaFiliais().only("not flDesativada").only(filialVisivel("idFilial")));
    ComboFilter* cmbFilialRecebedora =
        comboFilter("Filial Recebedora", "-- TODAS AS FILIAIS", listaFiliais().only("not flDesativada"));
    TIntegerEdt* edtNumOS = integer("Nº OS");
    ComboFilter* cmbServicoPrestado = comboFilter("Serviço Prestado", "-- TODOS OS SERVIÇOS", listaServicosPrestados());
    ComboFilter* cmbVeiculo = comboFilter("Veículo", "-- TODOS OS VEÍCULOS", listaVeiculos().only("not V.flInativo"));
    TIntegerEdt* edtDe = integer("De");
    TIntegerEdt* edtAte = integer("Até");
};
