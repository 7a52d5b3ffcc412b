/*
 * Reads the statuses when the dialog is shown, not when it is built, and leaves storing the choice
 * to the caller.
 */
#include "claims/exemptions/ufrmEscolherStatusDispensa.h"

#include "claims/exemptions/dispensa.h"

TfrmEscolherStatusDispensa::TfrmEscolherStatusDispensa() : TfrmSimples("Status da Dispensa")
{
    setContents(Column{cmbStatusDispensa, okCancel([this] { accept(); })});
    preferredSize = {320, 0};
}

void TfrmEscolherStatusDispensa::FormShow()
{
    cmbStatusDispensa->fill(StatusDeDispensa());
    cmbStatusDispensa->setFocus();
}
