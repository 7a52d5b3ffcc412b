/*
 * Conducts one follow-up call from opening to closing. FormShow reads the order and its call into
 * `dados`, fills the questionnaire and marks an unconcluded call as being attended; the operator
 * then finishes, minimizes, classifies or simply closes, and what those actions write goes through
 * a transaction. `dados` stays as it was read, so concluido() speaks of the opening while
 * concluidoAgora() asks the database again. Answers are stored under idPosOS, which comes from the
 * loaded record or from the insert in IniciaAtendimento and must be set before GravaRespostas.
 */
#include "post_service/calls/ufrmAtendimentoPosServicoNovo.h"

#include "core/forms/versoes.h"
#include "post_service/calls/regras.h"
#include "post_service/calls/ufrmRejeicaoReagendarPosOS.h"
#include "post_service/chaves.h"
#include "service_orders/notes/informacaoExtra.h"

namespace {

constexpr int direitoTipoReclamacao = 103027010;
constexpr char erroNoTipo[] = "Erro ao alterar o Tipo de Reclamação! \r";

/// "Caption: value", of which a double click copies the value.
QLabel* copiavel(QLabel* rotulo)
{
    onEvent(rotulo, QEvent::MouseButtonDblClick, [rotulo] {
        // section(':', 1) keeps everything after the first colon: "Cód OS: 12:3" copies "12:3".
        QApplication::clipboard()->setText(rotulo->text().section(':', 1).trimmed());
        showInformation("Copiado para área de Transferência! \r" + rotulo->text());
    });
    return hinted("Clique duas vezes para copiar", rotulo);
}

} // namespace

TfrmAtendimentoPosServicoNovo::TfrmAtendimentoPosServicoNovo(const Abertura& abertura)
    : TfrmSimples("Atendimento Pós Serviço | TeleMarketing - Grupo Milvane"),
      idOS(abertura.idOS),
      idScript(abertura.idScript),
      flAtendimentoKinBox(abertura.flAtendimentoKinBox),
      Alterando(abertura.Alterando),
      lblSolicitante(copiavel(boldLabel())),
      lblCodOS(named("lblCodOS", copiavel(boldLabel()))),
      lblTelefones(copiavel(label())),
      lblFOneSMS(copiavel(label()))
{
    btnFinalizar = button(Alterando ? "Gravar" : "Finalizar", "dialog-ok",
                          [this] { guarded([this] { btnFinalizarClick(); }, "Erro ao finalizar Atendimento!\r"); });
    btnMinimizar = button("Minimizar", "window-minimize",
                          [this] { guarded([this] { btnMinimizarClick(); }, "Erro Ao Minimizar Atendimento!\r"); });
    pnlReclamacao = panel(Row{
        sized(42, cbbTipoReclamacao),
        button("Salva e Envia Email", "mail-send", [this] { guarded([this] { SalvareEnviarEmail(); }, erroNoTipo); }),
        button("Somente Salvar", "document-save",
               [this] { guarded([this] { SomenteSalvarElogioReclamacao(); }, erroNoTipo); }),
    });
    // The last page takes in btnFinalizar and pnlReclamacao, so both have to be built before this
    // line.
    questionario =
        new Questionario(Column{Row{sized(42, cbbStatus), btnFinalizar}, tagged(direitoTipoReclamacao, pnlReclamacao)});
    setContents(Column{
        Group{"", Row{Column{lblSolicitante, lblTipoOS}, stretch(), Column{lblTelefones, lblFOneSMS}, stretch(),
                      Column{lblCodOS, btnMinimizar}}},
        share(1, questionario),
    });
    preferredSize = {900, 540};
}

