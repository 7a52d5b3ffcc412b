#pragma once

#include "core/forms/ufrmSimples.h"
#include "platform/db/saveInDoubt.h"

#include <map>

/// The questionnaire of the order's own follow-up: a tree of topics and their questions, and an answer to each.
class TfrmScript : public TfrmSimples {
public:
    /// A new run for the order; the answers are stored together when the attendance ends.
    TfrmScript(int idChave, int idScript);
    /// A stored run, only to be read.
    TfrmScript(int idChave, int idScript, int idRegistro);

private:
    void MontaQuestionario(int idScript);
    void MontaRespostas(int idRegistro);
    void HabilitaEdicao(bool habilita);
    void trvTopicoQuestoesClick();
    void mmoRespostaChange();
    void btnFinalizarClick();
    bool gravacaoEmDuvidaConcluida();
    void gravaRespostas();
    void FormShow() override;

    const int idChave;
    const bool Inclusao;
    Rows qryQuestionario;
    /// The answers by question; a question without one has no entry.
    std::map<int, QString> Questoes;
    /// The question whose answer is in the box; 0 for none.
    int idPergunta = 0;
    /// The box is being filled for another question, which is no typing.
    bool mostrando = false;
    /// The run whose commit was left in doubt, which is not stored again on a guess.
    SaveInDoubt<> gravacaoEmDuvida;

    QTreeWidget* trvTopicoQuestoes = named("trvTopicoQuestoes", new QTreeWidget);
    QLabel* lblQuestao = named("lblQuestao", note("Texto da Questão"));
    MemoEdit* mmoResposta = named("mmoResposta", memo("Resposta", {}, 0, 8));
    QWidget* pnlQuestao = nullptr;
    QPushButton* btnFinalizar = nullptr;
};
