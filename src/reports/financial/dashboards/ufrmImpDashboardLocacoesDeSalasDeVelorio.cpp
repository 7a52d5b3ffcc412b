/*
 * Builds a workbook of wake-room rentals per month and destination branch, next to the number of
 * orders. One grouped query does the counting; MontaPlanilha then writes the chosen filters as
 * legends, the titles in row 9 and the result rows beneath them. It borrows the title and row
 * helpers of the ticket dashboards without deriving from their form.
 */
#include "reports/financial/dashboards/ufrmImpDashboardLocacoesDeSalasDeVelorio.h"

#include "reports/financial/dashboards/DashboardTicketMedio.h"

TfrmImpDashboardLocacoesDeSalasDeVelorio::TfrmImpDashboardLocacoesDeSalasDeVelorio()
    : TfrmRelatorio("Dashboard - Locações de salas de velório"),
      cbbSala(comboFilter("Sala de Velório", "-- TODAS AS SALAS DE VELÓRIO --",
                          {Sql("select idComponente, nmComponente from vwComponente where flSalaVelorio")}))
{
    setFilters(Column{cmbRegional, cmbFilialAdm, cmbFilial, cbbSala, Row{periodo, stretch()}, stretch()});
    preferredSize = {480, 0};
    addExcel(
        "Excel", [this] { return MontaPlanilha(); }, "Preparando relatório... Aguarde!");
}

/// A line whose component is a wake room is one rental; any other line rents as many as its wake-room
/// sub-components. Orders without lines are not counted.
Workbook TfrmImpDashboardLocacoesDeSalasDeVelorio::MontaPlanilha() const
{
    // The join to the component lines repeats an order once per line, so orders are counted
    // distinct while rentals are summed over the lines. An order with a wake-room line, a line
    // holding two wake-room sub-components and a line with none gives 1 order and 1 + 2 + 0 = 3
    // rentals. Position 1 in the grouping is the month, and the final sort is by regional,
    // administrative branch, month and branch.
    const Sql query = Sql(R"(
        select to_char(OS.dtOS, 'MM/YYYY') as Mes, R.nmRegional, FA.nmFilialAdministrativa, F.nmFilial,
               count(distinct OS.idOS)::integer as qtFalecimentos,
               sum(case when C.flSalaVelorio then 1
                        else (select count(*) from funSubComponenteOs SCO
                              join vwComponente S on S.idComponente = SCO.idSubComponente
                              where SCO.idComponenteOS = CO.idComponenteOS and S.flSalaVelorio) end)::integer
                   as qtLocacoes
        from funOS OS
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional R on R.idRegional = F.idRegional
        join funComponenteOs CO on CO.idOS = OS.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        where true)")
                          .add(periodo->where("OS.dtOS"))
                          .add(cmbRegional->where("F.idRegional"))
                          .add(cmbFilialAdm->where("F.idFilialAdministrativa"))
                          .add(cmbFilial->where("F.idFilial"))
                          .add(cbbSala->where("C.idComponente"))
                          .add("group by R.nmRegional, FA.nmFilialAdministrativa, 1, F.nmFilial order by 2, 3, 1, 4");
    const Rows linhas = consulta(query, "Dashboard - Locações Sala de Velorio.SQL");

    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Locações de Sala de Velório", "Locações de Sala de Velório");
    // The legends repeat the current text of the filters, so the sheet still tells what it covers
    // once it is away from the form.
    AddLegendaExcel(planilha, 2, 1, "Regional: " + cmbRegional->currentText());
    AddLegendaExcel(planilha, 3, 1, "Filial Adm: " + cmbFilialAdm->currentText());
    AddLegendaExcel(planilha, 4, 1, "Filial: " + cmbFilial->currentText());
    AddLegendaExcel(planilha, 5, 1, "Sala de Velório: " + cbbSala->currentText());
    AddLegendaExcel(planilha, 6, 1, periodo->caption());
    AddTitulosDashboard(planilha, 9,
                        {"Mês", "Regional", "Filial Adm.", "Filial.", "Qt. Falecimentos", "Qt. Salas Locadas"},
                        {12, 30, 30, 30, 17, 17});
    // AddTitulosDashboard takes no alignment, so the two count titles are written again with their
    // own text, this time to the right, above right-aligned figures. This has to come after the
    // titles, since it reads them back from the cells.
    for (const int coluna : {5, 6})
        AddCabecalhoExcel(planilha, 9, coluna, planilha.valueAt(9, coluna), {.align = Qt::AlignRight});
    // Starts at the title row and is raised before each write, so the first result lands in row
    // 10.
    int linha = 9;
    for (const Record& mes : linhas)
        AddLinhaDashboard(planilha, ++linha,
                          {mes["Mes"], mes.text("nmRegional").trimmed(), mes.text("nmFilialAdministrativa").trimmed(),
                           mes.text("nmFilial").trimmed(), QString::number(mes.integer("qtFalecimentos")),
                           mes["qtLocacoes"]},
                          {1, 5, 6}, {1, 5});
    return pasta;
}
