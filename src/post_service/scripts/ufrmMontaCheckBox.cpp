/*
 * Shows a titled check list of the given rows and accepts only when at least one is ticked; the
 * caller then reads the ticked keys through Chaves.
 */
#include "post_service/scripts/ufrmMontaCheckBox.h"

TfrmMontaCheckBox::TfrmMontaCheckBox(const QString& titulo, const Rows& itens) : TfrmSimples("Listagem")
{
    clbLista->fill(itens);
    setContents(Column{heading(titulo), clbLista, okCancel([this] { btnConfirmaClick(); })});
    preferredSize = {440, 440};
}

void TfrmMontaCheckBox::btnConfirmaClick()
{
    require(!Chaves().isEmpty(), "Não Foi selecionado Nenhum Item!", clbLista);
    accept();
}
