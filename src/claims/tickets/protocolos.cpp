/*
 * Holds how a ticket number is written, the query for a ticket's history and the grid whose
 * columns match that query.
 */
#include "claims/tickets/protocolos.h"

QString numeroDoProtocolo(int nnProtocolo)
{
    // Pads to six digits without cutting: 123 gives "000123" and 1234567 stays whole.
    return QString::number(nnProtocolo).rightJustified(6, '0');
}

Sql historicoDoProtocolo(int idProtocolo)
{
    // The left join keeps lines that name no equipment; their idEquipamento becomes 0 and their
    // tag stays null.
    return Sql(R"(
        select H.idHistorico, H.dtHistorico, H.dsHistorico, H.idUsuario, P.nmPessoa as nmUsuario,
               coalesce(H.idEquipamento, 0) as idEquipamento, trim(E.nnTombamentoVORUX) as nnTombamentoVORUX
        from proHistorico H
        join segUsuario U on U.idPessoa = H.idUsuario
        join vwPessoa P on P.idPessoa = U.idPessoa
        left join proEquipamento E on E.idEquipamento = H.idEquipamento
        where H.idProtocolo = ?
        order by H.dtHistorico, H.idHistorico)",
               idProtocolo);
}

Grid* listaDeHistorico()
{
    return grid({{"dtHistorico", "Data", 110, Format::dateTime},
                 {"dsHistorico", "Descrição", 360},
                 {"nmUsuario", "Usuário", 180},
                 {"nnTombamentoVORUX", "Nº Equip", 80}})
        ->keyedBy("idHistorico");
}
