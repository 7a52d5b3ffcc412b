#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/relatorios.h"
#include "reports/frame/listas.h"

/// A window of filters over a row of buttons. Each button checks the filters, builds its result behind the
/// loading window, and shows it. A build with nothing to show says so with `require`.
class TfrmRelatorio : public TfrmSimples {
protected:
    using TfrmSimples::TfrmSimples;

    void setFilters(const Item& filters);
    /// "Visualizar"
    QPushButton* addPreview(const Exports& exports, std::function<Report()> build,
                            const QString& loadingText = "Gerando relatório...\rAguarde...");
    QPushButton* addExcel(const QString& caption, std::function<Workbook()> build,
                          const QString& loadingText = "Gerando Excel!\rAguarde...");

    void FormShow() override;
    /// A form with checks of its own, or that wants them in another order, overrides this.
    virtual void Valida();

    /// Runs a query, after writing it to the trace file of this name.
    static Rows consulta(const Sql& query, const QString& traceFile);

private:
    QPushButton* addButton(const QString& caption, const QString& icon, Handler run);

    QHBoxLayout* const buttons = new QHBoxLayout;
};
