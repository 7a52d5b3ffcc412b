#pragma once

#include "core/forms/ufrmSimples.h"

/// A form with a page of filters and a page of results, of which one shows at a time.
class TfrmImpPAI : public TfrmSimples {
protected:
    using TfrmSimples::TfrmSimples;

    void setPages(const QString& title, const Item& filters, const Item& results);
    /// A subclass checks its filters, fills its list and then calls this, which shows the results.
    virtual void btnVisualizarClick();
    virtual void btnVoltarClick();

    QStackedWidget* pgcPrincipal = new QStackedWidget;
    QLabel* lblTitulo = heading();
    QPushButton* btnVisualizar = button("Visualizar", "document-preview", [this] { btnVisualizarClick(); });
    QPushButton* btnVoltar = button("Voltar", "go-previous", [this] { btnVoltarClick(); });
};
