#pragma once

#include "core/forms/ufrmSimples.h"

/// The agreements of an order, to look at or to delete.
class TfrmAcordo : public TfrmSimples {
public:
    TfrmAcordo();

private:
    void FormShow() override { BtnOutraOSClick(); }
    void BtnOutraOSClick();
    void MontaAcordos();
    void LSVDblClick();
    void btnExcluirAcordoClick();

    /// 0 while none is chosen.
    int idOS = 0;
    QLabel* LblCdOS = heading();
    Grid* LSV = grid({{"dtAcordo", "Data", 85, Format::date},
                      {"nmExecutante", "Executante", 220},
                      {"nmCadastro", "Cadastro", 220},
                      {"dsStatus", "Status", 90}});
};
