/*
 * Starts with no option selected, so that OK demands a deliberate choice.
 */
#include "service_orders/ufrmOpcaoAnalise.h"

TfrmOpcaoAnalise::TfrmOpcaoAnalise() : TfrmSimples("Opção de Análise Familiar")
{
    rgOpcoes->setIndex(-1);
    setContents(Column{lbl7, rgOpcoes, okCancel([this] { btnOkClick(); }, "Ok")});
}

void TfrmOpcaoAnalise::btnOkClick()
{
    // An index of -1 means that nothing is selected.
    require(rgOpcoes->index() >= 0, "Selecione uma das Opções!", Refusal::information);
    accept();
}
