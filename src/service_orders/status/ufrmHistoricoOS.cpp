/*
 * Shows an order's history in a grid, newest first, merging the order's own lines with the status
 * changes of its claim. The constructor lays out the grid, connects clicks on its header to
 * `ordenaPor` and then has `MontaHistorico` read the rows, which can be called again to refresh
 * them.
 */
#include "service_orders/status/ufrmHistoricoOS.h"

TfrmHistoricoOS::TfrmHistoricoOS(int idOS, int cdOs) : TfrmSimples("Histórico da OS"), idOS(idOS)
{
    lsvHistorico->setColumns({{"dtHistorico", "Data", 100, Format::dateTime},
                              {"dsHistorico", "Descrição", 430},
                              {"Usuario", "Usuário", 200},
                              {"nmFilial", "Filial Usuário", 120}});
    setContents(
        Column{heading(QString("Histórico da OS Nº %1").arg(cdOs)), lsvHistorico, Row{stretch(), closeButton()}});
    preferredSize = {1000, 0};
    connect(lsvHistorico->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { ordenaPor(column); });
    MontaHistorico();
}

void TfrmHistoricoOS::MontaHistorico()
{
    // The previous status comes by a left join, since a change may have none; `concat` skips the
    // null and the line stays. The inner join on `vwUsuario` drops a line whose user is not in
    // that view.
    lsvHistorico->setRows(db.query(R"(
        select H.idHistoricoOs, H.dtHistorico, btrim(H.dsHistorico) as dsHistorico,
               btrim(U.Usuario) as Usuario, btrim(U.nmFilial) as nmFilial
        from (select idHistoricoOs, dtHistorico, dsHistorico, idPessoa as idUsuario
              from funHistoricoOS
              where idOS = ?
              union all
              select HS.idHistorico, HS.dtHistorico,
                     concat('STATUS DE ', SA.nmStatus, ' PARA ', SN.nmStatus, ' | ', HS.dsHistorico), HS.idUsuario
              from funHistoricoAnaliseSinistro HS
              join funAnaliseSinistro A on A.idAnaliseSinistro = HS.idAnaliseSinistro
              join funSinistroStatus SN on SN.idStatus = HS.idStatusNovo
              left join funSinistroStatus SA on SA.idStatus = HS.idStatusAnterior
              where A.idOS = ?) H
        join vwUsuario U on U.idUsuario = H.idUsuario
        order by H.dtHistorico desc, H.idHistoricoOs desc)",
                                   idOS, idOS));
}

/// All columns share one direction, which only a second click on the same column turns, and which is remembered
/// from one opening to the next.
void TfrmHistoricoOS::ordenaPor(int column)
{
    static int lastColumn = 0;
    static bool ascending = true;
    // `exchange` stores the new column and returns the old one. With the initial values, a first
    // click on column 0 already turns to descending, while one on column 2 sorts ascending.
    if (std::exchange(lastColumn, column) == column)
        ascending = !ascending;
    lsvHistorico->sortByColumn(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}
