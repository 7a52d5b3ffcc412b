/*
 * Fills the dialog's combo with the statuses by name; OK accepts without checking here that one
 * was chosen.
 */
#include "service_orders/status/ufrmEscolherStatusOS.h"

TfrmEscolherStatusOS::TfrmEscolherStatusOS() : TfrmSimples("Status da OS")
{
    cmbStatusOs->fill(db.query("select idStatusOS, nmStatusOS from funStatusOS order by nmStatusOS"));
    setContents(Column{cmbStatusOs, okCancel([this] { accept(); })});
    preferredSize = {320, 0};
    cmbStatusOs->setFocus();
}
