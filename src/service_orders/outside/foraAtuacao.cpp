/*
 * Handles orders outside the area of operation, meaning their components bought from partners and
 * their request for analysis, and also measures and mails a branch's contingency alert. The two
 * pages apply only to orders flagged `flOsForaAtuacao` and work on the editor's shared
 * `ContextoOS`. Their changes follow one path: open a transaction, lock the order with `trava()`,
 * write, add a history line and commit, after which the context is reloaded. Messages and mail
 * come after the commit. The contingency functions stand apart from the pages and pass their
 * result along in a `Contingencia`.
 */
#include "service_orders/outside/foraAtuacao.h"

#include "core/documents/services.h"
#include "service_orders/editor/EditorOS.h"
#include "service_orders/outside/ufrmIncluirComponentesForaAtuacao.h"
#include "service_orders/ufrmOpcaoAnalise.h"

namespace {

/// The orders of this intermediary are settled by exemption or receipt, never by a full analysis.
constexpr int intermediadorFamilia = 1;

constexpr char despacho[] =
    "Sua solicitação foi enviada para a superintendência e deverá ser despachada em até 3 dias úteis.\r"
    "Em conformidade com as regras vigentes o despacho será através da cláusula que diz:\r"
    "(cláusula 4.2 - crédito ou 5.2 - 12 parcelas).\r"
    "Pedimos que atente para a variação da cláusula do contrato - (pré ou pós) regulamentação do plano exequor. "
    "Lei 13261/16.\r"
    "Portanto 12 vezes o valor da parcela ou valor da nota limitada ao crédito.";

// Used twice in each action: first on the order as loaded, to refuse early, then on the row
// returned by the lock, since another workstation may have changed the status in between.
void exigeOSAberta(const Record& os, const QString& mensagem)
{
    require(os.integer("idStatusOS") == StatusOS::Aberta, mensagem, Refusal::information);
}

/// The superintendence has always read the option as typed, with only the letters a to z in capitals.
QString maiusculasSemAcento(QString texto)
{
    // Accented letters fall outside the range and stay as they are: "Crédito" becomes "CRéDITO".
    for (QChar& letra : texto)
        if (letra >= u'a' && letra <= u'z')
            letra = letra.toUpper();
    return texto;
}

/// The mail does not undo the request, which is stored already: it only says how it went.
void EnviaEmailOSForaAtuacao(const Record& os)
{
    const Mail mail{
        .senderName = "OS FORA DE ATUAÇÃO!",
        .recipients = {Geral.Ini.RequireString("Destinatarios", "Superintendencia")},
        .subject = "Serviço Exequor - OS Fora de Atuação!",
        .body = Html("Senhor(a) Superintendência, <br />\r\nVocê Possui uma Nova OS fora de Atuação.: <br />\r\n"
                     "Cod. OS: %1 <br />\r\n<br />",
                     os.text("cdOS"))};
    // Both failures end here with a message, so the caller carries on as it would after a sent
    // mail and its refresh still takes place.
    try {
        sendMail(configuredMailbox("Email.Pagamentos"), mail);
        showInformation("OS Fora de Atuação: Email Enviada com Sucesso!");
    } catch (const MailConnectionError& error) {
        showError("OS Fora de Atuação: Erro na conexão ou autenticação: " + messageOf(error));
    } catch (const MailSendError& error) {
        showError("OS Fora de Atuação: Erro ao Enviar Email: " + messageOf(error));
    }
}

// "Serviços" -------------------------------------------------------------------------------------

class PaginaServicosForaAtuacao : public DetailPage {
public:
    explicit PaginaServicosForaAtuacao(ContextoOS& contexto);

    bool applies() const override { return contexto.os().flag("flOsForaAtuacao"); }
    void refresh() override;

private:
    void MontaServicosForaAtuacao();
    void btnIncluiServicoOsFAtuacaoClick();
    void btnExcluiServicoOsFAtuacaoClick();

    ContextoOS& contexto;
    /// Rows that say where to pay their partner.
    int ExisteBanco = 0;

