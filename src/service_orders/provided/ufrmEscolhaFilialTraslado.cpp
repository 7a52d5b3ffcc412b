/*
 * Lists the active branches by name, starting on idFilial when it is above 0, and hands back the
 * chosen one's name in nmFilial once a branch is picked.
 */
#include "service_orders/provided/ufrmEscolhaFilialTraslado.h"

TfrmEscolhaFilialTraslado::TfrmEscolhaFilialTraslado() : TfrmSimples("Escolha de Filial")
{
    setContents(Column{cmbTraslado2, okCancel([this] { btnSalvarClick(); }, "Gravar")});
    preferredSize = {360, 0};
}

void TfrmEscolhaFilialTraslado::FormShow()
{
    cmbTraslado2->fill(
        db.query("select idFilial, btrim(nmFilial) as nmFilial from tbgFilial where not flDesativada order by 2, 1"),
        "-- NENHUMA --");
    if (idFilial > 0)
        cmbTraslado2->selectKey(idFilial);
}

void TfrmEscolhaFilialTraslado::btnSalvarClick()
{
    require(cmbTraslado2->key() > 0, "Informe a filial!", cmbTraslado2);
    nmFilial = cmbTraslado2->currentText();
    accept();
}
