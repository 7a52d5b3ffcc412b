#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// A month's collection goal beside the agreements made and paid on its debt in the month after: by branch, by
/// regional and overall.
class TfrmImpAcompanhamentoMeta : public TfrmRelatorio {
public:
    TfrmImpAcompanhamentoMeta();

private:
    enum class Secao { analitico, estrategico, geral };

    void Valida() override;
    Report MontaRelatorio() const;
    Sql MontaQry(Secao secao) const;
    Sql dividas(const Sql& juncoes, const Sql& filtros) const;

    PeriodFilter* periodo = periodFilter("Dt. Inicio", "Dt. Final");
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa:", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliais());
};