void TfrmAtendimentoPosServicoNovo::FormShow()
{
    cbbStatus->fill(db.query("select idPosOSStatus, nmStatus from funPosOSStatus order by idPosOSStatus"),
                    "-- SELECIONE UM STATUS --");
    cbbTipoReclamacao->fill(
        db.query("select idTipoAssunto, nmTipoAssunto from funTipoAssunto order by nmTipoAssunto nulls first, 1"),
        "-- SELECIONE UM TIPO DE RECLAMAÇÃO --");
    // Comes after the combos are filled, because it selects their entries from the record, and
    // before the questionnaire, which needs the idPosOS that it sets.
    MontaDadosCliente();
    email.LeConfiguracaoEmail();
    questionario->CarregaQuestionario(idScript, idPosOS);
    questionario->SubstituiVariaveis({nomeCurto(Geral.Nome), dados.text("nmCliente").trimmed(),
                                      formatDate(dados.date("dtOS")), dados.text("nmFalecido").trimmed()});

    // Reads the answers, so the questionnaire must be loaded by now. Without a complaint, only a
    // correcting form in the hands of a user with the right can classify.
    const bool classificavel =
        questionario->VerificaReclamacao() || (Alterando && Geral.Permitido(direitoTipoReclamacao));
    // The stored status must be exactly 1. A call concluded without the questionnaire (7) passes
    // concluido() but does not show the panel.
    pnlReclamacao->setVisible(dados.integer("idPosOSStatus") == StatusPosOS::Concluido && classificavel);
    btnMinimizar->setVisible(flAtendimentoKinBox);

    // Last, so that a form which fails to open leaves no call marked as being attended.
    dtIniciado = Geral.DataServidor();
    // An unconcluded call is marked as attended, a concluded one is locked, and a concluded one
    // opened with `Alterando` stays editable without being marked.
    if (!concluido())
        IniciaAtendimento();
    else if (!Alterando)
        BloqueiaEdicao();
}

void TfrmAtendimentoPosServicoNovo::MontaDadosCliente()
{
    // The left join keeps an order that has no call yet. IniciaAtendimento recognises that case by
    // an idPosOS that is not above zero.
    dados = db.first(R"(
        select OS.dtOS, OS.cdOS, OS.idFilialCadastro, T.nmTipoOS, P.nmPessoa as nmCliente, FA.nmPessoa as nmFalecido,
               P.cdTelefones as cdTelefoneSolicitante, P.cdFoneSMS,
               PO.idPosOS, PO.idPosOSStatus, PO.idTipoAssunto, PO.idUsuario
        from funOS OS
        join tbgPessoa P on P.idPessoa = OS.idPessoaSolicitante
        join tbgPessoa FA on FA.idPessoa = OS.idPessoaFalecida
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        left join funPosOS PO on PO.idOS = OS.idOS
        where OS.idOS = ?)",
                     idOS);
    require(bool(dados), "Esta OS não existe mais.");
    idPosOS = dados.integer("idPosOS");
    lblSolicitante->setText("Solicitante: " + dados.text("nmCliente"));
    lblTipoOS->setText("Tipo OS: " + dados.text("nmTipoOS"));
    lblCodOS->setText("Cód OS: " + dados.text("cdOS"));
    lblTelefones->setText("Telefones: " + formatPhone(dados.text("cdTelefoneSolicitante")));
    lblFOneSMS->setText("Fone SMS: " + formatPhone(dados.text("cdFoneSMS")));
    cbbStatus->load(dados);
    cbbTipoReclamacao->load(dados);
}

namespace {

bool statusConcluido(int status)
{
    // Rejected (6) and rescheduled (8) do not count as concluded, so such a call is attended again
    // when it is opened.
    return status == StatusPosOS::Concluido || status == StatusPosOS::ConcluidoSemQuestionario;
}

} // namespace

bool TfrmAtendimentoPosServicoNovo::concluido() const
{
    // Judges by the record read at opening, which the writes of this form do not refresh.
    return statusConcluido(dados.integer("idPosOSStatus"));
}

bool TfrmAtendimentoPosServicoNovo::concluidoAgora() const
{
    // The row lock lasts only as long as a transaction, so a caller must open one first. Both
    // callers do.
    return statusConcluido(db.value("select idPosOSStatus from funPosOS where idOS = ? for update", idOS).integer());
}

void TfrmAtendimentoPosServicoNovo::IniciaAtendimento()
{
    if (idPosOS > 0) {
        // atendimento() sends dtIniciado, which FormShow therefore sets before it comes here.
        db.call("SPUfunPOSOS2", atendimento().set("@flAtendimento", true), "Falha ao iniciar atendimento.");
        return;
    }
    // A first call gets its row here, and the procedure hands back the id under which the answers
    // will be stored.
    idPosOS = db.call("SPIfunPOSOS2",
                      {{"@idOS", idOS}, {"@idUsuario", Geral.idUsuario}, {"@flAtendimentoKinbox", flAtendimentoKinBox}},
                      "Falha ao iniciar Atendimento.")
                  .integer("@idPosOS");
}

