// A guard's function and a destructor run while an exception may be leaving their scope, and are noexcept: one that
// fails there ends the program. What may fail after a write (a reload, a query, a trace) goes through
// `actAndRefresh` or `guardedAfterCommit` instead. So each guard and each destructor of the program has been read,
// and is listed here with what it does; a new one, or one that changed, fails until it has been read too.

namespace {

/// The text between the bracket at `open` and the one that closes it, with its spaces collapsed.
QString enclosed(const QString& text, qsizetype open)
{
    const QChar opening = text[open], closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        depth += text[at] == opening ? 1 : text[at] == closing ? -1 : 0;
        if (depth == 0)
            return text.mid(open + 1, at - open - 1).simplified();
    }
    return text.mid(open + 1).simplified();
}

/// "file: what runs", for each guard's function and each destructor's body in the sources.
QStringList guardsAndDestructors()
{
    static const QRegularExpression guard(R"(qScopeGuard\()"), destructor(R"(~(\w+)\(\)\s*(override\s*)?\{)");
    const QDir sources(qEnvironmentVariable("EXEQUOR_SOURCE") + "/src");
    QStringList found;
    QDirIterator files(sources.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll()), name = sources.relativeFilePath(file.fileName());
        for (const QRegularExpressionMatch& each : guard.globalMatch(text))
            found << name + ": " + enclosed(text, each.capturedEnd() - 1);
        for (const QRegularExpressionMatch& each : destructor.globalMatch(text))
            found << name + ": ~" + each.captured(1) + ' ' + enclosed(text, each.capturedEnd() - 1);
    }
    found.sort();
    return found;
}

} // namespace

TEST(Guards, NoneRunsWhatMayFail)
{
    // Each sets widgets or values of its own, frees memory, or is Qt's or libpq's own clean-up.
    const QStringList read{
        "catalogue/components/paginaDeImagens.cpp: [=] { mostra(caption, true); }",
        "catalogue/services/arquivos.cpp: QGuiApplication::restoreOverrideCursor",
        "claims/exemptions/PaginaAnexosDispensa.cpp: [mostra, legenda = botao->text()] { mostra(legenda, true); }",
        // The list is of the checks already evaluated, in memory.
        "claims/exemptions/PaginaVariaveisDispensa.cpp: [this] { lista(); }",
        "claims/tickets/PaginaAnexosProtocolo.cpp: [mostra, legenda = botao->text()] { mostra(legenda, true); }",
        "core/documents/Attachments.cpp: QGuiApplication::restoreOverrideCursor",
        "core/forms/ufrmCad_SP.cpp: [this, before = ChaveID] { ChaveID = before; }",
        "core/forms/ufrmCad_SP.cpp: [this] { PGC->setCurrentWidget(tbsLista); }",
        "core/forms/ufrmCad_SP.cpp: [this] { versoes.esquece(); }",
        "core/forms/ufrmSimples.cpp: ~TfrmSimples for (QObject* child : findChildren<QObject*>()) if "
        "(child->isWidgetType()) child->blockSignals(true);",
        // A set of pointers, which does not allocate to erase.
        "core/forms/versoes.cpp: ~VersoesLidas vivas().erase(this);",
        "core/ufrmPrincipal.cpp: ~TfrmPrincipal hide(); current = nullptr;",
        "modules/pdf/PdfPages.cpp: ~QtPdfPages delete pdf;",
        "platform/db/Database.h: ~Database close();",
        "platform/db/Database.h: ~PendingQuery cancel();",
        // A rollback that fails leaves the server to roll back; the deferred work runs through `runDeferred`, which
        // the program guards.
        "platform/db/Database.h: ~Transaction rollback();",
        "platform/net/Transfer.cpp: ~Transfer curl_easy_cleanup(handle); curl_mime_free(mime); for (curl_slist* "
        "lines : lists) curl_slist_free_all(lines);",
        "platform/report/Flow.cpp: ~Mark flow.marks.erase(std::ranges::find(flow.marks, this));",
        "platform/report/ReportPreview.cpp: ~Layout stopped = true; worker.join();",
        "platform/report/ReportPreview.cpp: ~ReportPreview layout.reset();",
        "reports/operational/orders/ufrmImpOSForaDeAtuacao.cpp: [this] { btnVisualizar->setText(\"Visualizar\"); }",
        "service_orders/editor/ListaDeEscolha.cpp: ~ListasAdiantadas adiantadas = antes;",
        "service_orders/editor/PaginaMestre.cpp: ~PessoasDaOS pessoasLidas = antes;",
        // With no person, nothing is read.
        "service_orders/editor/PaginaObito.cpp: [this] { if (rascunho.falecido.idPessoa == 0) mostraFalecido({}); }",
        "service_orders/provided/rota.cpp: QGuiApplication::restoreOverrideCursor",
    };
    EXPECT_EQ(guardsAndDestructors(), read);
}
