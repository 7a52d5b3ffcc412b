/*
 * Shows the slots of a script and lets the user add, edit or remove the question in each. Every
 * button runs through mostrandoDepois, which acts on the current row and then reads the grid
 * again. Adding and editing open the same editor, whose save callback writes inside
 * gravaTudoOuNada; removing uses that wrapper without an editor. A question may live in two
 * tables, its own and a copy for answers, and both must carry the same text.
 */
#include "post_service/scripts/MensagensDoScript.h"

#include "core/forms/versoes.h"

#include "post_service/chaves.h"
#include "post_service/scripts/ufrmEditaMensagemPosServico.h"

namespace {

constexpr int direitoIncluir = 113053363, direitoEditar = 113053364, direitoRemover = 113053365;
constexpr char jaTemPergunta[] = "Este Topíco já tem uma pergunta, clique em editar ou Remover";

/// The dialogue and the farewell are only read out. The others have a copy, against which answers are filed.
bool temResposta(const Record& topico)
{
    // This one test decides both the length the editor accepts and whether incluiPergunta makes a
    // copy, so the two stay in step.
    const int idTopico = topico.integer("idTopico");
    return idTopico != TopicoScript::Dialogo && idTopico != TopicoScript::Despedida;
}

/// Opens the editor on a slot, and tells whether it saved. The text must fit every column that holds it.
bool edita(const Record& topico, std::function<void(const QString&, bool)> grava)
{
    // A text with a copy is held to 250 characters and one without to 1000, so a 600-character
    // farewell is accepted and a question of that length is not.
    TfrmEditaMensagemPosServico editor(topico.text("nmTopico"), topico.integer("idQuestionario"),
                                       temResposta(topico) ? 250 : 1000);
    editor.aoSalvar = std::move(grava);
    return editor.ShowModal();
}

void gravaTudoOuNada(const QString& seFalhar, const Handler& gravacoes)
{
    // The commit comes last, so an exception from any write skips it and leaves none of them
    // stored. A DatabaseError reaches the user as the caller's message.
    try {
        Transaction transaction(db);
        gravacoes();
        transaction.commit();
    } catch (const DatabaseError&) {
        throw Refusal(seFalhar);
    }
}

void incluiPergunta(const Record& topico, const QString& mensagem, bool flNota)
{
    // Locking the slot makes two workstations that add to it take turns. The second then finds the
    // first one's question and is refused, where an unlocked check could let both through.
    const int idTopicoScript = topico.integer("idTopicoScript");
    db.run("select 1 from tbgTopicoScript where idTopicoScript = ? for update", idTopicoScript);
    require(!db.exists("select 1 from tbgQuestionario where idTopicoScript = ? and not flDesativado", idTopicoScript),
            jaTemPergunta, Refusal::information);

    const Record pergunta = db.call("SPItbgPerguntas", {{"@nmPergunta", mensagem}, {"@flAberta", true}});
    // The link below needs the keys of both the question and its copy, so they are created first.
    // A slot that is only read out passes the key of an empty Record instead.
    const Record copia = temResposta(topico)
                             ? db.call("SPIfunPerguntaPosOS", {{"@dsPergunta", mensagem}, {"@flDesativada", false}})
                             : Record();
    // The sequence is the row's place in the grid: the row with index 2 stores 3.
    db.call("SPItbgQuestionario_PosServico", {{"@idPergunta", pergunta["@idPergunta"]},
                                              {"@idTopicoScript", idTopicoScript},
                                              {"@nnSequencia", topico.index() + 1},
                                              {"@idPerguntaPosOS", copia["@idPerguntaPosOS"]},
                                              {"@flNota", flNota}});
}

/// The rows whose text an edit writes back.
std::vector<Sql> linhasDaPergunta(const Record& topico)
{
    // These must be the same rows that alteraPergunta writes, under the same test for a copy; a
    // row missing here would be overwritten without its version being checked.
    std::vector<Sql> linhas{linhaGravada("tbgPerguntas", "idPergunta", topico["idPergunta"])};
    if (!topico.isNull("idPerguntaPosOS"))
        linhas.push_back(linhaGravada("funPerguntaPosOS", "idPerguntaPosOS", topico["idPerguntaPosOS"]));
    return linhas;
}

void alteraPergunta(const Record& topico, const QString& mensagem, const VersoesLidas& lida)
{
    // Checked inside the transaction and before the first write, so a text changed since the
    // editor opened is not overwritten.
    lida.exige();
    db.call("SPUtbgPerguntas", {{"@idPergunta", topico["idPergunta"]}, {"@nmPergunta", mensagem}, {"@flAberta", true}});
    if (!topico.isNull("idPerguntaPosOS"))
        db.call("SPUfunPerguntaPosOS",
                {{"@idPerguntaPosOS", topico["idPerguntaPosOS"]}, {"@dsPergunta", mensagem}, {"@flDesativada", false}});
}

} // namespace