    // The grid's key is what `checkedKeys()` hands to the exclusion, which looks the rows up again
    // by it.
    Grid* lvServicosForaAtuacao =
        named("lvServicosForaAtuacao", grid()->keyedBy("idComponenteForaAtuacao")->checkable()->lines(8));
    QLabel* lblPlanoOsForaAtuacao = named("lblPlanoOsForaAtuacao", note());
    QLabel* lblTiposOsForaAtuacao = named("lblTiposOsForaAtuacao", note());
    QLabel* lblPagamentolForaAtuacao = named("lblPagamentolForaAtuacao", label());
    QLabel* lblSubTotalForaAtuacao = named("lblSubTotalForaAtuacao", label());
    QLabel* lblTotalForaAtuacao = named("lblTotalForaAtuacao", heading());
};

PaginaServicosForaAtuacao::PaginaServicosForaAtuacao(ContextoOS& contexto) : contexto(contexto)
{
    lvServicosForaAtuacao->setColumns({{"nmComponente", "Componente", 260},
                                       {"qtComponente", "Quantidade", 70},
                                       {"vlComponente", "Valor", 80, Format::money},
                                       {"nmEmpresaParceira", "Empresa", 200},
                                       {"nnNotaFiscal", "Nota Fiscal", 90}});
    auto* linhas = new QFormLayout;
    const std::pair<QLabel*, QLabel*> valores[] = {{label("Plano:"), lblPlanoOsForaAtuacao},
                                                   {label("Tipo OS:"), lblTiposOsForaAtuacao},
                                                   {label("Sub-total:"), lblSubTotalForaAtuacao},
                                                   {label("Liberado Pagamento:"), lblPagamentolForaAtuacao},
                                                   {heading("TOTAL:"), lblTotalForaAtuacao}};
    for (const auto& [caption, valor] : valores) {
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linhas->addRow(caption, valor);
    }
    linhas->setVerticalSpacing(10);
    QWidget* totais = group("Totais", linhas);
    // Measured as 44 digits in the current font, so the box grows with the font and does not
    // change width with the amounts shown.
    totais->setFixedWidth(totais->fontMetrics().horizontalAdvance('0') * 44);
    // Turns a member function into a button handler that runs it and then reloads the order.
    // `this->contexto` is needed because the constructor's parameter hides the member, and the
    // inner lambda captures only `this` and `action`.
    const auto recarregando = [this](void (PaginaServicosForaAtuacao::*action)()) {
        return [this, action] { actAndRefresh([&] { (this->*action)(); }, [this] { this->contexto.recarrega(); }); };
    };
    setContents(
        Row{share(1, Group{"Componentes Contratados de Terceiros",
                           Row{button("Incluir Comp.", "list-add",
                                      recarregando(&PaginaServicosForaAtuacao::btnIncluiServicoOsFAtuacaoClick)),
                               button("Excluir Comp.", "list-remove",
                                      recarregando(&PaginaServicosForaAtuacao::btnExcluiServicoOsFAtuacaoClick)),
                               stretch()},
                           lvServicosForaAtuacao}),
            Column{totais, stretch()}});
}

// The labels come from the order already loaded in the context; only the components are queried
// again.
void PaginaServicosForaAtuacao::refresh()
{
    lblPlanoOsForaAtuacao->setText(contexto.os().text("Servicos").trimmed());
    lblTiposOsForaAtuacao->setText(contexto.os().text("nmTipoOS").trimmed());
    MontaServicosForaAtuacao();
}

void PaginaServicosForaAtuacao::MontaServicosForaAtuacao()
{
    // `Multi` is the line's total, computed by the server so that the subtotal below can be summed
    // from the rows shown.
    lvServicosForaAtuacao->setRows(db.query(R"(
        select CO.*, E.nmEmpresaParceira, CO.vlComponente * CO.qtComponente as Multi
        from funComponenteOSForaAtuacao CO
        join funEmpresaParceira E on E.idParceira = CO.idEmpresa
        where CO.idOS = ?
        order by CO.idComponenteForaAtuacao)",
                                            contexto.idOS()));
    const Rows& linhas = lvServicosForaAtuacao->rows();
    // Starts again from zero at each load, or the rows of earlier loads would add up. The
    // inclusion asks this count whether some row already names a bank.
    ExisteBanco = 0;
    for (const Record& linha : linhas)
        ExisteBanco += linha.isNull("idBanco") ? 0 : 1;
    const Decimal vlTotalC = linhas.sum("Multi");
    const Decimal vlLiberadoOS = contexto.os().decimal("vlLiberadoOS");
    lblSubTotalForaAtuacao->setText(formatMoney(vlTotalC));
    lblPagamentolForaAtuacao->setText(formatMoney(vlLiberadoOS));
    // What is still to be released: lines of 2 × 150 and 1 × 200 make a subtotal of 500, and with
    // 300 released the total shows 200.
    lblTotalForaAtuacao->setText(formatMoney(vlTotalC - vlLiberadoOS));
}

