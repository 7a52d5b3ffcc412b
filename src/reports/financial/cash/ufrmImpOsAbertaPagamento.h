#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders opened on a contract, with how many of the contract's monthly fees were paid in a window of days after
/// the order, and for how much.
class TfrmImpOSAbertaPagamento : public TfrmRelatorio {
public:
    TfrmImpOSAbertaPagamento();

private:
    Report MontaRelatorio() const;
    Workbook MontaPlanilha() const;
    Rows qry() const;

    CheckFilter* clbEmpresa;
    CheckFilter* clbRegional;
    CheckFilter* clbFilialAdm;
    CheckFilter* clbRecebedora;
    PeriodFilter* periodo = periodFilter("Período OS de:", "a", Preset::monthToDate);
    TIntegerEdt* edtQtIni = integer("Qtd. Paga Inicio");
    TIntegerEdt* edtQtFim = integer("Qtd. Paga Final");
    RadioFilter* rgOS = filtroOSDeMembro("filtro por OS", "Convencional", "Membro");
};
