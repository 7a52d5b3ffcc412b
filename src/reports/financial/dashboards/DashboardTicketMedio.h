#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What the ticket dashboards share: their filters, and the orders of a period with the value launched for each, by
/// month and branch of service, written into a sheet.
class TfrmImpDashboardTicketMedio : public TfrmRelatorio {
protected:
    TfrmImpDashboardTicketMedio(const QString& caption, const QString& inicio);

    /// The figures of a month and branch.
    virtual Sql figuras() const = 0;
    /// The orders that the dashboard is about.
    virtual Sql tipos() const = 0;
    virtual QString rastro() const = 0;
    virtual Workbook planilha(const Rows& linhas) const = 0;

    Rows linhas() const;

private:
    void FormShow() override;

    static constexpr auto marcarTodos = "Marcar / Desmarcar Todos";
    CheckFilter* clbEmpresa = checkFilter("Empresa", listaEmpresas().only("not flDesativado"), marcarTodos);
    CheckFilter* clbRegional = checkFilter("Regional:", listaRegionais().only("not flDesativada"), marcarTodos);
    CheckFilter* clbFilialAdmP =
        checkFilter("Filial Administrativa Atendente", listaFiliaisAdm().only("not flDesativada"), marcarTodos);
    CheckFilter* clbFilialAdmR =
        checkFilter("Filial Administrativa Atendimento", listaFiliaisAdm().only("not flDesativada"), marcarTodos);
    CheckFilter* clbCausaMorte = checkFilter("Causa Morte", listaCausasMorte(), marcarTodos);
    CheckFilter* clbAtendente = checkFilter("Atendente", listaAtendentes(), marcarTodos);
    RadioFilter* rgFiltroOS = filtroOSDeMembro();
    PeriodFilter* periodo;
};

/// A row of a dashboard: `alinhadas` are the columns, from 1, that go to the right.
void AddLinhaDashboard(Sheet& planilha, int linha, const std::vector<CellContent>& valores,
                       const std::vector<int>& alinhadas, const std::vector<int>& emTexto);
/// Column titles, and the width of each column.
void AddTitulosDashboard(Sheet& planilha, int linha, const QStringList& titulos, const std::vector<double>& larguras);
/// As the dashboards write money: a text with two places.
Value valorEmTexto(const Record& linha, const QString& coluna);