// Adds one component to an open order. The first one that names a bank serves for the others:
// while no row has one, the new component must bring it.
void PaginaServicosForaAtuacao::btnIncluiServicoOsFAtuacaoClick()
{
    const QString naoAberta = "Não Se Pode Incluir Serviços Quando a OS não estiver mais como Aberta!";
    exigeOSAberta(contexto.os(), naoAberta);
    // True tells the dialog that no listed row has a bank yet. The same rule is tested again under
    // the lock, because this count is only as fresh as the last load.
    TfrmIncluirComponentesForaAtuacao dialog(ExisteBanco < 1);
    if (!dialog.ShowModal())
        return;
    // The dialog has been answered before the transaction opens, so the order is not locked while
    // someone types.
    const Params componente = dialog.componente();
    {
        Transaction transaction(db);
        // The row returned by the lock is the one that counts: the order may have left the open
        // status while the dialog was up.
        exigeOSAberta(contexto.trava(), naoAberta);
        // The page may have counted a row that someone has deleted since.
        require(!componente["@idBanco"].isNull() ||
                    db.exists("select from funComponenteOSForaAtuacao where idOS = ? and idBanco is not null",
                              contexto.idOS()),
                "O banco é Obrigatório!", Refusal::information);
        // Works on a copy that gains the order's key; `componente` itself stays as the dialog gave
        // it.
        db.call("SPIfunComponenteOSForaAtuacao", Params(componente).set("@idOS", contexto.idOS()),
                "Erro ao incluir Serviço!");
        contexto.InsereHistoricoOS("INCLUÍDO SERVIÇO " + dialog.edtnmComponente->text());
        transaction.commit();
    }
    // Outside the block, so the transaction is over and the lock released before the message waits
    // for the user.
    showInformation("Serviço incluído Serviço!");
}

// Removes the checked components, all in one transaction: if one removal or history line throws,
// the commit is not reached and the earlier ones do not stand either.
void PaginaServicosForaAtuacao::btnExcluiServicoOsFAtuacaoClick()
{
    const std::vector<Record> marcados = lvServicosForaAtuacao->checked();
    const QString naoAberta = "Não Se Pode Excluir Serviços Quando a OS não estiver mais como Aberta!";
    // These three refusals need no lock and are given before the transaction opens. An empty list
    // is told apart from a list with nothing checked, and only the latter points at the grid.
    exigeOSAberta(contexto.os(), naoAberta);
    require(lvServicosForaAtuacao->count() > 0, "Não Existe Serviços nesta OS para Exclusão!", Refusal::information);
    require(!marcados.empty(), "Selecione um Serviço para Excluir!", lvServicosForaAtuacao, Refusal::information);
    Transaction transaction(db);
    exigeOSAberta(contexto.trava(), naoAberta);
    // On the services read again under the order's lock: one that another workstation removed since the list was
    // shown is gone already, and no error, nor a line of history here.
    const QList<int> guardados = db.query(R"(select idComponenteForaAtuacao from funComponenteOSForaAtuacao
                                              where idOS = ? and idComponenteForaAtuacao = any(?))",
                                          contexto.idOS(), lvServicosForaAtuacao->checkedKeys())
                                     .integers("idComponenteForaAtuacao");
    // Runs from the last checked row to the first, so the history lines follow that order. With
    // rows 4, 6 and 9 checked and 6 already gone, it removes 9, then 4.
    for (const Record& linha : std::vector(marcados.rbegin(), marcados.rend())) {
        if (!guardados.contains(linha.integer("idComponenteForaAtuacao")))
            continue;
        db.call("SPDfunComponenteOSForaAtuacao", {{"@idComponenteForaAtuacao", linha["idComponenteForaAtuacao"]}});
        // The name comes from the row as it was listed, since the stored one has just been
        // removed.
        contexto.InsereHistoricoOS("EXCLUÍDO SERVIÇO " + linha.text("nmComponente").trimmed());
    }
    transaction.commit();
}

// The request, on "Documentos" -------------------------------------------------------------------

class PainelAnaliseForaAtuacao : public DetailPage {
public:
    explicit PainelAnaliseForaAtuacao(ContextoOS& contexto);

    bool applies() const override { return contexto.os().flag("flOsForaAtuacao"); }
    void refresh() override;

private:
    QString pedeMotivo() const;
    void btnEnviarAnaliseClick();
    void btnrenviaAnaliseClick();

