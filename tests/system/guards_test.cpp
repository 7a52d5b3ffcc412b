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

namespace {

/// "file: statement", for each statement of the sources that locks rows otherwise than through `travaLinha`,
/// `travaLinhas` or a check's `exige`, up to the end of the text that holds the lock, with its spaces collapsed and its
/// comments left out.
QStringList rowLocksOfTheirOwn()
{
    static const QRegularExpression lock(R"(\bfor (no key update|update|key share|share)\b|pg_advisory|\block table\b)",
                                         QRegularExpression::CaseInsensitiveOption),
        comment(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    const QDir sources(qEnvironmentVariable("EXEQUOR_SOURCE") + "/src");
    QStringList found;
    QDirIterator files(sources.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString name = sources.relativeFilePath(file.fileName());
        if (name.startsWith("core/forms/versoes."))
            continue;
        const QString text = QString::fromUtf8(file.readAll()).remove(comment);
        qsizetype after = 0;
        for (const QRegularExpressionMatch& each : lock.globalMatch(text)) {
            if (each.capturedStart() < after)
                continue;
            qsizetype start = each.capturedStart();
            while (start > 0 && !QString(";{}").contains(text[start - 1]))
                --start;
            // To the end of the text that holds the lock.
            after = text.indexOf('"', each.capturedEnd());
            after = after < 0 ? text.size() : after + 1;
            const QString statement = text.mid(start, after - start).simplified();
            if (!statement.contains("travaLinha"))
                found << name + ": " + statement;
        }
    }
    found.sort();
    return found;
}

} // namespace

// A write of a row that a window can hold is followed by that window only when it took the row's lock through
// `travaLinha` or a check, and the tests hold every path that they walk to it. So each other lock of a row in the
// program has been read, and is listed here with why a window cannot hold what it locks, or why the lock writes
// nothing that a window holds; a new one, or one that changed, fails until it has been read too.
TEST(Guards, EveryOtherRowLockHasBeenRead)
{
    const QStringList read{
        // Contracts, invoices, slips and debits, which no window holds.
        R"~(billing/invoices/GeraFaturas.cpp: db.run("select from cntContrato where idContrato = ? for no key update")~",
        R"~(billing/invoices/GeraFaturas.cpp: for (const Record& fatura : db.query(R"(select idFatura, cdReferencia, dtPago from cntFatura where idContrato = ? and flPlano order by idFatura desc for no key update)")~",
        R"~(billing/invoices/faturas.cpp: return db.query("select * from cntFatura where idFatura = any(?) " "order by dtVencimento, cdReferencia, idFatura for no key update")~",
        R"~(billing/slips/gerador.cpp: const Sql consulta(R"( select F.idFatura, F.cdReferencia, F.flExcluida, F.dtPago, E.idLogradouro, getdate() as dtEmissao, F.dtVencimento, F.vlFatura, E.nmLogradouro, E.nmBairro, E.nmCidade, E.sgEstado, E.cdCEP from ? F, vwEndereco E where F.idFatura = any(?) and E.idLogradouro = any(?) order by F.dtVencimento, F.cdReferencia, F.idFatura for no key update of F)")~",
        R"~(billing/slips/uBoletoUnificado.cpp: const Sql consulta("select flImpresso from cntBoleto where idBanco = ? and idBoleto = ? for update")~",
        R"~(billing/slips/uBoletoUnificado.cpp: for (const Record& entrada : db.query(R"(select M.* from cntBoletoArquivoRemessa M join cntBoleto B on B.idBoleto = M.idBoleto and M.tableoid = slip_queue(B.tableoid) where B.idBanco = ? and B.idBoleto = ? and M.cdMovimento in (?, ?) for update of M)")~",
        R"~(billing/slips/uDebito.cpp: const Sql consulta("select * from ? where idDebito = ? for update")~",
        R"~(billing/slips/uDebito.cpp: db.run("select from ? where idDebito = ? for update")~",
        // Taken so that two workstations never add the same row twice under it; the row itself is not written.
        R"~(catalogue/credits/ufrmDefinirCreditos.cpp: db.run("select from cntServico where idServico = any(?) order by idServico for no key update")~",
        // The ceremonialist added hangs on the ceremony, which is not written.
        R"~(ceremonial/PaginaCerimonialistas.cpp: const Value idComponente = db.value("select idComponente from cerCerimonial where idCerimonial = ? for update")~",
        // The save's own row, which its check has locked already.
        R"~(ceremonial/ufrmCadCerimonial.cpp: db.run("select from cerCerimonial where idCerimonial = ? for update")~",
        // Analyses of orders, which no window holds.
        R"~(claims/analyses/analises.cpp: const Rows approved = db.query( "select idAnalise from funAnaliseOS where idAnalise = any(?) and idStatus in (?, ?) order by 1 for update")~",
        // Contracts, which no window holds.
        R"~(claims/exemptions/decisao.cpp: db.run(R"(select from cntContrato where idContrato = (select idContrato from audDispensa where idDispensa = ?) for no key update)")~",
        R"~(claims/exemptions/dispensa.cpp: db.run("select from cntContrato where idContrato = ? for no key update")~",
        // Claims, tickets, follow-up calls and scripts, which no window holds.
        R"~(claims/insurance/sinistros.cpp: const int anterior = db.value("select idStatus from funAnaliseSinistro where idAnaliseSinistro = ? for update")~",
        R"~(claims/tickets/ufrmProtocolosConcluidosOuRejeitados.cpp: const Record protocolo = db.first("select * from proProtocolo where idProtocolo = ? and idSolicitante = ? for update")~",
        R"~(post_service/calls/ufrmAtendimentoPosServicoNovo.cpp: return statusConcluido(db.value("select idPosOSStatus from funPosOS where idOS = ? for update")~",
        R"~(post_service/scripts/MensagensDoScript.cpp: db.run("select 1 from tbgTopicoScript where idTopicoScript = ? for update")~",
        // The save's own row, which its check has locked already.
        R"~(registries/ufrmCadTipoOS.cpp: const Record tipo = db.first("select flAssociado from funTipoOS where idTipoOS = ? for update")~",
        // Orders the correction of a recipient after the order's or the sale's lock, as their saves take them; the
        // order or the sale is not written.
        R"~(sales/invoices/destinatarios.cpp: db.run(Sql("select from ? where ? = ? for update")~",
        // A request to delete a sale or an order, which no window holds; the record it names is deleted, or is not
        // written, and a row that is gone is left to the save that holds it.
        R"~(sales/requests/solicitacoesVenda.cpp: const Record solicitacao = db.first( "select dtAtendida from funSolicitacaoVenda where idSolicitacaoVenda = ? for update")~",
        R"~(sales/requests/solicitacoesVenda.cpp: require(db.exists("select from funVenda where idVenda = ? for no key update")~",
        // In the order's save, whose check has locked the order already.
        R"~(service_orders/components/linhas.cpp: const Record os = db.first("select idOS, idContrato, vlCreditoTaxaDoExequor from funOS where idOS = ? for update")~",
        // A request to delete an order, as for a sale.
        R"~(service_orders/requests/solicitacoes.cpp: const Record solicitacao = db.first("select dtAtendida from funSolicitacao where idSolicitacao = ? for update")~",
        R"~(service_orders/requests/solicitacoes.cpp: require(db.exists("select from funOS where idOS = ? for no key update")~",
    };
    EXPECT_EQ(rowLocksOfTheirOwn(), read);
}
