#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The award of the supervisors, coordinators and regional managers of service, measured against the floors of
/// the branches that their regional serves.
class TfrmImpComissaoCerimonial : public TfrmRelatorio {
public:
    TfrmImpComissaoCerimonial();

private:
    Report MontaRelatorio() const;
    /// `rastro` names the file that the statement is kept in.
    Rows premiacao(const QList<int>& funcoes, const QString& rastro) const;

    PeriodFilter* periodo = periodFilter("Período de:", "a");
    ComboFilter* cmbRegional;
    ComboFilter* cbbFilialAdm;
    ComboFilter* cmbFilial;
    CheckBox* chkFilialAdm = flag("Agrupar Por Filial Administrativa");
    CheckBox* chkComissao;
};
