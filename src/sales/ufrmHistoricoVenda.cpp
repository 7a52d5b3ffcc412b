/*
 * Reads a sale's history once, when the window is built, and shows it in a grid under the sale's
 * number.
 */
#include "sales/ufrmHistoricoVenda.h"

TfrmHistoricoVenda::TfrmHistoricoVenda(int idVenda, int cdVenda) : TfrmSimples("Histórico")
{
    Grid* lsvHistorico = grid({{"dtHistorico", "Data", 100, Format::dateTime},
                               {"dsHistorico", "Descrição", 430},
                               {"Usuario", "Usuário", 220},
                               {"nmFilial", "Filial Usuário", 120}});
    lsvHistorico->lines(14)->setRows(db.query(R"(
        select H.idHistoricoVenda, H.dtHistorico, btrim(H.dsHistorico) as dsHistorico,
               btrim(U.nmLogin) || ' - ' || btrim(U.nmUsuario) as Usuario, U.nmFilial
        from funHistoricoVenda H
        join vwUsuario U on U.idUsuario = H.idUsuario
        where H.idVenda = ?
        order by H.dtHistorico desc, H.idHistoricoVenda desc)",
                                              idVenda));
    setContents(
        Column{heading(QString("Histórico da Venda Nº %1").arg(cdVenda)), lsvHistorico, Row{stretch(), closeButton()}});
    preferredSize = {1000, 0};
}
