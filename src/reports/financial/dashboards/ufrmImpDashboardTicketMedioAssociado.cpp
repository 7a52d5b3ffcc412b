/*
 * Supplies the member orders' share of the average ticket dashboard: the title, the totals, the
 * condition on the order type and the sheet. The aliases chosen in figuras are the names that
 * planilha reads back, so the two must change together.
 */
#include "reports/financial/dashboards/ufrmImpDashboardTicketMedioAssociado.h"

TfrmImpDashboardTicketMedioAssociado::TfrmImpDashboardTicketMedioAssociado()
    : TfrmImpDashboardTicketMedio("Dashboard Ticket Médio - Associado", "OS  do dia:")
{
}

Sql TfrmImpDashboardTicketMedioAssociado::figuras() const
{
    return Sql(R"(count(O.idOS)::integer as qtOS, count(*) filter (where FA.vlLancado > 0)::integer as qtOSComVenda,
                  sum(coalesce(FA.vlLancado, 0)) as vlTotalLancado, sum(coalesce(O.vlCredito, 0)) as vlTotalCredito)");
}

/// The member order types are known by their name.
Sql TfrmImpDashboardTicketMedioAssociado::tipos() const
{
    // ilike ignores case and the pattern is anchored at the start, so 'ASSOCIADO X' matches and 'X
    // Associado' does not.
    return Sql("T.nmTipoOS ilike 'Associado%'");
}

/// The credit comes before what was sold.
Workbook TfrmImpDashboardTicketMedioAssociado::planilha(const Rows& linhas) const
{
    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Dashboard Ticket médio Asso", "Dashboard Ticket médio Associado");
    AddTitulosDashboard(planilha, 3,
                        {"Mês", "Regional", "Filial Adm.", "Filial.", "Qt. OS", "Qt. OS com Venda", "Vl. Total Crédito",
                         "Vl. Total Vendido"},
                        {15, 30, 30, 30, 15, 15, 15, 15});
    // Row 3 went to the titles and the number is raised before use, so the first record lands on
    // row 4.
    int linha = 3;
    for (const Record& mes : linhas)
        AddLinhaDashboard(planilha, ++linha,
                          {mes["Mes"], mes.text("nmRegional").trimmed(), mes.text("nmFilialAdministrativa").trimmed(),
                           mes.text("nmFilial").trimmed(), mes["qtOS"], mes["qtOSComVenda"],
                           valorEmTexto(mes, "vlTotalCredito"), valorEmTexto(mes, "vlTotalLancado")},
                          {1, 5, 6, 7, 8}, {1, 7, 8});
    return pasta;
}
