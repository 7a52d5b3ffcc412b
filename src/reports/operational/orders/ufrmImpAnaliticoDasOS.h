#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Each order and sale of a period with its net value, what was billed and what was paid.
class TfrmImpAnaliticoDasOS : public TfrmRelatorio {
public:
    TfrmImpAnaliticoDasOS();

private:
    enum Tipo { todos, os, venda };

    Report MontaRelatorio() const;
    Sql MontaQry() const;
    Sql valoresDasOS() const;
    Sql valoresDasVendas() const;

    static FilterList usuarios();

    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::none);
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa", "-- SEM FILTRO POR FILIAL ADM", listaFiliaisAdm());
    ComboFilter* CmbFilial = comboFilter("Filial ", "-- SEM FILTRO POR FILIAL", listaFiliais());
    ComboFilter* cmbUsuario = comboFilter("Usuário:", "-- SEM FILTRO POR USUARIO", usuarios());
    RadioFilter* rdgTipoAtendimento = filtroTipoAtendimento();
    RadioGroup* rgTipo = radio("Tipo", {}, {"Todos", "OS", "Venda"});
};
