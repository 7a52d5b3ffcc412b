/*
 * Stacks detail pages in a vertical splitter and answers for them as one page, which applies, or
 * stays while altering, as soon as one part does.
 */
#include "service_orders/editor/PaginaEmPartes.h"

PaginaEmPartes::PaginaEmPartes()
{
    partes->setChildrenCollapsible(false);
    Item(partes).fill(this, 0);
}

void PaginaEmPartes::addParte(DetailPage* parte)
{
    paginas.push_back(parte);
    partes->addWidget(parte);
    partes->setStretchFactor(partes->count() - 1, 1);
}

bool PaginaEmPartes::applies() const
{
    return std::ranges::any_of(paginas, &DetailPage::applies);
}

bool PaginaEmPartes::staysWhileAltering() const
{
    return std::ranges::any_of(paginas, &DetailPage::staysWhileAltering);
}

void PaginaEmPartes::refresh()
{
    for (DetailPage* pagina : paginas) {
        // A part that does not apply is hidden and not refreshed.
        pagina->setVisible(pagina->applies());
        if (pagina->applies())
            pagina->refresh();
    }
}
