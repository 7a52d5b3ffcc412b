/*
 * Declares the wake-room report: the filters, and the chain of const methods that turns their
 * current values into one statement and then into the report.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The wake rooms rented in a period, sold on orders and on sales, by regional, administrative branch and branch.
class TfrmImpSalaVelorio : public TfrmRelatorio {
public:
    TfrmImpSalaVelorio();

private:
    // Compared with rgTipo->index(), so the order must stay that of the labels given to rgTipo
    // below.
    enum Tipos { Todos, OS, Venda };

    Report MontaRelatorio() const;
    Sql MontaQry() const;
    Sql parteDasOS() const;
    Sql parteDasVendas() const;
    Sql condicoes(const char* data) const;

    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia");
    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa:", "-- EM FILTRO POR FILIAL ADM --", listaFiliaisAdm());
    ComboFilter* cmbFilial = comboFilter("Filial:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    ComboFilter* cbbSala =
        comboFilter("Sala de Velório", "-- TODAS AS SALAS DE VELÓRIO --",
                    {Sql("select idComponente, nmComponente from vwComponente where flSalaVelorio")});
    // The 0 is a marker that condicoes translates into a test of flAssociado; the other numbers
    // are compared with idTipoOS, and Null leaves the type unfiltered.
    RadioFilter* rgTipoOS =
        radioFilter("Tipo de OS", {{"Todos", Null}, {"Associado", 0}, {"Particular", 5}, {"Doação", 7}});
    RadioGroup* rgTipo = radio("Tipos", {}, {"Todos", "OS", "Venda"});
};
