#pragma once

// What a line of an order or of a sale is made of, and what is still on offer for it.

#include "platform/db/Rows.h"
#include "platform/db/Sql.h"

/// A row per catalogue part of the component, for the caller to add its "order by". `gravados` selects the parts that
/// the line has taken: idGravado (the row's key), idSubComponente, QtGravada and idMovimento. To these the rows add
/// nmSubComponente, idGrupoComponente, nmGrupoComponente, flUnico, flObrigatorio, flDesativado and QtDisponivel.
Sql subComponentesDe(int idComponente, const Sql& gravados);

/// A part that stands alone, or a group with the members that can be chosen from it.
struct OfertaDeSubComponente {
    /// 0 for a part that stands alone.
    int idGrupoComponente;
    std::vector<Record> membros;
};

/// In the order of the rows, which matters: a unique group offers nothing after its taken member, and a taken member
/// opens no group.
std::vector<OfertaDeSubComponente> ofertasDeSubComponentes(const Rows& partes);

/// The parts that a line takes by itself while it has none.
std::vector<Record> subComponentesObrigatorios(const Rows& partes);
