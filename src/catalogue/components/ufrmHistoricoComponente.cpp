/*
 * Records and shows the history of a component: a stored procedure adds each line under
 * `Geral.idUsuario`, and the dialog reads the component's lines, oldest first, while it is being
 * constructed.
 */
#include "catalogue/components/ufrmHistoricoComponente.h"

void GravaHistoricoComponente(int idComponente, const QString& texto)
{
    db.call("SPIfunComponenteHistorico",
            {{"@idComponente", idComponente}, {"@idUsuario", Geral.idUsuario}, {"@dsHistorico", texto}});
}

TfrmHistoricoComponente::TfrmHistoricoComponente(int idComponente, const QString& nmComponente)
    : TfrmSimples("Histórico Componente")
{
    Grid* lvHistorico = grid({{"dtRegistro", "Data", 120, Format::dateTime},
                              {"nmPessoa", "Usuário", 170},
                              {"dsHistorico", "Histórico", 620}});
    // One line tells of every field that a save has changed, and must be read whole.
    lvHistorico->setWordWrap(true);
    // Wrapped text needs rows that grow with it; at a fixed height the end of a long entry would
    // be cut off.
    lvHistorico->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The inner join shows only lines whose user is in `tbgPessoa`; `idRegistro` settles the order
    // of lines with the same date.
    lvHistorico->lines(16)->setRows(
        db.query(R"(select C.idRegistro, C.dtRegistro, trim(P.nmPessoa) as nmPessoa, trim(C.dsHistorico) as dsHistorico
                    from funComponenteHistorico C
                    join tbgPessoa P on P.idPessoa = C.idUsuario
                    where C.idComponente = ?
                    order by C.dtRegistro, C.idRegistro)",
                 idComponente));
    setContents(Column{heading(nmComponente.trimmed().toUpper()), lvHistorico, Row{stretch(), closeButton()}});
}
