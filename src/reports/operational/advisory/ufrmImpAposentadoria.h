#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The deceased of a period's orders who had a retirement, with the requester to contact about a death pension.
class TfrmImpAposentadoria : public TfrmRelatorio {
public:
    TfrmImpAposentadoria();

private:
    Report MontaRelatorio() const;

    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia:", Preset::wholeMonth);
    ComboFilter* cbbFilial = comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliais());
    ComboFilter* cbbAposentadoria = comboFilter(
        "Tipo de Aposentadoria:", "-- TODOS OS TIPOS --",
        {Sql("select idTipoAposentadoria, nmTipoAposentadoria from tbgTipoAposentadoria where not flDesativado")});
    CheckBox* chkFiltroTelefone = flag("Somente Com Telefone Cadastrados");
};
