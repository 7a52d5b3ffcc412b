/*
 * Checks the text, passes it to the handler if one is set, and closes as accepted only after that
 * returns.
 */
#include "core/documents/ufrmMensagensNOVO_Incluir.h"

TfrmMensagensNOVO_Incluir::TfrmMensagensNOVO_Incluir() : TfrmSimples("Incluir mensagem")
{
    preferredSize = {480, 0};
    setContents(Column{mmoMensagem, okCancel([this] { btnOKClick(); })});
}

void TfrmMensagensNOVO_Incluir::btnOKClick()
{
    require(!mmoMensagem->isBlank(), "Digite a mensagem.", mmoMensagem);
    if (onConfirm)
        onConfirm(mmoMensagem->text());
    accept();
}
