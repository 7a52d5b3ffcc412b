#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for a text that is not blank: a contract's note, the reason for a rejection.
class TfrmMensagensNOVO_Incluir : public TfrmSimples {
public:
    TfrmMensagensNOVO_Incluir();

    /// Gets the text as typed. If it raises, the dialog stays open with the text in it.
    std::function<void(const QString&)> onConfirm;
    MemoEdit* const mmoMensagem = memo("Mensagem", {}, 0, 8);

private:
    void btnOKClick();
};