    ContextoOS& contexto;

    // The position matters: index 1 is the priority choice, for which `btnEnviarAnaliseClick` asks
    // a reason.
    RadioGroup* rgPeriodo = named(
        "rgPeriodo", radio("Período Para Atendimento", {}, {"Até 3 Dias Úteis", "Prazo Menor que 3 Dias(Prioridade)"}));
    QLabel* lblPedido = named("lblPedido", boldLabel());
    QPushButton* btnEnviarAnalise = button("Enviar Análise", "mail-send", [this] {
        actAndRefresh([this] { btnEnviarAnaliseClick(); }, [this] { contexto.recarrega(); });
    });
    QPushButton* btnrenviaAnalise = button("Reenviar Análise", "view-refresh", [this] {
        actAndRefresh([this] { btnrenviaAnaliseClick(); }, [this] { contexto.recarrega(); });
    });
};

PainelAnaliseForaAtuacao::PainelAnaliseForaAtuacao(ContextoOS& contexto) : contexto(contexto)
{
    rgPeriodo->setIndex(0);
    // Goes back to the ordinary period when the context signals `trocada`, so that a priority
    // chosen for one order is not carried to the next.
    contexto.trocada.listen([this] { rgPeriodo->setIndex(0); });
    setContents(
        Group{"Análise da OS Fora da Área de Atuação",
              Row{rgPeriodo, lblPedido, Column{stretch(), Row{btnEnviarAnalise, btnrenviaAnalise}}, stretch()}});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

/// One request per order; a refused one may be sent back once the branch has answered the refusal.
void PainelAnaliseForaAtuacao::refresh()
{
    // Only the newest request decides what is shown, by the highest `idAnalise`. No row gives an
    // empty record, which tests false below.
    const Record pedido = db.first(R"(
        select A.idStatus, A.dtSolicitacao, A.TipoSolicitado, A.dsPrioridade, S.nmStatusAnalise
        from funAnaliseOS A
        join funStatusAnalise S on S.idStatusAnalise = A.idStatus
        where A.idOS = ?
        order by A.idAnalise desc limit 1)",
                                   contexto.idOS());
    lblPedido->setVisible(bool(pedido));
    if (pedido)
        lblPedido->setText(QString("Solicitada em %1: %2 · %3%4")
                               .arg(formatDateTime(pedido.dateTime("dtSolicitacao")),
                                    pedido.text("TipoSolicitado").trimmed(), pedido.text("nmStatusAnalise").trimmed(),
                                    pedido.text("dsPrioridade").trimmed().isEmpty()
                                        ? QString()
                                        : " · Motivo: " + pedido.text("dsPrioridade").trimmed()));
    // Three cases: with no request, the period and the send button show; with the newest one
    // refused, only the resend button; with any other status, neither button.
    rgPeriodo->setVisible(!pedido);
    btnEnviarAnalise->setVisible(!pedido);
    btnrenviaAnalise->setVisible(pedido && pedido.integer("idStatus") == StatusAnalise::Indeferido);
}

// Cancelling and leaving the reason blank are treated alike: `require` throws, which ends the
// sending before anything is stored. The text is tested trimmed but returned as typed.
QString PainelAnaliseForaAtuacao::pedeMotivo() const
{
    TfrmSimples dialog("Motivo");
    TextEdit* edtMotivo = named("edtMotivo", text("Digite o Motivo da Solicitação Prioritária:", {}, 250));
    dialog.setContents(Column{edtMotivo, dialog.okCancel([&] { dialog.accept(); })});
    const bool respondeu = dialog.ShowModal();
    require(respondeu && !edtMotivo->text().trimmed().isEmpty(), "O Motivo deve ser informado!");
    return edtMotivo->text();
}

