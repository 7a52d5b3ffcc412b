#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What each ceremonialist earned for the ceremonials of a period, with their costs, and three optional summaries.
class TfrmImpComissaoCerimonialista : public TfrmRelatorio {
public:
    TfrmImpComissaoCerimonialista();

private:
    Report MontaRelatorio() const;
    /// One row for each ceremonialist of each ceremonial of the period.
    Sql MontaRelatorioSql() const;
    Sql MontaResumoComponentes() const;

    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::monthToDate);
    CheckFilter* clbRegionais;
    CheckFilter* clbFiliais;
    CheckFilter* clbComponente;
    CheckFilter* clbCerimoniasta;
    CheckBox* chkResumoCerimonialista = flag("Resumo por Cerimonialistas");
    CheckBox* chkResumoFuncao = flag("Resumo por Função");
    CheckBox* chkResumoServico = flag("Resumo por Componente");
};
