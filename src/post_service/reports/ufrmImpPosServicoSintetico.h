#pragma once

#include "post_service/reports/locais.h"
#include "reports/frame/ufrmRelatorio.h"

/// The follow-up calls of a period's orders, counted by status and by the user who made them.
class TfrmImpPosServicoSintetico : public TfrmRelatorio {
public:
    TfrmImpPosServicoSintetico();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("OS de:", "Até:", Preset::wholeMonth);
    LocaisPosServico locais{listaFiliais()};
    ComboFilter* cbbUsuario =
        comboFilter("Usuário Audita", "-- TODOS OS USUÁRIOS --",
                    {Sql("select idUsuario, Usuario from vwUsuario where dtInativo is null"), Sql("nmLogin")});
    ComboFilter* cbbStatus = comboFilter("Status", "-- TODOS OS STATUS --",
                                         {Sql("select idPosOSStatus, nmStatus from funPosOSStatus where true")});
};