// Leaves pnlReclamacao enabled, so that the complaint of a concluded call can still be given its
// subject.
void TfrmAtendimentoPosServicoNovo::BloqueiaEdicao()
{
    questionario->BloqueiaEdicao();
    cbbStatus->setEnabled(false);
    btnFinalizar->setEnabled(false);
    btnMinimizar->setEnabled(false);
}

/// The call as this user leaves it, unfinished.
Params TfrmAtendimentoPosServicoNovo::atendimento() const
{
    // A base that callers adjust: IniciaAtendimento turns @flAtendimento on, LiberaAtendimento may
    // drop the status and the end date, and btnFinalizarClick may replace the user and the end
    // date.
    return {{"@idOS", idOS},
            {"@idUsuario", Geral.idUsuario},
            {"@dtIniciado", dtIniciado},
            {"@dtFinalizado", Null},
            {"@flAtendimento", false},
            {"@idPosOSStatus", cbbStatus->value()},
            {"@flAtendimentoKinbox", flAtendimentoKinBox}};
}

bool TfrmAtendimentoPosServicoNovo::FormCloseQuery()
{
    // A failure to release the call is caught here, so it does not keep the form from closing.
    guarded([this] { LiberaAtendimento(); });
    return true;
}

/// Only "Finalizar" concludes a call: leaving with that status picked keeps the stored one. Leaving finishes
/// nothing, so a conclusion that another workstation stored meanwhile stays as it is, operator and all.
void TfrmAtendimentoPosServicoNovo::LiberaAtendimento()
{
    // Closing a form that was opened on a concluded call must not send @flAtendimento and a null
    // end date over that conclusion.
    if (concluido())
        return;
    Transaction transaction(db);
    if (concluidoAgora())
        return;
    Params parametros = atendimento();
    // Leaving with 5 picked stores 5. Leaving with 1 picked sends neither the status nor a null
    // end date.
    if (cbbStatus->key() == StatusPosOS::Concluido)
        parametros.remove("@idPosOSStatus").remove("@dtFinalizado");
    db.call("SPUfunPOSOS2", parametros, "Falha ao Finalizar atendimento.");
    transaction.commit();
}

/// The answers kept for later would be written over those of a conclusion stored meanwhile.
void TfrmAtendimentoPosServicoNovo::btnMinimizarClick()
{
    Transaction transaction(db);
    // A call that was concluded at opening may be corrected; what is refused is a conclusion that
    // arrived since. When the row is read it also stays locked up to the commit, so no conclusion
    // can come between this check and the answers.
    require(concluido() || !concluidoAgora(), VersoesLidas::alteradoPorOutro);
    GravaRespostas();
    // Runs within the transaction above, so the answers and the release are stored together or not
    // at all.
    LiberaAtendimento();
    transaction.commit();
    accept();
}

void TfrmAtendimentoPosServicoNovo::btnFinalizarClick()
{
    const int status = cbbStatus->key();
    require(status > 0, "Selecione um status para continuar!", cbbStatus);
    // The grade is demanded for status 1 alone; 7 concludes without one.
    require(status != StatusPosOS::Concluido || !questionario->notas().indefinida(),
            "Para concluir é preciso definir a Nota!", Refusal::information);
    std::optional<MotivoPosOS> motivo;
    // The reason is asked before the transaction opens, so no lock is held while the dialog waits.
    // If it is not accepted, nothing has been written.
    if (status == StatusPosOS::Rejeitado || status == StatusPosOS::Reagendado) {
        TfrmRejeicaoReagendarPosOS pergunta(status);
        if (!pergunta.ShowModal())
            return;
        motivo = pergunta.motivo();
    }

    Params parametros = atendimento();
    // A correction leaves the call with the user it was stored under, not with the one who
    // corrects it.
    if (concluido())
        parametros.set("@idUsuario", dados["idUsuario"]);
    // Taken from the same source as dtIniciado, so that start and end agree. Other statuses send
    // the Null from atendimento().
    if (status == StatusPosOS::Concluido)
        parametros.set("@dtFinalizado", Geral.DataServidor());

    // Reason, status, answers and subject stand or fall together: an exception from any of them
    // leaves before the commit.
    Transaction transaction(db);
    if (motivo)
        GravaMotivoPosOS(idOS, *motivo);
    db.call("SPUfunPOSOS2", parametros);
    GravaRespostas();
    // A complaint waits, without a subject, for someone who may classify it.
    if (!questionario->VerificaReclamacao())
        GravaTipoReclamacao(idTipoAssuntoSemReclamacao, !Alterando);
    transaction.commit();
    accept();
}

