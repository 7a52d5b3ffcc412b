/*
 * Edits the discount limit of a user group on a component, one pair at a time. RetornaDados fills
 * the two combos, ValidaCampos requires both keys and a valid limit, and a toolbar button opens
 * the window that sets many limits together.
 */
#include "catalogue/components/ufrmCadDescontoGrupo.h"

#include "catalogue/components/listas.h"
#include "catalogue/components/ufrmCadMultiploDesconto.h"

TfrmCadDescontoGrupo::TfrmCadDescontoGrupo() : TfrmCad_SP("Cadastro de Desconto por Grupo", "idGrupoDesconto")
{
    setTable("funDescontoGrupo");
    addSearch(contem("Nome do Grupo", "G.nmGrupo"));
    addSearch(contem("Nome do Componente", "C.nmComponente"));
    dbg->setColumns({{"nmGrupo", "Grupo", 200},
                     {"nmComponente", "Componente", 230},
                     {"prDesconto", "Desconto(%)", 50, Format::money}});
    setFields(Column{cbbGrupo, cbbComponente, edtDesconto});
    addToolButton("Multiplo", "view-list-details", [this] { tbtMultiploClick(); });
}

/// Even a search lists no more than 30 rows.
Sql TfrmCadDescontoGrupo::MontaQry(bool PreencherCampos) const
{
    // The left join keeps a limit in the list when vwComponente has no row for its component; the
    // name is then null. The group is an inner join, so a limit without one is left out.
    const Sql select(R"(select D.*, G.nmGrupo, C.nmComponente
                        from funDescontoGrupo D
                        join segGrupo G on G.idGrupo = D.idGrupo
                        left join vwComponente C on C.idComponente = D.idComponente
                        where true)");
    return lista(select, PreencherCampos, "D.idGrupoDesconto", "G.nmGrupo", 0).add("limit 30");
}

void TfrmCadDescontoGrupo::RetornaDados()
{
    cbbGrupo->fill(ListasDeComponentes::gruposDeUsuarios(), "-- ESCOLHA UM GRUPO --");
    cbbComponente->fill(ListasDeComponentes::oferecidos(), "--ESCOLHA UM COMPONENTE");
}

void TfrmCadDescontoGrupo::ValidaCampos()
{
    require(cbbGrupo->key() > 0, "Escolha um Grupo!", cbbGrupo, Refusal::information);
    require(cbbComponente->key() > 0, "Escolha um Componente!", cbbComponente, Refusal::information);
    // Shares its check with the window for many limits, so both accept the same values.
    exigeLimiteDeDescontoValido(edtDesconto);
}

void TfrmCadDescontoGrupo::tbtMultiploClick()
{
    // Refreshes only when the window was accepted and the list tab is in front, leaving a record
    // open on another tab undisturbed.
    if (TfrmCadMultiploDesconto().ShowModal() && PGC->currentWidget() == tbsLista)
        abreLista(false);
}