MensagensDoScript::MensagensDoScript(const int& idScript) : idScript(idScript)
{
    setContents(Column{
        Row{tagged(direitoIncluir,
                   button("Incluir", "list-add", mostrandoDepois(&MensagensDoScript::btnAddMensagemClick))),
            tagged(direitoEditar,
                   button("Editar", "document-edit", mostrandoDepois(&MensagensDoScript::btnEditarClick))),
            tagged(direitoRemover,
                   button("Remover", "list-remove", mostrandoDepois(&MensagensDoScript::btnDelMensagemClick)))},
        lsvMensagem->keyedBy("idTopicoScript"),
    });
}

Handler MensagensDoScript::mostrandoDepois(void (MensagensDoScript::*acao)())
{
    // The handler outlives this call, so it keeps its own copy of the member pointer.
    return [this, acao] { actAndRefreshUnlessRefused([&] { (this->*acao)(); }, [this] { refresh(); }); };
}

void MensagensDoScript::refresh()
{
    // The test for deactivated questions sits in the join, not in the where, so a slot whose
    // questions were all removed still appears, empty. Such a slot takes its number from its
    // position by key: the fourth slot shows 4.
    lsvMensagem->setRows(db.query(R"(
        select TS.idTopicoScript, TS.idTopico, trim(T.nmTopico) as nmTopico, trim(P.nmPergunta) as nmPergunta,
               coalesce(Q.nnSequencia, row_number() over (order by TS.idTopicoScript)) as nnSequencia,
               Q.idPergunta, Q.idPerguntaPosOS, Q.idQuestionario
        from tbgTopicoScript TS
        join tbgTopico T on T.idTopico = TS.idTopico
        left join tbgQuestionario Q on Q.idTopicoScript = TS.idTopicoScript and not Q.flDesativado
        left join tbgPerguntas P on P.idPergunta = Q.idPergunta
        where TS.idScript = ?
        order by nnSequencia, TS.idTopicoScript)",
                                  idScript));
}

void MensagensDoScript::btnAddMensagemClick()
{
    const Record topico = lsvMensagem->requireCurrent("Selecione o Tópico para incluir", Refusal::information);
    // Spares the user typing a text that would be refused. The grid may be out of date, so
    // incluiPergunta asks the database again.
    require(topico.isNull("idQuestionario"), jaTemPergunta, Refusal::information);
    // Capturing by reference works because the editor is modal: the callback runs while this
    // method's locals still exist.
    const auto grava = [&](const QString& mensagem, bool flNota) {
        gravaTudoOuNada("Erro ao Salvar a Mensagem", [&] { incluiPergunta(topico, mensagem, flNota); });
    };
    if (edita(topico, grava))
        showInformation("Mensagem Incluida com Sucesso");
}

void MensagensDoScript::btnEditarClick()
{
    const Record topico = lsvMensagem->current();
    require(bool(topico), "Selecione o Tópico que deseja Incluir / Editar.", lsvMensagem);
    require(!topico.isNull("idQuestionario"), "Este Topíco Não tem uma pergunta, clique em Incluir",
            Refusal::information);
    // Before the editor reads the text, which another workstation may correct while it is open.
    VersoesLidas lida;
    lida.le(linhasDaPergunta(topico));
    const auto grava = [&](const QString& mensagem, bool) {
        gravaTudoOuNada("Erro ao Alterar a Mensagem", [&] { alteraPergunta(topico, mensagem, lida); });
    };
    if (edita(topico, grava))
        showInformation("Mensagem Alterada com Sucesso");
}

/// The question is only deactivated, because old calls answered it.
void MensagensDoScript::btnDelMensagemClick()
{
    const Record topico = lsvMensagem->current();
    require(bool(topico), "Selecione a Mensagem que Deseja Excluir.", lsvMensagem);
    // Once the flag is set, refresh no longer joins the question, and the slot is free for a new
    // one.
    gravaTudoOuNada("Erro ao Remover a Mensagem", [&] {
        db.call("SPUtbgQuestionario_flDesativado",
                {{"@idQuestionario", topico["idQuestionario"]}, {"@flDesativado", true}});
    });
    showInformation("Mensagem Removida com Sucesso");
}
