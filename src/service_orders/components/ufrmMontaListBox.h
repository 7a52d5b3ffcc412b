#pragma once

#include "core/forms/ufrmSimples.h"

/// Picks one row of a long list by typing a part of its text.
class TfrmMontaListBox : public TfrmSimples {
public:
    TfrmMontaListBox(const QString& titulo, Rows qryDados, QString CampoChave, QString CampoString);

    int chave() const { return lsbLista->current().integer(CampoChave); }

private:
    void edtLocalizaChange();
    void btnCOnfirmaClick();

    const Rows qryDados;
    const QString CampoChave, CampoString;

    TextEdit* edtLocaliza = named("edtLocaliza", text("Digite o texto para filtrar o item desejado")->upperCase());
    Grid* lsbLista = named("lsbLista", grid()->lines(14));
};
