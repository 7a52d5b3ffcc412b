/*
 * Queries behind the choices that the component forms offer, each returning the key as `chave` and
 * the text to show as `nome`. Conditions given by the callers are placed inside fixed filters, and
 * `oferecidos` is `ativos` with one more filter.
 */
#include "catalogue/components/listas.h"

#include "core/uGeral.h"

namespace {

constexpr char rastroDeItensEServicos[] = "Componente_MontaComponente.sql";

} // namespace

// `and` binds tighter than `or`, so the named service comes back even when it is inactive, and an
// edited record keeps its current choice.
Rows ListasDeComponentes::servicos(int idServicoIncluso)
{
    // `concat_ws` skips nulls: a service without a price shows its name alone, with no dangling
    // dash.
    const Sql query(R"(select idServico as chave, concat_ws(' - ', dsServico, vlServico) as nome
                       from cntServico
                       where flExequor and flAtivo or idServico = ?
                       order by dsServico nulls first, vlServico nulls first, idServico)",
                    idServicoIncluso);
    return db.query(Geral.SalvaTextoSQL(query, rastroDeItensEServicos));
}

Rows ListasDeComponentes::itens(int idItemIncluso)
{
    // The groups are tested with `in` and not joined, so an item allowed by two of the user's
    // groups is still listed once.
    const Sql query(R"(select I.idItem as chave, I.nmItem as nome
                       from estItem I
                       where I.idItem = ?
                          or not I.flDesativado
                             and I.idTipoItem in (select T.idTipoItem
                                                  from estGrupoTipoItem T
                                                  join segUsuarioGrupo UG on UG.idGrupo = T.idGrupo
                                                  where UG.idPessoa = ?)
                       order by I.nmItem, I.idItem)",
                    idItemIncluso, Geral.idUsuario);
    return db.query(Geral.SalvaTextoSQL(query, rastroDeItensEServicos));
}

Rows ListasDeComponentes::ativos(const Sql& condicao, const QString& arquivoDeRastro)
{
    // The parentheses around the condition matter: without them an `or` in it would let disabled
    // components through.
    const Sql query(R"(select C.idComponente as chave, C.nmComponente as nome, C.vlComponente
                       from vwComponente C
                       where not C.flDesativado and not C.ComponenteDesativado and (?)
                       order by C.nmComponente nulls first, C.vlComponente, C.idComponente)",
                    condicao);
    return db.query(arquivoDeRastro.isEmpty() ? query : Geral.SalvaTextoSQL(query, arquivoDeRastro));
}

Rows ListasDeComponentes::oferecidos(const Sql& condicao)
{
    return ativos(Sql("(C.idServico is not null or C.flItemOS) and (?)", condicao));
}

Rows ListasDeComponentes::gruposDeUsuarios(const Sql& condicao)
{
    return db.query("select G.idGrupo as chave, G.nmGrupo as nome from segGrupo G where ? order by 2, 1", condicao);
}
