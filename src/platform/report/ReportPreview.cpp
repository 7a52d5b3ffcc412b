/*
 * Shows a report while a worker thread is still laying it out. The worker puts finished pages in a
 * guarded store and posts a call to the window, which moves them into its own document on the
 * window's thread, so the view never reads what the worker writes. Whatever needs the whole report
 * calls finish() first, which waits for the worker and takes the rest. A fault on the worker is
 * carried over as an exception pointer and raised on the window's thread. The layout pointer is
 * set only while there may be more to take.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/PageView.h"
#include "platform/report/exports.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/messages.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <condition_variable>
#include <thread>

using namespace printing;

namespace {

struct FileKind {
    QString caption, description, suffix, icon;
};

FileKind kindOf(Export format)
{
    switch (format) {
    case Export::rtf: return {"RTF", "Documento de texto", "rtf", "x-office-document"};
    case Export::xls: return {"Excel", "Planilha", "xlsx", "x-office-spreadsheet"};
    case Export::jpeg: return {"JPEG", "Imagem", "jpg", "image-jpeg"};
    // Both PDF choices share this kind; they differ only in what askAndSave() does after writing.
    default: return {"PDF", "Documento PDF", "pdf", "application-pdf"};
    }
}

QAction* addTool(QToolBar* bar, const QString& caption, const QString& icon, Handler handler,
                 const QKeySequence& shortcut = {})
{
    QAction* action = bar->addAction(QIcon::fromTheme(icon), caption);
    action->setShortcut(shortcut);
    on(action, &QAction::triggered, std::move(handler));
    return action;
}

/// The same, showing only its icon.
void addSmallTool(QToolBar* bar, const QString& hint, const QString& icon, Handler handler,
                  const QKeySequence& shortcut = {})
{
    // In a bar with text beside its icons, Qt leaves out the text of low-priority actions. The
    // caption still serves as the tooltip.
    addTool(bar, hint, icon, std::move(handler), shortcut)->setPriority(QAction::LowPriority);
}

/// Does the work behind a progress window, which appears only if it takes long.
void withProgress(QWidget* parent, const QString& message, const std::function<void(const Progress&)>& work)
{
    // The null button text leaves out the cancel button, and the range from 0 to 0 shows a busy
    // bar until the work reports a total.
    QProgressDialog window(message, {}, 0, 0, parent);
    window.setWindowModality(Qt::WindowModal);
    window.setMinimumDuration(700);
    work([&](int done, int total) {
        window.setMaximum(total);
        // For a modal progress window, setValue() also runs pending events, so queued calls can
        // arrive in the middle of the work.
        window.setValue(done);
    });
}

/// A text laid out on another thread is laid out again on this one, which paints it: a font's engine belongs to the
/// thread that loaded it.
void relayTexts(Drawing& page)
{
    // Keyed by the old layout, so shapes that shared one text layout share the new one too, and it
    // is laid out only once.
    std::map<const QTextLayout*, std::shared_ptr<const QTextLayout>> redone;
    for (Shape& shape : page.shapes) {
        auto* text = std::get_if<Shape::Text>(&shape.what);
        if (!text || !text->layout)
            continue;
        auto& again = redone[text->layout.get()];
        if (!again) {
            const QTextLayout& source = *text->layout;
            auto layout = std::make_shared<QTextLayout>(source.text(), source.font());
            layout->setTextOption(source.textOption());
            layout->setFormats(source.formats());
            layout->beginLayout();
            // Each new line gets the width of the old one, so that the text breaks at the same
            // places as when the page was measured.
            for (int index = 0; index < source.lineCount(); ++index)
                layout->createLine().setLineWidth(source.lineAt(index).width());
            layout->endLayout();
            again = std::move(layout);
        }
        text->layout = again;
    }
}

/// Raised in the layout when the window no longer wants it.
struct Stopped {};

} // namespace

/// Lays the report out on a thread of its own. Its pages wait here until the window takes them.
class ReportPreview::Layout {
public:
    // What one take() hands over. The head, the rest and the fault each come once, while pages
    // come in batches.
    struct Taken {
        std::vector<Drawing> pages;
        /// The title and the paper, with the first page.
        std::optional<Document> head;
        /// The document without its pages, once the layout has ended well.
        std::optional<Document> rest;
        std::exception_ptr fault;
        bool ended = false;
    };

    /// `arrived` is called on the layout's thread whenever there is something to take.
    Layout(const Report& report, Handler arrived)
        : worker([this, report, arrived = std::move(arrived)] { run(report, arrived); })
    {
    }

    ~Layout()
    {
        // The worker sees the flag only when it finishes a page, so the join can last as long as
        // the page in hand. After it, no further call to `arrived` is made, though some may still
        // wait in the window's event queue.
        stopped = true;
        worker.join();
    }

    /// Until the first page is full, or the layout has ended.
    void waitForPage()
    {
        std::unique_lock locked(guard);
        // The end has to count as well, or a layout that failed or gave no page would leave the
        // window waiting for good.
        changed.wait(locked, [this] { return !taken.pages.empty() || taken.ended; });
    }

    void waitForEnd()
    {
        std::unique_lock locked(guard);
        changed.wait(locked, [this] { return taken.ended; });
    }

    Taken take()
    {
        const std::scoped_lock locked(guard);
        Taken now = std::move(taken);
        // The store is emptied but remembers the end, so a later wait returns at once.
        taken = {.ended = now.ended};
        return now;
    }

private:
    // Runs on the worker. Exceptions must not leave it, since one that escapes a std::thread ends
    // the program.
    void run(const Report& report, const Handler& arrived)
    {
        std::exception_ptr fault;
        std::optional<Document> rest;
        try {
            rest = report.layOut([&](const Document& document, Drawing page) {
                if (stopped)
                    throw Stopped();
                // Held while `arrived` is called below, so that handler may only post a message.
                // One that called take() itself would lock the same mutex twice.
                const std::scoped_lock locked(guard);
                if (!headGiven)
                    taken.head = Document{document.title, document.paper, document.numbered};
                headGiven = true;
                taken.pages.push_back(std::move(page));
                // Only the first page of a batch is announced. If pages 4, 5 and 6 are finished
                // before the window looks, it gets one call, for page 4, and takes all three.
                if (taken.pages.size() == 1) {
                    changed.notify_all();
                    arrived();
                }
            });
        } catch (const Stopped&) {
        } catch (...) {
            fault = std::current_exception();
        }
        const std::scoped_lock locked(guard);
        // A report that ended without a page has not given its head yet, and the window still
        // needs the title and paper.
        if (rest && !headGiven)
            taken.head = Document{rest->title, rest->paper, rest->numbered};
        taken.rest = std::move(rest);
        taken.fault = fault;
        // Set under the same lock as the rest and the fault, so whoever sees the end also gets
        // both.
        taken.ended = true;
        changed.notify_all();
        arrived();
    }

    std::mutex guard;
    std::condition_variable changed;
    Taken taken;
    bool headGiven = false;
    std::atomic<bool> stopped = false;
    // Declared last, because the thread starts at once and uses all the members above.
    std::thread worker;
};

ReportPreview::ReportPreview(const Report& report, const Exports& exports, QWidget* parent)
    : QDialog(parent ? parent : topWindow()), report(report), offered(exports), view(new PageView(document))
{
    // Comes first because the title is read from the document just below. It already reaches the
    // view, the page number and the outline, which exist by now through their initialisers.
    startLayout(report);
    setWindowTitle(document.title.isEmpty() ? "Visualizar Impressão" : document.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({22, 22});
    addOutputActions(bar);
    bar->addSeparator();
    addPreparedActions(bar);
    bar->addSeparator();
    addZoom(bar);
    bar->addSeparator();
    addNavigator(bar);
    bar->addSeparator();
    addSearch(bar);
    bar->addWidget(panel(Row{stretch()}));
    addTool(bar, "Fechar", "window-close", [this] { reject(); });

    outline->setHeaderHidden(true);
    outline->setMinimumWidth(220);
    outline->hide();
    on(outline, &QTreeWidget::itemActivated, [this] {
        if (const QTreeWidgetItem* item = outline->currentItem())
            view->showPage(item->data(0, Qt::UserRole).toInt());
    });
    on(outline, &QTreeWidget::itemClicked, [this] {
        if (const QTreeWidgetItem* item = outline->currentItem())
            view->showPage(item->data(0, Qt::UserRole).toInt());
    });
    auto* sides = new QSplitter;
    sides->addWidget(outline);
    sides->addWidget(view);
    sides->setStretchFactor(1, 1);
    fillOutline();
    Column{bar, share(1, sides)}.fill(this, 0);
    resize(QSize(1240, 900).boundedTo(screen()->availableSize() - QSize(30, 60)));
    // Connected after the window is filled, so the position is shown once by hand on the next
    // line.
    view->scrolled.listen([this] { showPosition(); });
    showPosition();
    view->setFocus();
}

ReportPreview::~ReportPreview()
{
    // Joins the worker while the window is still whole, as its handler posts calls to this object.
    layout.reset();
}

int ReportPreview::exec()
{
    const int result = QDialog::exec();
    // An exception should not pass through Qt's event loop, so takePages() keeps it and closes the
    // window, and it is raised here once the loop has returned.
    if (fault)
        std::rethrow_exception(fault);
    return result;
}

int ReportPreview::pageCount()
{
    finish();
    return pagesReady();
}

QString ReportPreview::text()
{
    finish();
    return document.text();
}

void ReportPreview::startLayout(const Report& source)
{
    // The handler runs on the worker. The queued call moves the work to the window's thread, where
    // documents and widgets may be touched.
    layout = std::make_unique<Layout>(source, [this] {
        QMetaObject::invokeMethod(
            this, [this] { takePages(); }, Qt::QueuedConnection);
    });
    layout->waitForPage();
    // Taken directly, without waiting for the queued call, so that callers have a title and a page
    // at once. The queued call then takes whatever has come since, or nothing.
    takePages();
    if (fault)
        std::rethrow_exception(fault);
}

void ReportPreview::takePages()
{
    // A queued call can arrive after finish() or an earlier call has already taken the end.
    if (!layout)
        return;
    Layout::Taken taken = layout->take();
    if (taken.head) {
        document.title = taken.head->title;
        document.paper = taken.head->paper;
        document.numbered = taken.head->numbered;
    }
    for (Drawing& page : taken.pages) {
        // Has to happen on this thread, before the page can be painted.
        relayTexts(page);
        document.pages.push_back(std::move(page));
    }
    if (taken.ended) {
        // The worker has nothing left to do but return, so the join is short. From here
        // isComplete() is true, which showPosition() below relies on for the total.
        layout.reset();
        fault = taken.fault;
        if (taken.rest) {
            document.lines = std::move(taken.rest->lines);
            document.outline = std::move(taken.rest->outline);
            // Needs the count of all pages, so it waits until the last of them has been added
            // above.
            numberPages(document);
            fillOutline();
        }
    }
    view->grown();
    showPosition();
    // The pages shown are not all there is.
    if (fault && isVisible())
        reject();
}

void ReportPreview::finish()
{
    if (layout) {
        layout->waitForEnd();
        takePages();
    }
    // The fault is kept, so each later call raises it again until a new layout clears it.
    if (fault)
        std::rethrow_exception(fault);
}

void ReportPreview::addOutputActions(QToolBar* bar)
{
    addTool(
        bar, "Imprimir", "document-print", [this] { askAndPrint(); }, QKeySequence::Print);
    addSmallTool(bar, "Configurar página", "configure", [this] { setUpPage(); });
    for (const Export format : offered) {
        const FileKind kind = kindOf(format);
        addTool(bar, kind.caption, kind.icon, [this, format] {
            askAndSave(format);
        })->setToolTip("Exportar para " + kind.caption);
    }
}

/// A prepared report keeps the report as it was run, to be read or printed again without the database.
void ReportPreview::addPreparedActions(QToolBar* bar)
{
    const QString kind = "Relatório preparado (*.exqr)";
    addSmallTool(bar, "Abrir relatório preparado", "document-open", [this, kind] {
        const QString path = QFileDialog::getOpenFileName(this, "Abrir relatório preparado", {}, kind);
        if (!path.isEmpty())
            openPrepared(path);
    });
    addSmallTool(bar, "Salvar relatório preparado", "document-save", [this, kind] {
        QString path = QFileDialog::getSaveFileName(this, "Salvar relatório preparado",
                                                    QFileInfo(templateName()).completeBaseName() + ".exqr", kind);
        if (path.isEmpty())
            return;
        // Only a name without any suffix gets one: "vendas" becomes "vendas.exqr", while
        // "vendas.v2" stays as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += ".exqr";
        savePrepared(path);
    });
    // The action is checkable, so Qt has already flipped its state when the handler reads it. The
    // member is set by then, as the handler runs only on a click.
    outlineAction = addTool(bar, "Estrutura", "view-list-tree", [this] { showOutline(outlineAction->isChecked()); });
    outlineAction->setCheckable(true);
    outlineAction->setToolTip("Mostrar os títulos do relatório");
}

void ReportPreview::showOutline(bool shown)
{
    outline->setVisible(shown);
    // setChecked() does not emit triggered, so this does not call back here.
    if (outlineAction)
        outlineAction->setChecked(shown);
}

void ReportPreview::fillOutline()
{
    outline->clear();
    // Each heading goes under the last one of a lower level.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    for (const Heading& heading : document.outline) {
        while (!open.empty() && open.back().first >= heading.level)
            open.pop_back();
        auto* item = new QTreeWidgetItem(QStringList{heading.text});
        item->setData(0, Qt::UserRole, heading.page);
        item->setToolTip(0, QString("Página %1").arg(heading.page + 1));
        if (open.empty())
            outline->addTopLevelItem(item);
        else
            open.back().second->addChild(item);
        open.emplace_back(heading.level, item);
    }
    outline->expandToDepth(0);
}

QStringList ReportPreview::outlineTexts()
{
    finish();
    QStringList texts;
    for (const Heading& heading : document.outline)
        texts << QString(heading.level * 2, ' ') + heading.text;
    return texts;
}

void ReportPreview::openPrepared(const QString& path)
{
    // Loaded before anything is dropped, so a file that is refused leaves the present report on
    // show.
    Report opened = Report::loadPrepared(path);
    layout.reset();
    // Left in place, an old fault would be raised by startLayout() as if it came from the new
    // report.
    fault = {};
    document = {};
    startLayout(opened);
    // The layout works on its own copy, so the report can be moved while the worker runs.
    report = std::move(opened);
    setWindowTitle(document.title.isEmpty() ? "Visualizar Impressão" : document.title);
    // Also drops the search mark, whose page and shape numbers belong to the former document.
    view->reset();
    fillOutline();
    showPosition();
}

void ReportPreview::addZoom(QToolBar* bar)
{
    auto* zoom = hinted("Zoom", new QComboBox);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(QString("%1%").arg(percent), percent);
    zoom->addItem("Largura da página", PageView::pageWidth);
    zoom->addItem("Página inteira", PageView::wholePage);
    // Chosen before the handler is connected, so the view is not told; its own zoom starts at 100
    // as well.
    zoom->setCurrentText("100%");
    on(zoom, &QComboBox::currentIndexChanged, [this, zoom] { view->setZoom(zoom->currentData().toInt()); });

    const auto step = [zoom](int by) {
        // A step from one of the fits, whose data is negative, goes to 100%.
        const int index = zoom->currentData().toInt() < 0 ? zoom->findData(100) : zoom->currentIndex() + by;
        // Stops at both ends. Above 300% comes a fit with the value -1, and below 50% the index -1
        // has no data and reads as 0.
        if (zoom->itemData(index).toInt() > 0)
            zoom->setCurrentIndex(index);
    };
    addSmallTool(
        bar, "Reduzir", "zoom-out", [step] { step(-1); }, QKeySequence::ZoomOut);
    bar->addWidget(zoom);
    addSmallTool(
        bar, "Ampliar", "zoom-in", [step] { step(+1); }, QKeySequence::ZoomIn);
}

void ReportPreview::addNavigator(QToolBar* bar)
{
    pageNumber->setToolTip("Página");
    pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageNumber->setAlignment(Qt::AlignCenter);
    // Without this, typing 12 would first jump to page 1.
    pageNumber->setKeyboardTracking(false);
    on(pageNumber, &QSpinBox::valueChanged, [this] { view->showPage(pageNumber->value() - 1); });

    addSmallTool(
        bar, "Primeira página", "go-first", [this] { view->showPage(0); }, Qt::CTRL | Qt::Key_Home);
    addSmallTool(bar, "Página anterior", "go-previous", [this] { view->showPage(view->currentPage() - 1); });
    bar->addWidget(pageNumber);
    addSmallTool(bar, "Próxima página", "go-next", [this] { view->showPage(view->currentPage() + 1); });
    // Uses pageCount(), which waits for the layout, so that it goes to the real last page and not
    // the last one ready.
    addSmallTool(
        bar, "Última página", "go-last", [this] { view->showPage(pageCount() - 1); }, Qt::CTRL | Qt::Key_End);
}

void ReportPreview::addSearch(QToolBar* bar)
{
    auto* search = sized(18, new QLineEdit);
    search->setPlaceholderText("Localizar texto");
    const auto findNext = [this, search] {
        const QString text = search->text().trimmed();
        if (text.isEmpty())
            return focusOn(search);
        // All pages are needed, or text on one not yet laid out would be reported as not found.
        finish();
        require(view->findNext(text), "Texto não encontrado.", search, Refusal::information);
    };
    onKey(search, Qt::Key_Return, findNext);
    on(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, [search] { focusOn(search); });
    bar->addWidget(search);
    addSmallTool(bar, "Localizar", "edit-find", findNext, Qt::Key_F3);
}

void ReportPreview::showPosition()
{
    // Setting the range or value would otherwise emit valueChanged, and its handler would pull the
    // view to the top of the page while the user scrolls.
    const QSignalBlocker quiet(pageNumber);
    // The range goes first, because the spin box clamps its value to it.
    pageNumber->setRange(1, std::max(1, pagesReady()));
    pageNumber->setSuffix(isComplete() ? QString(" de %1").arg(pagesReady()) : " de …");
    pageNumber->setValue(view->currentPage() + 1);
}

void ReportPreview::askAndPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setPageSize(document.paper.pageSize());
    printer.setPageOrientation(document.paper.orientation());
    QPrintDialog dialog(&printer, this);
    // The upper limit has to be the final count, so opening the dialog waits for the layout to
    // end.
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void ReportPreview::print(QPrinter& printer)
{
    finish();
    withProgress(this, "Imprimindo...",
                 [&](const Progress& progress) { printing::print(document, printer, progress); });
    // Reached only if printing did not throw, so printed() stays false after a failure.
    hasPrinted = true;
}

void ReportPreview::askAndSave(Export format)
{
    const FileKind kind = kindOf(format);
    QString path = QFileDialog::getSaveFileName(
        this, "Exportar para " + kind.caption, QFileInfo(templateName()).completeBaseName() + '.' + kind.suffix,
        QString("%1 (*.%2)").arg(kind.description, kind.suffix), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += '.' + kind.suffix;
    save(format, path);
    if (format == Export::pdfAndOpen)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ReportPreview::save(Export format, const QString& path)
{
    finish();
    withProgress(this, "Exportando...", [&](const Progress& progress) { saveAs(format, document, path, progress); });
}

void ReportPreview::setUpPage()
{
    QPrinter printer;
    printer.setPageLayout(document.paper);
    if (QPageSetupDialog(&printer, this).exec() != QDialog::Accepted)
        return;
    // A new paper changes where pages break, so everything is laid out again, from a copy of the
    // report that carries the new paper. The temporary may go after the call, as the layout keeps
    // its own.
    layout.reset();
    fault = {};
    document = {};
    startLayout(Report(report).setPaper(printer.pageLayout()));
    view->reset();
    fillOutline();
    showPosition();
}
