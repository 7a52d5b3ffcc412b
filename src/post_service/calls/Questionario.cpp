/*
 * Leads the operator through a call script in nine pages: eight steps made by addPasso and a last
 * page that the caller supplies. The side list holds the current position, and its row change
 * brings up the page, whether by click or from anda. CarregaQuestionario puts questions and
 * earlier answers into the widgets; SubstituiVariaveis must come after it, as it works on the
 * loaded texts. respostas and VerificaReclamacao read the widgets as they stand.
 */
#include "post_service/calls/Questionario.h"

#include "core/uDM.h"
#include "post_service/calls/regras.h"

namespace {

/// Large enough to be read out.
QPlainTextEdit* textoParaLer()
{
    auto* texto = named("texto", new QPlainTextEdit);
    QFont font = texto->font();
    font.setPointSize(13);
    texto->setFont(font);
    texto->setReadOnly(true);
    // The Tab key passes over the text and goes to the answers, while a click still lets the
    // operator select and copy.
    texto->setFocusPolicy(Qt::ClickFocus);
    return texto;
}

/// A question for each position: the one that this call answered, even if since removed, or else the active one.
Rows perguntasDoScript(int idScript, int idPosOS)
{
    // distinct on keeps the first row of each position, so the order by makes the choice: answered
    // before unanswered, active before disabled, then lowest idQuestionario. If position 3 has a
    // disabled question 10 and an active 25, a call that answered 10 shows 10, and a new call
    // shows 25. Without an answer flResposta starts as true; a mark of 7.5 is cut to 7. idPosOS is
    // bound first because the join stands before the where.
    return db.query(R"(
        select distinct on (Q.nnSequencia)
               Q.nnSequencia, Q.idPerguntaPosOS, P.nmPergunta,
               coalesce(R.flResposta, true) as flResposta, R.dsObservacao, trunc(R.vlNota)::integer as vlNota
        from tbgTopicoScript TS
        join tbgQuestionario Q on Q.idTopicoScript = TS.idTopicoScript
        join tbgPerguntas P on P.idPergunta = Q.idPergunta
        left join funRespostaPosOS R on R.idPerguntaPosOS = Q.idPerguntaPosOS and R.idPosOS = ?
        where TS.idScript = ? and Q.nnSequencia between 1 and 8 and (R.idPosOS is not null or not Q.flDesativado)
        order by Q.nnSequencia, R.idPosOS is null, Q.flDesativado, Q.idQuestionario)",
                    idPosOS, idScript);
}

void substitui(QPlainTextEdit* texto, const QString& variavel, const QString& valor)
{
    // Replaces every occurrence in any case, so "$operador$" in a script works as well as
    // "$Operador$".
    texto->setPlainText(texto->toPlainText().replace(variavel, valor, Qt::CaseInsensitive));
}

} // namespace

Questionario::Questionario(const Item& paginaFinal)
{
    // The order of these calls must match the Posicao values, since the same number indexes
    // passos, the list rows and the pages.
    addPasso(BoasVindas, "Apresentação", "Confere? ");
    addPasso(Dialogo, "Diálogo");
    addPasso(Q1, "Questionário 1", "Satisfeito? ");
    addPasso(Q2, "Questionário 2", "Satisfeito? ");
    addPasso(Q3, "Questionário 3", "Satisfeito? ");
    addPasso(Melhorar, "Questionário 4", "Melhorar?");
    addPasso(Nota, "Questionário 5");
    addPasso(Despedida, "Despedida");
    addPagina("Finalizar", paginaFinal);

    trvTopicoQuestoes->setFixedWidth(160);
    trvTopicoQuestoes->setStyleSheet("QListView { font-weight: bold }"
                                     "QListView::item { color: #000080; padding: 7px; border: none }"
                                     "QListView::item:selected { color: #008000; background: #E2F2E2 }");
    on(trvTopicoQuestoes, &QListWidget::currentRowChanged, [this] { ExibePagina(trvTopicoQuestoes->currentRow()); });
    Row{trvTopicoQuestoes, share(1, Column{share(1, paginas), Row{btnAnterior, stretch(), btnProximo}})}.fill(this, 0);
    btnAnterior->hide();
}

