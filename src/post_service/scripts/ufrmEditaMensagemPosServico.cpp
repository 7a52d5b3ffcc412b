/*
 * Edits the text of one script question and its grade flag, beside a list of data fields whose
 * names can be copied. Opening loads the stored question and the dictionary. Saving checks that
 * the text is not blank and hands both values to the aoSalvar callback, so nothing is written to
 * the database here.
 */
#include "post_service/scripts/ufrmEditaMensagemPosServico.h"

TfrmEditaMensagemPosServico::TfrmEditaMensagemPosServico(const QString& nmTopico, int idQuestionario, int tamanhoMaximo)
    : TfrmSimples("Edita Texto"),
      idQuestionario(idQuestionario),
      mmoMensagem(memo("Mensagem", "nmPergunta", tamanhoMaximo, 7))
{
    // The name goes to the clipboard and not into the memo, so the user pastes it wherever the
    // text needs it.
    on(lsvDicionario, &Grid::clicked,
       [this] { QApplication::clipboard()->setText(lsvDicionario->current().text("dsVariavel")); });
    setContents(Column{heading(nmTopico), mmoMensagem, chkNota, boldLabel("DICIONÁRIO DE DADOS"),
                       hinted("Clique em um campo para copiá-lo", lsvDicionario),
                       okCancel([this] { btnGravarClick(); }, "Salvar")});
    preferredSize = {620, 0};
}

void TfrmEditaMensagemPosServico::FormShow()
{
    CarregaMensagem();
    MontaDicionario();
    mmoMensagem->setFocus();
}

void TfrmEditaMensagemPosServico::CarregaMensagem()
{
    loadFields(this, db.first(R"(
        select P.nmPergunta, Q.flNota
        from tbgQuestionario Q
        join tbgPerguntas P on P.idPergunta = Q.idPergunta
        where Q.idQuestionario = ?)",
                              idQuestionario));
    // Answers already given depend on whether the question takes a grade.
    chkNota->setEnabled(idQuestionario == 0);
}

void TfrmEditaMensagemPosServico::MontaDicionario()
{
    lsvDicionario->setRows(db.query("select dsVariavel, dsDescricao from funDicionarioDados order by idRegistro"));
}

void TfrmEditaMensagemPosServico::btnGravarClick()
{
    require(!mmoMensagem->isBlank(), "Informe a Mensagem a Ser Utilizada.", mmoMensagem);
    // The caller must have assigned aoSalvar by now, since calling an empty std::function throws.
    aoSalvar(mmoMensagem->text(), chkNota->isChecked());
    accept();
}
