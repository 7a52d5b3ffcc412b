#pragma once

#include "core/forms/ufrmSimples.h"

/// The text of one step of a script.
class TfrmEditaMensagemPosServico : public TfrmSimples {
public:
    /// `idQuestionario` is 0 for a new question.
    TfrmEditaMensagemPosServico(const QString& nmTopico, int idQuestionario, int tamanhoMaximo);

    /// Stores what was typed. If it raises, the dialog stays open with the text in it.
    std::function<void(const QString& mensagem, bool flNota)> aoSalvar;

private:
    void FormShow() override;
    void CarregaMensagem();
    void MontaDicionario();
    void btnGravarClick();

    int idQuestionario;
    MemoEdit* mmoMensagem;
    CheckBox* chkNota = flag("Se Marcado essa Pergunta irá Gerar Nota", "flNota");
    Grid* lsvDicionario = grid({{"dsVariavel", "Campo", 110}, {"dsDescricao", "Informação", 380}})->lines(5);
};
