/*
 * Declares the form that shows orders per branch, with its filters and its result grid. The
 * filters are built by the member initialisers, so they exist before the constructor body links
 * them.
 */
#pragma once

#include "core/forms/ufrmImpPAI.h"
#include "reports/frame/listas.h"

/// How many of each branch's orders were taken in person, and how many by telephone.
class TfrmTipoAtendimentoSintetico : public TfrmImpPAI {
public:
    TfrmTipoAtendimentoSintetico();

private:
    void FormShow() override { openFilters(this); }
    void btnVisualizarClick() override;
    void btnExcelClick();
    Sql MontaQry() const;
    // Holds only while the totals row is the last one: with three branches the count is 4 and
    // index 3 is the total.
    bool isTotal(const Record& row) const { return row.index() == lsvResultado->count() - 1; }

    static constexpr auto marcarTodos = "Marcar / Desmarcar Todos";
    CheckFilter* clbRegional = checkFilter("REGIONAL", listaRegionaisVisiveis(), marcarTodos);
    CheckFilter* clbFilialAdm = checkFilter("FILIAL ADM", listaFiliaisAdmVisiveis(), marcarTodos);
    CheckFilter* clbFilial =
        checkFilter("Filial", listaFiliais().only("not flDesativada").only(filialVisivel("idFilial")), marcarTodos);
    CheckFilter* clbTipoOS = checkFilter("TIPO DE OS", listaTiposOS(), marcarTodos);
    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia:", Preset::monthToDate);
    RadioFilter* rgTipo = filtroOSDeMembro();
    HoursFilter* horas = hoursFilter("Filtrar Por Hora", "Inicio", "Final");
    // The keys must match the column names selected in MontaQry, and the totals row gives its
    // values in this same order.
    Grid* lsvResultado = grid(
        {{"nmFilial", "Filial", 300}, {"qtPessoal", "Qtd. Presencial", 120}, {"qtTelefone", "Qtd. Telefone", 120}});
};
