/*
 * Gives the ticket dashboards their common filter form, their query and their helpers for writing
 * sheets. When the export runs, linhas composes the query from the shared grouping and filters
 * plus the figures and order conditions of the derived class, and hands the rows to that class's
 * planilha. The free functions below write titles, rows and money in one style for the dashboards
 * that call them.
 */
#include "reports/financial/dashboards/DashboardTicketMedio.h"

#include "reports/financial/ticket/TicketMedio.h"

TfrmImpDashboardTicketMedio::TfrmImpDashboardTicketMedio(const QString& caption, const QString& inicio)
    : TfrmRelatorio(caption), periodo(periodFilter(inicio, "Até o dia:", Preset::wholeMonth))
{
    setFilters(Column{
        share(1, Row{clbEmpresa, clbRegional, clbFilialAdmP}),
        share(1, Row{clbFilialAdmR, clbCausaMorte, clbAtendente}),
        Row{rgFiltroOS, periodo, stretch()},
    });
    preferredSize = {900, 560};
    // The work stays inside the lambda because figuras, tipos, rastro and planilha are pure
    // virtual: calling them while this constructor runs would come before the derived object
    // exists.
    addExcel(
        "Excel", [this] { return planilha(linhas()); }, "Preparando relatório... Aguarde.");
}

void TfrmImpDashboardTicketMedio::FormShow()
{
    // The base class goes first so that the focus set here has the last word.
    TfrmRelatorio::FormShow();
    clbEmpresa->list->setFocus();
}

/// The orders by the month of their date, and their destination branch. The attendant is the user who registered
/// the order; the attendants chosen are those who earn a commission on one of its lines.
Rows TfrmImpDashboardTicketMedio::linhas() const
{
    const QList<int> atendentes = clbAtendente->keys();
    // Grouping is by position, so the first four columns are the key and figuras may supply only
    // aggregates of the rest. The lateral sum has no group by and hence yields exactly one row: an
    // order with several invoices is not repeated, and one without invoices stays, with a null
    // vlLancado. The attendants are tested through a subquery for the same reason, as an order
    // with three matching lines must count once.
    const Sql query = Sql(R"(
        select to_char(O.dtOS, 'MM/YYYY') as Mes, R.nmRegional, FAD.nmFilialAdministrativa, FD.nmFilial, ?
        ?
        cross join lateral (
            select sum(F.vlFatura) as vlLancado
            from vwFaturaComAcordoOS F
            where F.idOS = O.idOS and not F.flExcluida) FA
        where ?)",
                          figuras(), ordensPorAtendente(), tipos())
                          .add(periodo->where("O.dtOS"))
                          .add(rgFiltroOS->where("O.flOSDeMembro"))
                          .add(condicoesDeAtendimento(clbEmpresa, clbRegional, clbFilialAdmP, clbFilialAdmR))
                          .add(clbCausaMorte->where("O.idCausaMorte"))
                          .addIf(!atendentes.isEmpty(), R"(and O.idOS in (select COO.idOS from funComponenteOs COO
                                                                          where COO.idUsuarioComissiona = any(?)))",
                                 atendentes)
                          .add("group by 1, 2, 3, 4 order by 1, 2, 3, 4");
    return consulta(query, rastro());
}

void AddLinhaDashboard(Sheet& planilha, int linha, const std::vector<CellContent>& valores,
                       const std::vector<int>& alinhadas, const std::vector<int>& emTexto)
{
    for (int coluna = 1; coluna <= int(valores.size()); ++coluna) {
        const auto marcada = [coluna](const std::vector<int>& colunas) {
            return std::ranges::find(colunas, coluna) != colunas.end();
        };
        // Columns count from 1 and the vector from 0. A column may be in both lists, and is then
        // text set to the right.
        AddConteudoExcel(planilha, linha, coluna, valores[coluna - 1],
                         marcada(emTexto) ? QString(SheetFormat::text) : QString(),
                         marcada(alinhadas) ? Qt::AlignRight : Qt::Alignment());
    }
}

void AddTitulosDashboard(Sheet& planilha, int linha, const QStringList& titulos, const std::vector<double>& larguras)
{
    for (int coluna = 1; coluna <= titulos.size(); ++coluna) {
        AddCabecalhoExcel(planilha, linha, coluna, titulos[coluna - 1]);
        // Columns beyond the end of larguras keep the width they had.
        if (coluna <= int(larguras.size()))
            planilha.setWidth(coluna, larguras[coluna - 1]);
    }
}

Value valorEmTexto(const Record& linha, const QString& coluna)
{
    return formatNumber(linha.decimal(coluna), 2);
}