void TfrmAtendimentoPosServicoNovo::GravaRespostas()
{
    // Writes one answer at a time and relies on the caller's transaction: if the third fails, the
    // first two are undone with it.
    for (const Questionario::Resposta& resposta : questionario->respostas())
        db.call("SPIfunRespostaPosOS",
                {{"@idPosOS", idPosOS},
                 {"@idPerguntaPosOS", resposta.idPerguntaPosOS},
                 {"@flResposta", resposta.flResposta},
                 {"@dsObservacao", resposta.dsObservacao},
                 {"@vlNota", resposta.vlNota}},
                "Falha ao salvar resposta.");
}

void TfrmAtendimentoPosServicoNovo::exigeTipoReclamacao() const
{
    require(cbbTipoReclamacao->key() > 0, "Selecione um Tipo de Reclamação para continuar!", cbbTipoReclamacao,
            Refusal::information);
}

/// The mail goes before the commit: no mail, no record.
void TfrmAtendimentoPosServicoNovo::SalvareEnviarEmail()
{
    // Both checks come before the transaction, so a refusal leaves nothing written and nothing
    // sent.
    exigeTipoReclamacao();
    email.exigeCaixaPostal();
    Transaction transaction(db);
    // Written ahead of the mail, so that a database failure stops the mail from going out.
    GravaTipoReclamacao(cbbTipoReclamacao->key(), !Alterando);
    if (!email.EnviaEmailInsatisfacao(dados.text("nmCliente").trimmed(), cbbTipoReclamacao->currentText()))
        throw Error(EmailInsatisfacao::falhaDeComunicacao);
    transaction.commit();
    accept();
}

void TfrmAtendimentoPosServicoNovo::SomenteSalvarElogioReclamacao()
{
    if (guarded([this] { exigeTipoReclamacao(); })) {
        Transaction transaction(db);
        // Praise goes under the fixed subject 9 whatever the combo shows; a complaint takes the
        // chosen one.
        GravaTipoReclamacao(questionario->VerificaReclamacao() ? cbbTipoReclamacao->key() : idTipoAssuntoSemReclamacao,
                            true);
        transaction.commit();
    }
    accept();
}

void TfrmAtendimentoPosServicoNovo::GravaTipoReclamacao(int idTipoAssunto, bool comRegistro)
{
    // Sets the subject of the call and, with comRegistro, also files a note on the order. A
    // database error is turned into a refusal and thrown on, so the caller's transaction still
    // ends without its commit.
    try {
        db.call("SPUPosOS_TipoReclamacao", {{"@idOS", idOS}, {"@idTipoAssunto", idTipoAssunto}});
        if (comRegistro)
            GravaElogioReclamacao(idTipoAssunto);
    } catch (const DatabaseError& falha) {
        throw Refusal(erroNoTipo + messageOf(falha));
    }
}

void TfrmAtendimentoPosServicoNovo::GravaElogioReclamacao(int idTipoAssunto)
{
    // The answers decide the kind: 2 for a complaint, 1 otherwise. The note's text is the
    // observation of the grade step only, and its branch is the one that registered the order, not
    // the user's.
    InsereInforExtra(
        {.idOS = idOS,
         .idTipoInclusao = questionario->VerificaReclamacao() ? idTipoInclusaoReclamacao : idTipoInclusaoElogio,
         .idTipoAssunto = idTipoAssunto,
         .nmCliente = dados.text("nmCliente"),
         .dsInformacao = questionario->observacaoDaNota(),
         .vlNota = questionario->notas().vlNota(),
         .idUsuario = Geral.idUsuario,
         .idFilial = dados["idFilialCadastro"]},
        "Erro ao inserir Elogios e Reclamações");
}
