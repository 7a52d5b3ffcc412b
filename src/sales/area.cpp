#include "sales/area.h"

#include "sales/printing/ufrmImpFichaDeVenda.h"
#include "sales/ufrmCadVenda.h"

Area salesArea()
{
    return {{
        entry<TfrmCadVenda>("Vendas", "Vendas de Componentes", 0).onToolBar("wallet-open", "Vendas"),
        entry<TfrmImpFichaDeVenda>("Vendas", "Ficha de Venda", 113052116),
    }};
}