// Gathers the reason and the option first, and only then opens the transaction, so nothing is
// locked while the dialogs are open. Closing the options dialog leaves without a trace.
void PainelAnaliseForaAtuacao::btnEnviarAnaliseClick()
{
    // Without priority the reason stays empty. As the stored flag is the same for both periods,
    // the reason is what distinguishes a priority request, and `refresh` leaves out "Motivo" when
    // there is none.
    const bool prioridade = rgPeriodo->index() == 1;
    const QString motivo = prioridade ? pedeMotivo() : QString();
    TfrmOpcaoAnalise opcoes;
    if (contexto.os().integer("idIntermediador") == intermediadorFamilia)
        opcoes.rgOpcoes->item(TfrmOpcaoAnalise::Analise)->hide();
    if (!opcoes.ShowModal())
        return;
    {
        Transaction transaction(db);
        // The lock must precede the search for an earlier request: of two workstations sending at
        // once, the second waits here and then finds the first one's row. Without it both could
        // find none.
        contexto.trava();
        // A request in any status blocks a new one, a refused one too; that one goes through the
        // resend button.
        require(!db.exists("select from funAnaliseOS where idOS = ?", contexto.idOS()),
                "Esta OS já foi enviada para análise.");
        // Every request goes as a priority: the superintendence's list has always read it so.
        db.call("SPIfunAnaliseOS2",
                {{"@idOS", contexto.idOS()},
                 {"@idUsuarioSolicita", Geral.idUsuario},
                 {"@dtSolicitacao", Geral.DataServidor()},
                 {"@idStatus", StatusAnalise::NaoAtendida},
                 {"@dsPrioridade", motivo},
                 {"@flPrioridade", true},
                 {"@TipoSolicitado", maiusculasSemAcento(opcoes.rgOpcoes->displayText())}},
                "Erro ao Enviar para Análise!");
        contexto.InsereHistoricoOS("SOLICITAÇÃO DE ANÁLISE OS FORA DE ATUAÇÃO.");
        transaction.commit();
    }
    // Message and mail wait for the commit, so neither tells of a request that was rolled back,
    // and the lock is not held while the mail server answers.
    showInformation(despacho);
    EnviaEmailOSForaAtuacao(contexto.os());
}

// Sends the existing request back and inserts none here: the procedure receives just the order's
// key, with no new period, reason or option. The superintendence gets the same mail as for a first
// request.
void PainelAnaliseForaAtuacao::btnrenviaAnaliseClick()
{
    {
        Transaction transaction(db);
        contexto.trava();
        db.call("SPUFunRetornoAnaliseOS", {{"@idOS", contexto.idOS()}}, "Erro ao Reenviar para Análise!");
        contexto.InsereHistoricoOS("RE-SOLICITAÇÃO DE ANÁLISE OS FORA DE ATUAÇÃO.");
        transaction.commit();
    }
    showInformation("OS Reenviada para Análise!");
    EnviaEmailOSForaAtuacao(contexto.os());
}

// The contingency alert ----------------------------------------------------------------------------

class TfrmAlertaContingencia : public TfrmSimples {
public:
    explicit TfrmAlertaContingencia(const QString& dsEmail) : TfrmSimples("Alerta de Contingência")
    {
        // With `CustomizeWindowHint` only the hints listed apply, so the notice has a title but no
        // close button, and it stays above the other windows.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
        QLabel* aguarde = boldLabel("Aguarde...");
        setContents(Column{label("Enviando email com alerta de contingência para:"), boldLabel(dsEmail), aguarde});
        // Belongs to the dialog and is destroyed with it. The label is the connection's context
        // object, so the lambda is never called after the label is gone.
        auto* tmr1 = new QTimer(this);
        QObject::connect(tmr1, &QTimer::timeout, aguarde,
                         [aguarde] { aguarde->setText(aguarde->text().isEmpty() ? "Aguarde..." : ""); });
        tmr1->start(600);
    }
};

} // namespace

// The higher limit is tested first, because a count that reaches it normally passes the warning
// too. With 10 supported and a warning at 8, a count of 7 gives no colour, 8 gives "LARANJA" and
// 10 gives "VERMELHO".
QString Contingencia::corAlerta() const
{
    // A branch without a contingency row must stop here: with all numbers at zero, 0 >= 0 would
    // read as red.
    if (!configurada)
        return {};
    if (qtAberta >= qtSuportada)
        return "VERMELHO";
    if (qtAberta >= qtAlerta)
        return "LARANJA";
    return {};
}

