/*
 * Splits the data page into tabs: master pages with the record's fields first, detail pages after
 * them. The number of master panels marks the border between the two, so tab positions and
 * masterPanels must stay in step. When a record is shown, the detail tabs are shown or hidden for
 * it and the page in front is refreshed; changing tabs refreshes as well.
 */
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

namespace {

class SmallDetailPage : public DetailPage {
public:
    SmallDetailPage(const Item& contents, Handler refresher, std::function<bool()> condition)
        : refresher(std::move(refresher)), condition(std::move(condition))
    {
        setContents(contents);
    }

    bool applies() const override { return !condition || condition(); }
    void refresh() override { refresher(); }

private:
    Handler refresher;
    std::function<bool()> condition;
};

} // namespace

TfrmCad_SPMestreDetalhe::TfrmCad_SPMestreDetalhe(const QString& caption, QString keyColumn)
    : TfrmCad_SP(caption, std::move(keyColumn))
{
    Item(pgcDados).fill(tbsDados, 4);
    on(pgcDados, &QTabWidget::currentChanged, [this] { refreshCurrentPage(); });
}

QWidget* TfrmCad_SPMestreDetalhe::addPage(const QString& caption, const Item& fields)
{
    // The panel is registered before the tab is inserted, so the count already includes it: the
    // third master page gets index 2, ahead of any detail page.
    QWidget* page = scrolling(masterPanels.emplace_back(panel(fields, 6)));
    pgcDados->insertTab(QtdAbasFixas() - 1, page, caption);
    return page;
}

DetailPage* TfrmCad_SPMestreDetalhe::addDetailPage(const QString& caption, const Item& contents, Handler refresh,
                                                   std::function<bool()> applies)
{
    return addDetailPage(caption, new SmallDetailPage(contents, std::move(refresh), std::move(applies)));
}

void TfrmCad_SPMestreDetalhe::tbsDadosShow()
{
    // An alteration stays on the master page in view; otherwise the first page comes up. This
    // precedes the base call, whose Foco skips fields on hidden pages.
    if (Op != TOperacao::u || pgcDados->currentIndex() >= QtdAbasFixas())
        pgcDados->setCurrentIndex(0);
    TfrmCad_SP::tbsDadosShow();
}

void TfrmCad_SPMestreDetalhe::registroMostrado()
{
    showDetailPages();
    refreshCurrentPage();
}

void TfrmCad_SPMestreDetalhe::showDetailPages()
{
    for (int tab = QtdAbasFixas(); tab < pgcDados->count(); ++tab) {
        const auto* page = static_cast<DetailPage*>(pgcDados->widget(tab));
        const bool visible = ChaveID > 0 && (!editando() || page->staysWhileAltering()) && page->applies();
        // Moves away before the tab is hidden, or Qt would itself pick the next current tab,
        // possibly another detail page.
        if (!visible && tab == pgcDados->currentIndex())
            pgcDados->setCurrentIndex(0);
        pgcDados->setTabVisible(tab, visible);
    }
    // Qt forgets a pending layout of the tabs when a later call changes nothing.
    pgcDados->setIconSize(pgcDados->iconSize());
}

void TfrmCad_SPMestreDetalhe::refreshCurrentPage()
{
    if (auto* page = dynamic_cast<DetailPage*>(pgcDados->currentWidget()); page && ChaveID > 0)
        page->refresh();
}
