/*
 * Builds the sales area from four entries, each tying a form to its texts and a number; only the
 * first is also put on the tool bar.
 */
#include "sales/area.h"

#include "sales/invoices/ufrmNFSeInformacao.h"
#include "sales/printing/ufrmImpFichaDeVenda.h"
#include "sales/requests/ufrmExclusaoVenda.h"
#include "sales/ufrmCadVenda.h"

Area salesArea()
{
    return {{
        entry<TfrmCadVenda>("Vendas", "Vendas de Componentes", 0).onToolBar("wallet-open", "Vendas"),
        entry<TfrmImpFichaDeVenda>("Vendas", "Ficha de Venda", 113052116),
        entry<TfrmExclusaoVenda>("Vendas", "Solicitações de Exclusão de Venda", 113052093),
        entry<TfrmNFSeInformacao>("Vendas", "Informação NFS-e", 113053351),
    }};
}
