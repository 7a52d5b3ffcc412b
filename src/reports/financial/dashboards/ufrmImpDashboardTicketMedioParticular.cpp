/*
 * Supplies the private orders' share of the average ticket dashboard, with two figures, the amount
 * launched and the number of orders. planilha reads the aliases given in figuras, and puts the
 * amount before the count.
 */
#include "reports/financial/dashboards/ufrmImpDashboardTicketMedioParticular.h"

#include "service_orders/chaves.h"

TfrmImpDashboardTicketMedioParticular::TfrmImpDashboardTicketMedioParticular()
    : TfrmImpDashboardTicketMedio("Dashboard Ticket Médio - Particular", "OS do dia:")
{
}

Sql TfrmImpDashboardTicketMedioParticular::figuras() const
{
    // distinct counts an order once even if it comes in several rows, while the sum still adds up
    // every row. A null amount adds 0.
    return Sql("count(distinct O.idOS)::integer as qtOS, sum(coalesce(FA.vlLancado, 0)) as vlTotalLancado");
}

Sql TfrmImpDashboardTicketMedioParticular::tipos() const
{
    return Sql("O.idTipoOS = ?", TipoOS::Particular);
}

Workbook TfrmImpDashboardTicketMedioParticular::planilha(const Rows& linhas) const
{
    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Dashboard Ticket médio Part", "Dashboard Ticket médio Particular");
    AddTitulosDashboard(planilha, 3,
                        {"Mês", "Regional", "Filial Adm.", "Filial.", "Valor Total Vendido", "Qt. Total de OS"},
                        {15, 30, 30, 30, 15, 15});
    // Raised before each write, so the records start on row 4, just below the titles.
    int linha = 3;
    for (const Record& mes : linhas)
        AddLinhaDashboard(planilha, ++linha,
                          {mes["Mes"], mes.text("nmRegional").trimmed(), mes.text("nmFilialAdministrativa").trimmed(),
                           mes.text("nmFilial").trimmed(), valorEmTexto(mes, "vlTotalLancado"), mes["qtOS"]},
                          {1, 5, 6}, {1, 5});
    return pasta;
}
