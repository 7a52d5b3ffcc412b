#pragma once

#include "core/forms/ufrmSimples.h"

/// Picks a branch whose name becomes an end of a transfer.
class TfrmEscolhaFilialTraslado : public TfrmSimples {
public:
    TfrmEscolhaFilialTraslado();

    /// To start on; 0 or less starts on none.
    int idFilial = 0;
    /// The chosen branch's name, as the list shows it. A caller that needs its key looks it up.
    QString nmFilial;

private:
    void FormShow() override;
    void btnSalvarClick();

    KeyedCombo* cmbTraslado2 = named("cmbTraslado2", choice("Filial"));
};
