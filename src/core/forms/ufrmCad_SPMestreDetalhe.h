#pragma once

#include "core/forms/ufrmCad_SP.h"

/// A page of things that hang on a saved record, each change of which is stored at once.
class DetailPage : public QWidget {
public:
    /// Whether the current record has this page.
    virtual bool applies() const { return true; }
    /// Most pages go away while the record is being altered.
    virtual bool staysWhileAltering() const { return false; }
    /// Shows the current record's rows. Called when the page comes into view, and when the record is read again.
    virtual void refresh() = 0;

protected:
    void setContents(const Item& contents) { contents.fill(this, 6); }
};

/// A registry whose data page has master pages, which hold the record's fields, and after them detail
/// pages, which are there only while a saved record is being looked at.
class TfrmCad_SPMestreDetalhe : public TfrmCad_SP {
protected:
    TfrmCad_SPMestreDetalhe(const QString& caption, QString keyColumn);

    /// Adds a master page and gives it back.
    QWidget* addPage(const QString& caption, const Item& fields);
    template <std::derived_from<DetailPage> Page>
    Page* addDetailPage(const QString& caption, Page* page)
    {
        pgcDados->addTab(page, caption);
        return page;
    }
    /// A detail page that is too small to be a class of its own.
    DetailPage* addDetailPage(const QString& caption, const Item& contents, Handler refresh,
                              std::function<bool()> applies = {});

    int QtdAbasFixas() const { return int(masterPanels.size()); }
    void registroMostrado() override;
    void tbsDadosShow() override;

    QTabWidget* pgcDados = new FittingTabs;

private:
    void showDetailPages();
    void refreshCurrentPage();
};

using TfrmCAD_SPMestreDetalhe2 = TfrmCad_SPMestreDetalhe;
