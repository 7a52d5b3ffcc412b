/*
 * Asks for a written reason in a dialog that OK closes only when the text is long enough; the
 * opener then reads it through `mensagem()`.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for a reason of at least 20 characters.
class TfrmMensagemJustificativa : public TfrmSimples {
public:
    /// A `maxLength` of 0 is no limit.
    explicit TfrmMensagemJustificativa(const QString& caption = "Motivo",
                                       const QString& titulo = "JUSTIFIQUE A DESAUTORIZAÇÃO", int maxLength = 0)
        : TfrmSimples(caption), mmoMsg(named("mmoMsg", memo({}, {}, maxLength, 8)))
    {
        setContents(Column{heading(titulo), mmoMsg, okCancel([this] { btnConfirmarClick(); }, "&Confirmar")});
        preferredSize = {520, 0};
        mmoMsg->setFocus();
    }

    // Trimmed here, so that the length is checked on the same text that the opener gets: 19
    // letters and a space count as 19 and are refused.
    QString mensagem() const { return mmoMsg->text().trimmed(); }

private:
    void btnConfirmarClick()
    {
        require(mensagem().size() >= 20, "Informe a Mensagem!", mmoMsg, Refusal::information);
        accept();
    }

    MemoEdit* const mmoMsg;
};
