/*
 * Shows a script's questions as a tree of topics, keeps the answers in memory while the dialog is
 * open and stores a whole run in one transaction. Both constructors build the tree from one query,
 * whose rows later supply the question's text and the order in which answers are sent; the reading
 * constructor then loads the stored answers too. Selecting an item fills the box from `Questoes`,
 * and typing writes back to it. `idPergunta` and `mostrando` tie those two handlers together, so
 * `idPergunta` has to change before the box is filled.
 */
#include "service_orders/notes/ufrmScript.h"

#include "platform/widgets/ownWords.h"

namespace {

// Only question items are given this role. A topic has no data under it, so `toInt()` gives 0, and
// that is how a selected topic is told from a question.
enum { PerguntaRole = Qt::UserRole };

// Runs while the base class is being initialised, before any member exists, so it depends on
// nothing but the script's key.
QString tituloDoScript(int idScript)
{
    return db.value("select nmScript from tbgScript where idScript = ?", idScript).text().trimmed();
}

QFont fonte(int pontos, bool negrito)
{
    QFont font = QApplication::font();
    font.setPointSize(pontos);
    font.setBold(negrito);
    return font;
}

} // namespace

TfrmScript::TfrmScript(int idChave, int idScript)
    : TfrmSimples(tituloDoScript(idScript)), idChave(idChave), Inclusao(true)
{
    MontaQuestionario(idScript);
}

TfrmScript::TfrmScript(int idChave, int idScript, int idRegistro)
    : TfrmSimples(tituloDoScript(idScript)), idChave(idChave), Inclusao(false)
{
    MontaQuestionario(idScript);
    MontaRespostas(idRegistro);
}

void TfrmScript::MontaQuestionario(int idScript)
{
    trvTopicoQuestoes->setHeaderHidden(true);
    trvTopicoQuestoes->setRootIsDecorated(false);
    trvTopicoQuestoes->setItemsExpandable(false);
    trvTopicoQuestoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvTopicoQuestoes->setStyleSheet("QTreeView::item:selected { color: green; }");
    on(trvTopicoQuestoes, &QTreeWidget::itemSelectionChanged, [this] { trvTopicoQuestoesClick(); });
    on(mmoResposta, &QPlainTextEdit::textChanged, [this] { mmoRespostaChange(); });

    lblQuestao->setStyleSheet("background: #FFF3C4; padding: 8px;");
    lblQuestao->setFont(fonte(11, true));
    btnFinalizar = button("Finalizar Atendimento", "dialog-ok", [this] { btnFinalizarClick(); });
    pnlQuestao = panel(Column{lblQuestao, mmoResposta});
    setContents(Column{Row{share(2, trvTopicoQuestoes), share(3, pnlQuestao)}, Row{stretch(), btnFinalizar}});
    preferredSize = {900, 520};

    // Every position of the script counts, those taken out of use too.
    qryQuestionario = db.query(R"(
        select T.idTopico, trim(T.nmTopico) as nmTopico, 'Questionário: ' || Q.nnSequencia as Sequencia,
               trim(P.nmPergunta) as nmPergunta, P.flAberta, P.idPergunta
        from tbgQuestionario Q
        join tbgTopicoScript TS on TS.idTopicoScript = Q.idTopicoScript
        join tbgTopico T on T.idTopico = TS.idTopico
        join tbgScript S on S.idScript = TS.idScript
        join tbgPerguntas P on P.idPergunta = Q.idPergunta
        where TS.idScript = ?
        order by T.idTopico, Q.nnSequencia, Q.idTopicoScript, Q.idPergunta)",
                               idScript);
    QTreeWidgetItem* topico = nullptr;
    int idTopico = 0;
    for (const Record& questao : qryQuestionario) {
        // The rows come sorted by topic, so a change of key opens a new branch: topics 3, 3, 5
        // give two branches. The null test covers the first row, whatever its key.
        if (!topico || questao.integer("idTopico") != idTopico) {
            idTopico = questao.integer("idTopico");
            topico = new QTreeWidgetItem(trvTopicoQuestoes, {questao.text("nmTopico")});
            topico->setFont(0, fonte(9, true));
            topico->setForeground(0, QColor(Qt::darkBlue));
        }
        auto* item = new QTreeWidgetItem(topico, {questao.text("Sequencia").trimmed()});
        item->setFont(0, fonte(8, false));
        // A question placed twice gets two items with the same key, and both show and change the
        // same entry of `Questoes`.
        item->setData(0, PerguntaRole, questao.integer("idPergunta"));
    }
    trvTopicoQuestoes->expandAll();
}

