/*
 * Reports the urns used on orders, as a detailed list and as a summary by order type, component
 * and urn. MontaRelatorio builds one block of joins and conditions and places it inside both
 * queries, so the two datasets cover the same lines. The branch list follows both the regional and
 * the administrative branch lists.
 */
#include "reports/operational/items/ufrmImpUrnasOS.h"

TfrmImpUrnasOS::TfrmImpUrnasOS() : TfrmRelatorio("Relatório de Urnas Usadas nas OS's")
{
    periodo->messages("A Data Inicial digitada é inválida!", "A Data Final digitada é inválida!");
    clbFilialAdm->follows(lstRegional, "idRegional");
    lstFilial->follows(lstRegional, "idRegional");
    lstFilial->follows(clbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{Row{share(1, lstRegional), share(1, clbFilialAdm), share(1, lstFilial)}, periodo});
    preferredSize = {820, 380};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpUrnasOS::FormShow()
{
    TfrmRelatorio::FormShow();
    lstRegional->setFocus();
}

/// The urn group is read from the catalogue's link of the line's own component to that sub-component.
Report TfrmImpUrnasOS::MontaRelatorio() const
{
    // The catalogue link is tested with exists instead of a join, so that several matching links
    // cannot repeat an order line and inflate the sums. The four filters fill the placeholders in
    // the order given. The aliases are part of the contract with the two queries below, which
    // select from them.
    const Sql origem(R"(
        from funOS O
        join funComponenteOs CO on CO.idOS = O.idOS
        join funSubComponenteOs SO on SO.idComponenteOS = CO.idComponenteOS
        join vwComponente CCO on CCO.idComponente = CO.idComponente
        join vwComponente CSO on CSO.idComponente = SO.idSubComponente
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join funTipoOS TOS on TOS.idTipoOS = O.idTipoOS
        where exists (select from funSubComponente SC
                      where SC.idComponente = CO.idComponente and SC.idSubComponente = SO.idSubComponente
                        and SC.idGrupoComponente = 1) ? ? ? ?)",
                     periodo->where("O.dtOS"), lstRegional->where("F.idRegional"), lstFilial->where("F.idFilial"),
                     clbFilialAdm->where("F.idFilialAdministrativa"));
    // The block already ends in its where clause, so only an order by or a group by may follow it.
    // In the summary, one line with 2 urns and another with 1, at a purchase value of 500, give a
    // Qtd of 3 and a total of 1500. The purchase value is read from the component view, not from
    // the order line.
    return CriaRelatorio("UrnasOS.fr3")
        .data("Relatorio", db.query(Sql(R"(
            select F.nmFilial, O.cdOS, TOS.nmTipoOS, CCO.nmComponente as Componente, CSO.nmComponente as Urna,
                   CSO.vlCompra as vlCompraUrna, O.dtOS, SO.qtSubComponenteOs as Qtd
            ? order by F.nmFilial, O.cdOS, SO.idSubComponenteOs)",
                                        origem)))
        // Each line's purchase value counts once for each urn on it.
        .data("Resumo", db.query(Sql(R"(
            select TOS.nmTipoOS, CCO.nmComponente as Componente, CSO.nmComponente as Urna,
                   sum(SO.qtSubComponenteOs) as Qtd, sum(SO.qtSubComponenteOs * CSO.vlCompra) as vlCompraTotal
            ? group by TOS.nmTipoOS, CCO.nmComponente, CSO.nmComponente
            order by TOS.nmTipoOS, CCO.nmComponente, CSO.nmComponente)",
                                     origem)))
        .set("Periodo", periodo->caption("Período: %1 a %2"));
}
