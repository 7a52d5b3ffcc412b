/*
 * Works out which parts a component line can still take. subComponentesDe builds the query that
 * sets the catalogue's parts beside those already taken, and the two functions after it read its
 * rows: one groups what can be offered, the other picks what goes in by itself.
 */
#include "service_orders/components/subcomponentes.h"

Sql subComponentesDe(int idComponente, const Sql& gravados)
{
    // Wrapped in an outer select so that the caller can sort by the computed columns too. A part
    // of quantity 3 with 1 taken has QtDisponivel 2; one not taken yet has all 3.
    return Sql(R"(
        select * from (
            select SC.idSubComponente, rtrim(C.nmComponente) as nmSubComponente, SC.flObrigatorio, C.flDesativado,
                   SC.idGrupoComponente, G.nmGrupoComponente, G.flUnico, T.idGravado, T.QtGravada, T.idMovimento,
                   SC.qtSubComponente - coalesce(T.QtGravada, 0) as QtDisponivel
            from funSubComponente SC
            join vwComponente C on C.idComponente = SC.idSubComponente
            left join funGrupoComponente G on G.idGrupoComponente = SC.idGrupoComponente
            left join (?) T on T.idSubComponente = SC.idSubComponente
            where SC.idComponente = ?
        ) partes)",
               gravados, idComponente);
}

std::vector<OfertaDeSubComponente> ofertasDeSubComponentes(const Rows& partes)
{
    std::vector<OfertaDeSubComponente> ofertas;
    QSet<int> gruposAtendidos;
    for (const Record& parte : partes) {
        const int grupo = parte.integer("idGrupoComponente");
        const bool gravado = !parte.isNull("idGravado");
        if (gravado)
            gruposAtendidos.insert(grupo);
        // Being used up closes only parts of a unique group. Other parts stay on offer even when
        // nothing is left of their quantity.
        const bool esgotado =
            parte.flag("flUnico") && (parte.integer("QtDisponivel") <= 0 || gruposAtendidos.contains(grupo));
        if (parte.flag("flDesativado") || esgotado)
            continue;

        // A member joins its group if an earlier row opened it. A taken member that comes first is
        // left out, while a part without a group gets an entry of its own, taken or not.
        const auto aberto = std::ranges::find(ofertas, grupo, &OfertaDeSubComponente::idGrupoComponente);
        if (grupo > 0 && aberto != ofertas.end())
            aberto->membros.push_back(parte);
        else if (grupo == 0 || !gravado)
            ofertas.push_back({grupo, {parte}});
    }
    return ofertas;
}

std::vector<Record> subComponentesObrigatorios(const Rows& partes)
{
    std::vector<Record> obrigatorios;
    for (const Record& parte : partes) {
        // One part already taken is enough to return nothing, and those collected so far are
        // dropped as well.
        if (!parte.isNull("idGravado"))
            return {};
        if (parte.flag("flObrigatorio") && parte.isNull("idGrupoComponente") && parte.integer("QtDisponivel") > 0)
            obrigatorios.push_back(parte);
    }
    return obrigatorios;
}