// Fills only the map; an answer reaches the box when its question is selected. The run must also
// belong to this order, so the key of another order's run loads nothing.
void TfrmScript::MontaRespostas(int idRegistro)
{
    const Rows respostas = db.query(R"(
        select A.idPergunta, A.nmResposta
        from funRegistroPosServico R
        join tbgRespostaScript A on A.idRegistroPosServico = R.idRegistroPosServico
        where R.idRegistroPosServico = ? and R.idOS = ?
        order by A.idResposta)",
                                    idRegistro, idChave);
    // Rows come in order of `idResposta`, so when a question has several stored answers the last
    // one stays.
    for (const Record& resposta : respostas)
        Questoes[resposta.integer("idPergunta")] = resposta.text("nmResposta").trimmed();
}

void TfrmScript::FormShow()
{
    HabilitaEdicao(Inclusao);
    btnFinalizar->setFocus();
}

void TfrmScript::HabilitaEdicao(bool habilita)
{
    mmoResposta->setReadOnly(!habilita);
    btnFinalizar->setEnabled(habilita);
    // No question is selected yet, so the box starts disabled in either mode. Selecting one
    // enables it, and in a stored run it is then still read-only.
    mmoResposta->setEnabled(false);
}

void TfrmScript::trvTopicoQuestoesClick()
{
    const QTreeWidgetItem* item = trvTopicoQuestoes->currentItem();
    idPergunta = item ? item->data(0, PerguntaRole).toInt() : 0;
    // Holds until the function returns, by the early return as well. Without it, clearing or
    // filling the box would reach `mmoRespostaChange` as typing and touch the entry of the
    // question just selected.
    const QScopedValueRollback filling(mostrando, true);
    if (idPergunta == 0) {
        lblQuestao->clear();
        mmoResposta->clear();
        mmoResposta->setEnabled(false);
        return;
    }
    // A question placed twice matches two rows, but its text comes from the same `tbgPerguntas`
    // row, so the label ends up the same.
    for (const Record& questao : qryQuestionario)
        if (questao.integer("idPergunta") == idPergunta)
            lblQuestao->setText(questao.text("nmPergunta"));
    const auto resposta = Questoes.find(idPergunta);
    mmoResposta->setText(resposta == Questoes.end() ? QString() : resposta->second);
    mmoResposta->setEnabled(true);
}

/// An emptied box leaves the question without an answer.
void TfrmScript::mmoRespostaChange()
{
    if (mostrando || !Inclusao || idPergunta == 0)
        return;
    if (mmoResposta->text().isEmpty())
        Questoes.erase(idPergunta);
    else
        Questoes[idPergunta] = mmoResposta->text();
}

/// The run and all its answers, or nothing. A question placed twice in the script is answered at each place.
void TfrmScript::btnFinalizarClick()
{
    // Has to come before the write: if the earlier commit did reach the server, storing again
    // would create a second run with the same answers.
    if (gravacaoEmDuvidaConcluida()) {
        accept();
        return;
    }
    // Only this run's own commit leaves it in doubt: another window's doubt refuses the run before anything of it is
    // sent.
    gravacaoEmDuvida.write([this] { gravaRespostas(); });
    showInformation("Respotas Salvas com Sucesso!");
    accept();
}

/// A run whose commit was left in doubt is not stored again on a guess: the server is asked first, and a run that it
/// stored closes the questionnaire as finished.
bool TfrmScript::gravacaoEmDuvidaConcluida()
{
    const bool gravou = gravacaoEmDuvida.stored(db).has_value();
    if (gravou)
        showInformation(
            "A gravação anterior foi concluída antes de a conexão cair: as respostas já estavam gravadas, e "
            "não foram gravadas de novo.");
    return gravou;
}

void TfrmScript::gravaRespostas()
{
    inOwnWords(
        db,
        [this] {
            Transaction transaction(db);
            // The run goes first because each answer needs its key. It is stored even when no
            // question was answered.
            const int idRegistro =
                db.call("SPIfunRegistroPosServico", {{"@idUsuario", Geral.idUsuario}, {"@idOS", idChave}})
                    .integer("@idRegistroPosServico");
            // Goes by the script's rows, not by the map: question 7 placed at positions 2 and 5 is
            // sent twice with the same text, and an unanswered question is not sent.
            for (const Record& questao : qryQuestionario) {
                const auto resposta = Questoes.find(questao.integer("idPergunta"));
                if (resposta != Questoes.end())
                    db.call("SPItbgRespostaScript", {{"@idPergunta", resposta->first},
                                                     {"@nmResposta", resposta->second},
                                                     {"@idRegistroPosServico", idRegistro}});
            }
            transaction.commit();
        },
        "Erro ao Salvar as Respostas!", Refusal::information);
}
