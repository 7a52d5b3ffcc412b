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

namespace {

/// "file: catch (what) { body }", for each catch in the sources that takes a DatabaseError, any Error, any exception
/// or anything, with its spaces collapsed and its comments left out.
QStringList broadCatches()
{
    static const QRegularExpression broad(
        R"(catch \((const (?:Error|Failure|DatabaseError|std::exception|std::runtime_error)&[^)]*|\.\.\.)\)\s*\{)"),
        comment(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    const QDir sources(qEnvironmentVariable("EXEQUOR_SOURCE") + "/src");
    QStringList found;
    QDirIterator files(sources.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll()).remove(comment),
                      name = sources.relativeFilePath(file.fileName());
        for (const QRegularExpressionMatch& each : broad.globalMatch(text)) {
            const QString body = enclosed(text, each.capturedEnd() - 1);
            found << name + ": catch (" + each.captured(1) + ") {" + (body.isEmpty() ? "" : ' ' + body + ' ') + '}';
        }
    }
    found.sort();
    return found;
}

} // namespace

// A handler's own catch gives its words only to a failure before anything was committed: the doubt, the settled
// notice and a failure after a commit reach the guard, which tells the work as it stands. The doubt and the settled
// notice are no Error, so a catch of a DatabaseError or of any Error lets them through; a catch of any exception or of
// anything must let them through by itself, and one that has a commit before what it catches must let that failure
// through too, as `inOwnWords` does. So each such catch of the program has been read, and is listed here with why it
// does; a new one, or one that changed, fails until it has been read too.
TEST(Guards, EveryBroadCatchLetsWhatMayBeStoredThrough)
{
    QStringList read{
        // The guards themselves, and what hands a failure on to them as it is: rethrown, kept for the caller or for the
        // event loop, or the one helper of a handler's own words, which lets through what follows a commit.
        R"~(core/forms/ufrmCad.cpp: catch (...) { const std::exception_ptr falha = std::current_exception(); if (editando()) { try { Operacao(TOperacao::b); } catch (...) { } } std::rethrow_exception(falha); })~",
        R"~(core/forms/ufrmCad.cpp: catch (...) {})~",
        R"~(core/forms/ufrmCad_SP.cpp: catch (...) { const std::exception_ptr falha = std::current_exception(); if (editando()) { try { Operacao(TOperacao::b); } catch (...) { } PGC->setCurrentWidget(tbsLista); } devolveLista(); std::rethrow_exception(falha); })~",
        R"~(core/forms/ufrmCad_SP.cpp: catch (...) {})~",
        R"~(core/ufrmLogin.cpp: catch (...) { result.falha = std::current_exception(); })~",
        R"~(platform/report/ReportPreview.cpp: catch (...) { fault = std::current_exception(); })~",
        R"~(platform/values/replaceFiles.cpp: catch (...) { for (const auto& [from, to] : waysBack) QFile::rename(from, to); for (const auto& [path, content] : pathsAndContents) QFile::remove(fresh(path)); throw; })~",
        R"~(platform/widgets/Application.cpp: catch (...) { later(this, [error = std::current_exception(), committed = commitsSoFar() != before] { const Handler fails = [error] { std::rethrow_exception(error); }; committed ? void(guardedAfterCommit(fails, "A alteração foi gravada.", "concluir a operação")) : fails(); }); return true; })~",
        R"~(platform/widgets/events.cpp: catch (...) { failure = std::current_exception(); })~",
        R"~(platform/widgets/events.cpp: catch (const std::exception& failure) { if (commitCounter()() != before) tell(failure, storedButNot("A alteração foi gravada.", "concluir a operação")); else tell(failure, dynamic_cast<const Refusal*>(&failure) ? QString() : errorPrefix); })~",
        R"~(platform/widgets/events.cpp: catch (const std::exception& failure) { tell(failure, storedButNot(done, notDone)); })~",
        R"~(platform/widgets/ownWords.h: catch (const Failure& failure) { if (db.commits() != before) throw; throw told(failure); })~",
        // The database layer's own: a query's failure handed to its caller, and a server that cannot be asked yet.
        R"~(platform/db/Database.cpp: catch (const DatabaseError&) { handOver = [state, error = std::current_exception()] { if (!state->cancelled) state->failed(error); }; })~",
        R"~(platform/db/doubt.cpp: catch (const DatabaseError&) {})~",
        // A DatabaseError, which the doubt and the settled notice are not, around one statement, or writes in a
        // transaction that commits as their last step or in the caller's: nothing is committed before what fails.
        R"~(agreements/debt/acordo.cpp: catch (const DatabaseError& erro) { throw Refusal("Erro ao lançar a parcela " + parcela.cdReferencia + ".\r\r" + messageOf(erro)); })~",
        R"~(catalogue/components/ufrmCadDescontoPlanoMultiplo.cpp: catch (const DatabaseError&) { throw Refusal("Ocorreu um erro ao Incluir o Desconto pro Componente: " + nmComponente); })~",
        R"~(catalogue/credits/ufrmDefinirCreditos.cpp: catch (const DatabaseError&) { recusa(celula); })~",
        R"~(claims/exemptions/decisao.cpp: catch (const DatabaseError& falha) { throw Error(erro + '\r' + messageOf(falha)); })~",
        R"~(claims/insurance/sinistros.cpp: catch (const DatabaseError&) { throw Refusal("Erro ao Gravar os Dados"); })~",
        R"~(core/documents/ufrmVerArquivosNaNuvem_Sinistro.cpp: catch (const DatabaseError&) { throw Refusal(whenFailed); })~",
        R"~(post_service/calls/ufrmAtendimentoPosServicoNovo.cpp: catch (const DatabaseError& falha) { throw Refusal(erroNoTipo + messageOf(falha)); })~",
        R"~(post_service/calls/ufrmRejeicaoReagendarPosOS.cpp: catch (const DatabaseError&) { throw Refusal("Erro ao atualizar o Motivo!", Refusal::information); })~",
        R"~(post_service/scripts/MensagensDoScript.cpp: catch (const DatabaseError&) { throw Refusal(seFalhar); })~",
        R"~(post_service/scripts/ufrmCadScriptPosServico.cpp: catch (const DatabaseError&) { throw Refusal("Tentativa de Inserir falhou!"); })~",
        R"~(sales/venda.cpp: catch (const DatabaseError& error) { throw Refusal("Aconteceu um erro ao tentar Gerar o Histórico na Venda: \r\r" + messageOf(error)); })~",
        R"~(service_orders/components/upgrade.cpp: catch (const DatabaseError&) { throw Refusal("Erro ao Migrar Dados"); })~",
        R"~(service_orders/components/usoFuturo.cpp: catch (const DatabaseError&) { throw Refusal(falha); })~",
        R"~(service_orders/ordem.cpp: catch (const DatabaseError& error) { throw Refusal("Aconteceu um erro ao tentar Gerar o Histórico na OS: \r\r" + messageOf(error)); })~",
        R"~(service_orders/ordem.cpp: catch (const DatabaseError& error) { throw Refusal("Aconteceu um erro ao tentar Gerar o Histórico na OS: \r\r" + messageOf(error)); })~",
        R"~(service_orders/requester/gravacao.h: catch (const DatabaseError&) { throw Refusal(mensagem, Refusal::information); })~",
        // A read that fails: the login's own diagnosis, which raises again, and the report of a follow-up call.
        R"~(core/ufrmLogin.cpp: catch (const DatabaseError&) { const Record found = db.query(R"( select current_database() nmBanco, current_user nmPapel, to_regclass('segusuario') is not null flTabelas, case when to_regclass('segusuario') is not null and to_regnamespace('dbfolha') is not null then has_table_privilege('segusuario', 'select') and has_schema_privilege('dbfolha', 'usage') end flAcesso)") .first(); const QString database = found.text("nmBanco"); require(found.flag("flTabelas"), QString("O banco de dados %1 não contém as tabelas do Exequor. Instale-as " "com db/install %1.") .arg(database)); require(found.isNull("flAcesso") || found.flag("flAcesso"), QString("O usuário %1 do banco de dados não pode ler as tabelas do Exequor. As estações conectam-se " "com o usuário que instalou o banco.") .arg(found.text("nmPapel"))); throw; })~",
        R"~(post_service/calls/EmailInsatisfacao.cpp: catch (const DatabaseError&) { avisaDepois("Erro ao montar consulta do relatório.", false); return {}; })~",
        // An Error, which the doubt and the settled notice are not, of what writes nothing on the database: the object
        // store, mail, a web service, a template, the settings file.
        R"~(billing/accounts/registro.cpp: catch (const std::exception& erro) { falha = messageOf(erro); })~",
        R"~(billing/invoices/GeraFaturas.cpp: catch (...) {})~",
        R"~(core/documents/Attachments.cpp: catch (const Error&) {})~",
        R"~(core/documents/ufrmVerArquivosNaNuvem.cpp: catch (const Error& error) { throw Refusal("Erro ao baixar arquivo para a memória. ERRO: " + messageOf(error)); })~",
        R"~(platform/report/Template.h: catch (const Error& error) { fail(messageOf(error)); })~",
        R"~(post_service/calls/EmailInsatisfacao.cpp: catch (const Error& falha) { showInformation("Erro na configuração de e-mail: " + messageOf(falha)); })~",
        R"~(service_orders/documents/sinistro.cpp: catch (const Error& error) { faltaram << nomeDe(linha) + ": " + messageOf(error); })~",
        R"~(service_orders/documents/sinistro.cpp: catch (const Error& error) { showError(prefixoDeErro + nome + "\r" + messageOf(error)); return false; })~",
        R"~(service_orders/outside/foraAtuacao.cpp: catch (const Error& error) { aviso.hide(); showError("Erro ao enviar E-mail:\r\n" + messageOf(error)); return false; })~",
        R"~(service_orders/provided/rota.cpp: catch (const Error& error) { ampulheta.dismiss(); QGuiApplication::restoreOverrideCursor(); throw Refusal("Erro ao realizar a consulta de lugares: " + messageOf(error)); })~",
        // Billing's own words after the waiver is committed: the waiver stands, and what failed is told as the
        // refresh of the invoices or the cancellation of a slip, in the failure's own words.
        R"~(billing/instalments/boletosDasParcelas.cpp: catch (const DatabaseError& erro) { emissoes.assign(pedidos.size(), {false, messageOf(erro)}); })~",
        R"~(claims/exemptions/decisao.cpp: catch (const DatabaseError& falha) { AvisaErroDeCobranca(messageOf(falha)); })~",
        R"~(claims/exemptions/decisao.cpp: catch (const Error&) { return AtualizacaoDeFaturas::Falhou; })~",
        // Each lets the doubt and the settled notice through first, and commits as its last step; the issue of slips
        // tells each slip's failure in its answer with the failure's own words, having let the doubt and the settled
        // notice of the batch through by name.
        R"~(billing/invoices/GeraFaturas.cpp: catch (const std::exception& error) { anotaErro(messageOf(error)); return false; })~",
        R"~(billing/slips/cancelamento.cpp: catch (const std::exception& erro) { AvisaErroDeCobranca(messageOf(erro)); return Cancelamento::Erro; })~",
        R"~(billing/slips/gerador.cpp: catch (const std::exception& erro) { emissoes.push_back({false, messageOf(erro)}); })~",
        R"~(billing/slips/gerador.cpp: catch (const std::exception& erro) { emissoes.push_back({false, messageOf(erro)}); })~",
        R"~(billing/slips/gerador.cpp: catch (const std::exception&) {})~",
        R"~(billing/slips/uBoletoUnificado.cpp: catch (const std::exception& erro) { AvisaErroDeCobranca(messageOf(erro)); return Cancelamento::Erro; })~",
    };
    read.sort();
    // Each one apart, since the whole lists are too long to read in a failure.
    const QStringList found = broadCatches();
    for (const QString& each : found)
        EXPECT_TRUE(read.contains(each)) << "not read yet: " << each.toStdString();
    for (const QString& each : read)
        EXPECT_TRUE(found.contains(each)) << "no longer in the sources: " << each.toStdString();
    EXPECT_EQ(found.size(), read.size());
}
