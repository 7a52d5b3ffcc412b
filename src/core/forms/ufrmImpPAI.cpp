/*
 * Stacks the filters and the results as two pages and switches between them by index, so
 * `setPages` must add the filters first.
 */
#include "core/forms/ufrmImpPAI.h"

void TfrmImpPAI::setPages(const QString& title, const Item& filters, const Item& results)
{
    lblTitulo->setText(title);
    pgcPrincipal->addWidget(named("tbsFiltros", panel(Column{lblTitulo, filters, Row{stretch(), btnVisualizar}})));
    pgcPrincipal->addWidget(named("tbsDados", panel(Column{results, Row{stretch(), btnVoltar}})));
    setContents(pgcPrincipal);
}

void TfrmImpPAI::btnVisualizarClick()
{
    // The results, added second by `setPages`.
    pgcPrincipal->setCurrentIndex(1);
}

void TfrmImpPAI::btnVoltarClick()
{
    pgcPrincipal->setCurrentIndex(0);
}
