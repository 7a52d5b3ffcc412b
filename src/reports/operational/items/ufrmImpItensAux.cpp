/*
 * Reports the auxiliary items used in the orders of a period, with a count by item. The region
 * list narrows both branch lists, and the administrative branches narrow the branches further.
 * When the preview is asked for, condicoes turns the ticks and the period into one condition, and
 * MontaRelatorio puts it in a shared source that feeds both the list and the summary.
 */
#include "reports/operational/items/ufrmImpItensAux.h"

TfrmImpItensAux::TfrmImpItensAux() : TfrmRelatorio("Relatórios de Itens Auxiliares")
{
    periodo->messages("A data inicial é inválida!", "A data final é inválida!");
    clbRegionais->tickedWhenFilled();
    clbFiliaisAdm->tickedWhenFilled()->follows(clbRegionais, "idRegional");
    // The names are qualified because F and R in listaFiliaisDosLocais both have an idRegional,
    // and the bare name would be ambiguous there.
    clbFiliais->tickedWhenFilled()->follows(clbRegionais, "R.idRegional");
    clbFiliais->follows(clbFiliaisAdm, "F.idFilialAdministrativa");
    closesOnEscape = false;
    setFilters(Column{Group{"Data das OS:", periodo}, Row{share(1, clbRegionais), share(1, clbFiliaisAdm)},
                      Row{share(1, clbFiliais), share(1, clbTiposdeOS)}});
    preferredSize = {760, 520};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The regions of the branches of the stock places that the user works in.
FilterList TfrmImpItensAux::listaRegionaisDosLocais()
{
    // Without distinct, a region would appear once for each stock place of the user in it.
    return {Sql(R"(select distinct R.idRegional, R.nmRegional
                   from estUsuarioLocal UL
                   join estLocal L on L.idLocal = UL.idLocal
                   join tbgFilial F on F.idFilial = L.idFilial
                   join tbgRegional R on R.idRegional = F.idRegional
                   where UL.idUsuario = ?)",
                Geral.idUsuario)};
}

FilterList TfrmImpItensAux::listaFiliaisDosLocais()
{
    // No column of R is selected, but the join supplies the alias that the region filter names.
    return {Sql(R"(select distinct F.idFilial, F.nmFilial
                   from estUsuarioLocal UL
                   join estLocal L on L.idLocal = UL.idLocal
                   join tbgFilial F on F.idFilial = L.idFilial
                   join tbgRegional R on R.idRegional = F.idRegional
                   where UL.idUsuario = ?)",
                Geral.idUsuario)};
}

/// A list with nothing ticked does not filter, so an empty list of branches reports every branch.
Sql TfrmImpItensAux::condicoes() const
{
    // The aliases r, f and o are those of the source in MontaRelatorio and must change together
    // with it.
    return clbRegionais->where("r.idRegional")
        .add(clbFiliais->where("f.idFilial"))
        .add(clbFiliaisAdm->where("f.idFilialAdministrativa"))
        .add(clbTiposdeOS->where("o.idTipoOS"))
        .add(periodo->where("o.dtOS"));
}

Report TfrmImpItensAux::MontaRelatorio() const
{
    // Starts at "from", so that each query puts its own columns before it and its ordering or
    // grouping after. Branch and region are those where the order was registered.
    const Sql origem(R"(
        from funItemAuxiliarOS iao
        join funItemAuxiliar ia on ia.idItemAuxiliar = iao.idItemAuxiliar
        join funOS o on o.idOS = iao.idOS
        join tbgFilial f on f.idFilial = o.idFilialCadastro
        join tbgRegional r on r.idRegional = f.idRegional
        where true ?)",
                     condicoes());
    // An item on two lines, with quantities 5 and 3, is listed twice and has a qtdItem of 2 in the
    // summary. Grouping by the key as well as the name keeps two items of the same name apart.
    return CriaRelatorio("ItensAux.fr3")
        .data("qryItensAux", db.query(Sql(R"(
            select iao.idItemAuxiliarOS, iao.idOS, iao.idItemAuxiliar, iao.qtdItem, ia.nmItemAuxiliar,
                   o.cdOS, o.dtOS, f.nmFilial, f.idFilial, r.nmRegional, r.idRegional
            ? order by o.dtOS, o.cdOS, ia.nmItemAuxiliar)",
                                          origem)))
        // The number of lines of each item, not the sum of their quantities.
        .data("qryResumo", db.query(Sql(R"(
            select count(ia.idItemAuxiliar) as qtdItem, ia.nmItemAuxiliar
            ? group by ia.idItemAuxiliar, ia.nmItemAuxiliar
            order by ia.nmItemAuxiliar)",
                                        origem)))
        .set("Filial", "Filial: " + clbFiliais->displayText())
        .set("Regional", "Regional: " + clbRegionais->displayText())
        .set("TipoOS", "Local: " + clbTiposdeOS->displayText())
        .set("Periodo", periodo->caption());
}