void Questionario::addPasso(Posicao posicao, const QString& titulo, const QString& pergunta)
{
    // Steps differ by which widgets they get: a question adds the yes/no choice, Nota adds the
    // marks panel, and either one adds the remarks. Diálogo and Despedida have neither, so their
    // pointers stay unset and the other methods test them before use.
    Passo& passo = passos[posicao];
    passo.texto = textoParaLer();
    std::vector<Item> itens{share(1, passo.texto)};
    if (!pergunta.isEmpty()) {
        passo.simOuNao = radio(pergunta, {}, {"Sim", "Não"})->storing({true, false});
        itens.emplace_back(sized(30, passo.simOuNao));
    }
    if (posicao == Nota)
        itens.emplace_back(pnlNotas);
    if (passo.simOuNao || posicao == Nota) {
        passo.observacao = memo("Observação");
        itens.push_back(share(1, passo.observacao));
    }
    addPagina(titulo, Column(itens));
}

void Questionario::addPagina(const QString& titulo, const Item& conteudo)
{
    // The list row and the page are added together, which keeps their indexes equal for
    // ExibePagina.
    trvTopicoQuestoes->addItem(titulo);
    paginas->addWidget(panel(Column{heading(titulo), conteudo}));
}

void Questionario::ExibePagina(int posicao)
{
    // The list reports row -1 when nothing is current.
    if (posicao >= 0)
        paginas->setCurrentIndex(posicao);
}

void Questionario::anda(int sentido)
{
    // The clamp holds the position between the first and last page: a step of 1 from Finalizar
    // stays there. Setting the row then shows the page through the list's signal.
    const int posicao = std::clamp<int>(trvTopicoQuestoes->currentRow() + sentido, BoasVindas, Finalizar);
    trvTopicoQuestoes->setCurrentRow(posicao);
    btnAnterior->setVisible(posicao > BoasVindas);
    btnProximo->setVisible(posicao < Finalizar);
}

void Questionario::CarregaQuestionario(int idScript, int idPosOS)
{
    for (const Record& pergunta : perguntasDoScript(idScript, idPosOS)) {
        // The script counts positions from 1 and passos from 0, so nnSequencia 1 fills the first
        // step and 8 the last. The query admits only 1 to 8.
        const int posicao = pergunta.integer("nnSequencia") - 1;
        Passo& passo = passos.at(posicao);
        passo.idPerguntaPosOS = pergunta.integer("idPerguntaPosOS");
        passo.texto->setPlainText(pergunta.text("nmPergunta"));
        if (passo.simOuNao)
            passo.simOuNao->setValue(pergunta["flResposta"]);
        if (passo.observacao)
            passo.observacao->setValue(pergunta["dsObservacao"]);
        // Without a stored mark the panel is left as it is.
        if (posicao == Nota && !pergunta.isNull("vlNota"))
            pnlNotas->MarcaNota(pergunta.integer("vlNota"));
    }
    trvTopicoQuestoes->setCurrentRow(BoasVindas);
}

void Questionario::SubstituiVariaveis(const Variaveis& variaveis)
{
    substitui(passos[BoasVindas].texto, "$Operador$", variaveis.Operador);
    substitui(passos[BoasVindas].texto, "$Solicitante$", variaveis.Solicitante);
    substitui(passos[Dialogo].texto, "$Solicitante$", variaveis.Solicitante);
    substitui(passos[Dialogo].texto, "$DataOS$", variaveis.DataOS);
    substitui(passos[Dialogo].texto, "$Falecido$", variaveis.Falecido);
}

void Questionario::BloqueiaEdicao()
{
    for (const Passo& passo : passos) {
        if (passo.simOuNao)
            passo.simOuNao->setEnabled(false);
        // Read-only rather than disabled, so that long remarks can still be scrolled and copied.
        // The list and the arrows keep working.
        if (passo.observacao)
            passo.observacao->setReadOnly(true);
    }
    pnlNotas->setEnabled(false);
}

std::vector<Questionario::Resposta> Questionario::respostas() const
{
    std::vector<Resposta> dadas;
    // The loop must go by reference, because the address tells which step is Nota; a copy would
    // never match, and the mark would be lost. Steps for which no question was loaded, or that
    // have no remarks field, give no answer.
    for (const Passo& passo : passos)
        if (passo.idPerguntaPosOS > 0 && passo.observacao)
            dadas.push_back({passo.idPerguntaPosOS, passo.sim(),
                             &passo == &passos[Nota] ? pnlNotas->vlNota() : std::nullopt, passo.observacao->text()});
    return dadas;
}

bool Questionario::VerificaReclamacao() const
{
    // The three satisfaction answers go as one group, apart from the answer on improvement;
    // haReclamacao decides what they amount to.
    return haReclamacao({passos[Q1].sim(), passos[Q2].sim(), passos[Q3].sim()}, passos[Melhorar].sim());
}
