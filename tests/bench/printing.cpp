/*
 * Times reports on screen, to PDF and to a spreadsheet. Most rows come from generated invoices, so
 * their number can be chosen freely, and the references write the same cells straight through
 * QPainter or libxlsxwriter. The preview is judged by the time to its first page, as the rows grow
 * tenfold, and by the peak memory of the process. The default report alone reads the large data.
 */
#include "bench/Bench.h"
#include "core/relatorios.h"
#include "platform/report/ReportPreview.h"

#include <malloc.h>
#include <xlsxwriter.h>

namespace {

class Printing : public Bench {
protected:
    static Rows invoices(int count)
    {
        // The values repeat in cycles, so any count works. Row 701 has branch 1, a due date one
        // day after the first, and the amount 701 × 1.37 = 960.37.
        return db.query(R"(
            select n, 'FILIAL ' || n % 100 nmFilial, 'MARIA DA CONCEIÇÃO ' || n nmPessoa,
                   timestamp '2025-01-01' + n % 700 * interval '1 day' dtVencimento, n % 9000 * 1.37 vlFatura
            from generate_series(1, ?) n)",
                        count);
    }

    Report reportOf(const Rows& rows) const
    {
        return CriaRelatorio(fileWith("Faturas.fr3", R"(
            <report title="Faturas"><table data="Faturas">
              <column field="n" title="Fatura" width="20"/>
              <column field="nmFilial" title="Filial" width="30"/>
              <column field="nmPessoa" title="Cliente" width="*"/>
              <column field="dtVencimento" title="Vencimento" width="24" format="date"/>
              <column field="vlFatura" title="Valor" width="30" format="money" total="sum"/>
            </table></report>)"))
            .data("Faturas", rows);
    }

    /// The most memory that the whole process has held while doing the work.
    static int peakMegabytes(const Handler& work)
    {
        // Free heap memory goes back to the system first. Writing "5" then resets the peak to what
        // the process holds now, so the figure includes that base and not only what the work adds.
        malloc_trim(0);
        QFile reset("/proc/self/clear_refs"), status("/proc/self/status");
        EXPECT_TRUE(reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1);
        work();
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        // VmHWM is given in kB: 307200 becomes 300 MB.
        return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toInt() / 1024;
    }
};

} // namespace

TEST_F(Printing, DefaultReport)
{
    useLargeData();
    auto& form = user.open("Inadimplência de OS");
    // Each click on Visualizar opens a preview that must be dismissed, so the expectation is set
    // anew before each run. The dismissal is part of the time.
    const auto run = [&](QDate first, QDate last) {
        user.find<DateEdit>(form, "Do Dia").setDate(first);
        user.find<DateEdit>(form, "Ao Dia (Opcional)").setDate(last);
        return median([&] { user.click(form, "Visualizar"); },
                      [&] { user.expect({dialog<ReportPreview>([](auto& shown) { shown.reject(); })}); }, 3);
    };
    // The whole firm is measured before the branch is ticked, since the tick stays on the form. An
    // empty last day leaves the period open.
    const double wholeFirm = run(today().addYears(-5), {});
    user.tick(form, "Filial", Geral.nmFilial);
    const QDate month = today().addMonths(-6);
    // Here the target is a tenth: if the whole firm takes 2000 ms, one branch and month may take
    // 200.
    reportTime("default report, one branch and month", run(firstOfMonth(month), lastOfMonth(month)), wholeFirm, 0.1);
}

TEST_F(Printing, Pdf)
{
    const Rows rows = invoices(10'000);
    // Cells are read row by row beforehand, so the reference pays for drawing alone.
    QStringList cells;
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 5; ++column)
            cells << rows.at(row, column).text();
    const auto bareLoop = [&] {
        QPdfWriter writer(folder.filePath("bare.pdf"));
        writer.setResolution(720);
        QPainter painter(&writer);
        painter.setFont(QFont("Liberation Sans", 8));
        for (int cell = 0; cell < cells.size(); ++cell) {
            // A page holds 52 rows of five cells, so a new one starts at cell 260. Cell 7 is
            // column 2 of row 1, drawn at x 2000 and y 240.
            if (cell > 0 && cell % (5 * 52) == 0)
                writer.newPage();
            painter.drawText(cell % 5 * 1000, 100 + cell / 5 % 52 * 140, cells.at(cell));
        }
    };
    reportTime("10,000 report rows to PDF", median([&] { reportOf(rows).savePdf(folder.filePath("a.pdf")); }),
               median(bareLoop), 2);
}

