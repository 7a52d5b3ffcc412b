/*
 * Gives report forms their common frame: the filters on top, a row of buttons below, and one path
 * from click to result. A click runs `Valida`, then the build behind a loading window, then the
 * display.
 */
#include "reports/frame/ufrmRelatorio.h"

#include "platform/report/ReportPreview.h"

void TfrmRelatorio::setFilters(const Item& filters)
{
    setContents(Column{share(1, filters), Row{stretch(), buttons}});
}

QPushButton* TfrmRelatorio::addButton(const QString& caption, const QString& icon, Handler run)
{
    QPushButton* added = button(caption, icon, [this, run] {
        // A Refusal raised here leaves before `run`, so nothing is built from unusable input.
        Valida();
        run();
    });
    buttons->addWidget(added);
    return added;
}

QPushButton* TfrmRelatorio::addPreview(const Exports& exports, std::function<Report()> build,
                                       const QString& loadingText)
{
    return addButton("&Visualizar", "document-preview", [this, exports, build, loadingText] {
        auto loading = Geral.MSG_Carregando(loadingText);
        ReportPreview preview(build(), exports, this);
        // `exec` returns only when the preview closes, so the loading window has to go first.
        loading.reset();
        preview.exec();
    });
}

QPushButton* TfrmRelatorio::addExcel(const QString& caption, std::function<Workbook()> build,
                                     const QString& loadingText)
{
    return addButton(caption, "x-office-spreadsheet", [build, loadingText] {
        const auto loading = Geral.MSG_Carregando(loadingText);
        build().open();
    });
}

void TfrmRelatorio::FormShow()
{
    openFilters(this);
}

void TfrmRelatorio::Valida()
{
    checkFilters(this);
}

Rows TfrmRelatorio::consulta(const Sql& query, const QString& traceFile)
{
    return db.query(Geral.SalvaTextoSQL(query, traceFile));
}
