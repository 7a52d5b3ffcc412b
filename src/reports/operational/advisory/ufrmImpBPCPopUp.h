#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Living holders and dependants who turn 65 in the month that lies some months ahead: leads for the
/// continuous benefit.
class TfrmImpBPCPopUp : public TfrmRelatorio {
public:
    TfrmImpBPCPopUp();

private:
    void FormShow() override;
    void Valida() override;
    Report MontaRelatorio() const;
    Sql condicoes() const;

    KeyedCombo* cbTipo = options("Tipo:", {}, {"-- TODOS --", "Não Aposentado", "Aposentado", "Não Abordados"});
    TIntegerEdt* edtNrMeses = integer("Pessoas que completam 65 anos de Hoje até");
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdministrativa =
        comboFilter("Filial Administrativa:", "-- TODAS AS FILIAIS ADM --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliais());
    CheckBox* chkFiltroTelefone = flag("Somente Com Telefone Cadastrados");
};
