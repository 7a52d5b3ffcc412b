/*
 * Passes two component choosers to show, one built for an order, one for a sale.
 */
#include "service_orders/components/ufrmEscolherComponente.h"
#include "support/Gallery.h"
TEST_F(Gallery, TfrmEscolherComponente)
{
    TfrmEscolherComponente chooser({.idOS = 1, .idServicos = {1}, .flTerceirizada = true});
    show(chooser);
    TfrmEscolherComponente sale({.idVenda = 1});
    show(sale, "venda");
}
