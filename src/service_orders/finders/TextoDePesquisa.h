#pragma once

#include "platform/widgets/edits.h"

/// What a finder searches for: free text, or the digits of a document typed in its mask.
class TextoDePesquisa : public TextEdit {
public:
    enum Mascara { Nenhuma, CPF, CNPJ };

    TextoDePesquisa() : TextEdit("Informação a ser pesquisada:", {}, 0) {}

    QString pesquisado() const { return inputMask().isEmpty() ? text() : digitsOf(text()); }

    /// What has been typed stays, as far as the mask takes it.
    void setMascara(Mascara mascara)
    {
        const QString typed = pesquisado();
        setInputMask(mascara == CPF ? "999.999.999-99;_" : mascara == CNPJ ? "99.999.999/9999-99;_" : "");
        setText(mascara == Nenhuma ? typed : digitsOf(typed));
        setCursorPosition(0);
    }
};
