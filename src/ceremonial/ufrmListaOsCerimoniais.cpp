/*
 * Warns of ceremonials about to happen: VerificaAlertaCerimonial queries the user's branch and
 * hands the rows to a modal list.
 */
#include "ceremonial/ufrmListaOsCerimoniais.h"

TfrmListaOsCerimoniais::TfrmListaOsCerimoniais(const Rows& lista) : TfrmSimples("OS's / Cerimoniais")
{
    setContents(Column{
        boldLabel("LISTA DE CERIMONIAIS PRÓXIMOS DE ACONTECER", Geral.CorSistema),
        share(1, lsvLista),
        Row{stretch(), closeButton()},
    });
    lsvLista->setRows(lista);
    lsvLista->selectFirst();
}

Rows cerimoniaisProximos(int idFilial)
{
    return db.query("select * from fnCerimoniaisProximos(?)", idFilial);
}

void VerificaAlertaCerimonial()
{
    // With no rows the window is not even built, so the user is not interrupted.
    if (const Rows lista = cerimoniaisProximos(Geral.idFilialUsuario); !lista.isEmpty())
        TfrmListaOsCerimoniais(lista).ShowModal();
}