TEST_F(Printing, Preview)
{
    // Returns the median time to build the preview and paint it once; grab() forces the painting
    // without showing the window.
    const auto firstPage = [this](int count) {
        const Rows rows = invoices(count);
        std::unique_ptr<ReportPreview> shown;
        const auto dropLast = [&] {
            // The last is laid out to its end first, so that the memory counts all its pages; and both sizes pay
            // for fresh memory, as a user's first run does.
            if (shown)
                shown->pageCount();
            shown.reset();
            malloc_trim(0);
        };
        const double time = median(
            [&] {
                shown = std::make_unique<ReportPreview>(reportOf(rows), Exports{Export::pdf}, nullptr);
                shown->grab();
            },
            dropLast, 5);
        // The last preview has no run after it, so it is finished and dropped here. Its pages thus
        // count in the peak as well.
        dropLast();
        return time;
    };
    const double small = firstPage(10'000);
    double large = 0;
    // The small size is done before the peak is reset, so only the 100,000 rows are measured.
    const int peak = peakMegabytes([&] { large = firstPage(100'000); });
    // Ten times the rows may take at most twice the time, which fails if the first page waits for
    // the whole layout.
    reportTime("100,000 report rows to the first page", large, small, 2);
    report("the same, memory of the process", QString("%1 MB").arg(peak), "", "", "under 400 MB", peak < 400);
}

TEST_F(Printing, Spreadsheet)
{
    const Rows rows = invoices(100'000);
    // The time includes filling the sheet and saving the file, as it does in the reference.
    const auto ours = [&] {
        Workbook workbook;
        AddTabelaExcel(CriaPlanilha(workbook, "Faturas"), 1, rows,
                       {{"n", "Fatura"},
                        {"nmFilial", "Filial"},
                        {"nmPessoa", "Cliente"},
                        {"dtVencimento", "Vencimento"},
                        {"vlFatura", "Valor", SheetFormat::money}});
        workbook.save(folder.filePath("a.xlsx"));
    };

    struct Invoice {
        double n, day, amount;
        std::string branch, name;
    };
    std::vector<Invoice> ready;
    // Values are converted ahead, so the reference does not pay for it. A date becomes the days
    // since 30 December 1899, the serial number that spreadsheets use: 1 March 1900 gives 61.
    for (const Record& row : rows)
        ready.push_back({double(row.integer("n")), double(QDate(1899, 12, 30).daysTo(row.date("dtVencimento"))),
                         row.decimal("vlFatura").toDouble(), row.text("nmFilial").toStdString(),
                         row.text("nmPessoa").toStdString()});
    const auto bareLoop = [&] {
        lxw_workbook* book = workbook_new(qPrintable(folder.filePath("bare.xlsx")));
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* format = workbook_add_format(book);
        format_set_font_size(format, 9);
        lxw_row_t line = 0;
        for (const Invoice& each : ready) {
            // The line is advanced before the first cell is written, so data starts at row 1 and
            // the heading's row stays empty.
            worksheet_write_number(sheet, ++line, 0, each.n, format);
            worksheet_write_string(sheet, line, 1, each.branch.c_str(), format);
            worksheet_write_string(sheet, line, 2, each.name.c_str(), format);
            worksheet_write_number(sheet, line, 3, each.day, format);
            worksheet_write_number(sheet, line, 4, each.amount, format);
        }
        // workbook_close() writes the file and frees the book, so it belongs in the time.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    };
    reportTime("100,000 rows to a spreadsheet", median(ours, {}, 3), median(bareLoop, {}, 3), 1.3);
}