// Counts the branch's orders that have a burial date and whose opening or burial falls between the
// two dates, both included. For a period from 10 to 12, an order opened on 9 and buried on 11
// counts in `qtAberta` and `qtAbertaDtSepultamento` only; one opened on 10 and buried on 12 counts
// in all three, but once in `qtAberta`.
Contingencia ConsultaContingencia(int idFilialCadastro, const QDate& dtOS, const QDate& dtSepultamento)
{
    // Without a valid burial date there is no period: both ends go as null, no comparison is true
    // and the three counts are 0, while the limits are still read.
    const Value de = dtSepultamento.isValid() ? Value(dtOS) : Null;
    const Value ate = dtSepultamento.isValid() ? Value(dtSepultamento) : Null;
    // The burial test belongs to the join, not to the `where`: there it would drop a branch that
    // has no such order, and with it the row that shows the contingency as configured. The period
    // is passed four times, once for each `between`.
    const Sql query(R"(
        select C.idContingencia, C.idFilial, C.qtSuportada, C.qtAlerta, C.dsEmailAlerta, F.nmFilial,
               count(*) filter (where O.dtOS::date between ?::date and ?::date
                                   or O.dtSepultamento::date between ?::date and ?::date) as qtAberta,
               count(*) filter (where O.dtOS::date between ?::date and ?::date) as qtAbertaDtOS,
               count(*) filter (where O.dtSepultamento::date between ?::date and ?::date) as qtAbertaDtSepultamento
        from funContingencia C
        join tbgFilial F on F.idFilial = C.idFilial
        left join funOS O on O.idFilialCadastro = C.idFilial and O.dtSepultamento is not null
        where C.idFilial = ?
        group by C.idContingencia, F.nmFilial)",
                    de, ate, de, ate, de, ate, de, ate, idFilialCadastro);
    const Record row = db.first(Geral.SalvaTextoSQL(query, "ConsultaContingencia.sql"));
    return {.nmFilial = row.text("nmFilial"),
            .dsEmailAlerta = row.text("dsEmailAlerta"),
            .qtSuportada = row.integer("qtSuportada"),
            .qtAlerta = row.integer("qtAlerta"),
            .qtAberta = row.integer("qtAberta"),
            .qtAbertaDtOS = row.integer("qtAbertaDtOS"),
            .qtAbertaDtSepultamento = row.integer("qtAbertaDtSepultamento"),
            .configurada = bool(row)};
}

// The colour goes into the first line, so this is meant for a contingency whose `corAlerta()` is
// not empty. The lines are joined with a blank line between them.
QString preparaEmailContingencia(const Contingencia& contingencia, const QDate& dtOS, const QDate& dtSepultamento)
{
    return QStringList{"ALERTA " + contingencia.corAlerta() + " DE CONTINGÊNCIA",
                       "Limite de serviços da FILIAL " + contingencia.nmFilial + ":",
                       "     Serviços suportados: " + QString::number(contingencia.qtSuportada),
                       "     Serviços com mesmo PERÍODO: " + QString::number(contingencia.qtAberta),
                       "     Qtd. para ser alertado: " + QString::number(contingencia.qtAlerta),
                       "     PERÍODO do alerta: " + formatDate(dtOS) + " a " + formatDate(dtSepultamento),
                       "Obs.: Você está recebendo um email automático, não responda este email."}
        .join("\r\n\r\n");
}

// Returns whether the mail was sent; a failure in sending has already been shown to the user when
// it returns false. The mailbox is read before the notice opens, so an error there leaves no
// notice on the screen.
bool EnviaAlertaContingencia(const Contingencia& contingencia, const QDate& dtOS, const QDate& dtSepultamento)
{
    const Mailbox remetente = configuredMailbox("Email.Contingencia");
    const Mail mail{.recipients = {contingencia.dsEmailAlerta},
                    .subject = "ATENÇÃO: CONTINGÊNCIA " + contingencia.corAlerta(),
                    .body = preparaEmailContingencia(contingencia, dtOS, dtSepultamento)};
    TfrmAlertaContingencia aviso(contingencia.dsEmailAlerta);
    aviso.show();
    // Draws the notice at once; `show()` alone would leave the painting to the event loop, and the
    // sending starts right after.
    aviso.repaint();
    try {
        sendMail(remetente, mail);
        return true;
    } catch (const Error& error) {
        // The notice stays on top of other windows and could cover the error message. On success
        // it goes away by itself when `aviso` leaves scope.
        aviso.hide();
        showError("Erro ao enviar E-mail:\r\n" + messageOf(error));
        return false;
    }
}

// Both pages keep a reference to `editor.contexto`, so the context has to outlive them. They are
// added whatever the order is; `applies()` answers for the order loaded at the time.
void instalaForaAtuacao(EditorOS& editor)
{
    editor.addAba(AbaOS::ServicosForaAtuacao, "Serviços", new PaginaServicosForaAtuacao(editor.contexto));
    editor.addAba(AbaOS::Documentos, "Documentos", new PainelAnaliseForaAtuacao(editor.contexto));
}
