#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// A tab that several subjects share: their pages stand one under another, and the user may move the border between
/// them. A part that the current order lacks is hidden, and the tab with it when every part is.
class PaginaEmPartes : public DetailPage {
public:
    PaginaEmPartes();

    void addParte(DetailPage* parte);

    bool applies() const override;
    bool staysWhileAltering() const override;
    void refresh() override;

private:
    QSplitter* partes = new QSplitter(Qt::Vertical);
    std::vector<DetailPage*> paginas;
};
