/*
 * Builds the two datasets of the attendants' sales report, a list of lines and their sums, from
 * the same three parts. Each part is a Parte: expressions for the code, type and value, with a
 * from and where that already hold the filters. MontaRelatorio takes the parts that the radio
 * choice asks for, puts them through linhas for the list and through somas for the sums, and joins
 * them with union all. The parts use the aliases F, C and U alike, which linhas, somas and
 * condicoes depend on.
 */
#include "reports/financial/sales/ufrmImpAtendenteVenda.h"

#include "service_orders/chaves.h"

TfrmImpAtendenteVenda::TfrmImpAtendenteVenda()
    : TfrmRelatorio("Relatório de Atendente da Venda"),
      cbbComponente(comboFilter("Componente:", "-- TODOS OS COMPONENTES --",
                                {Sql("select idComponente, nmComponente from vwComponente "
                                     "where not flDesativado and not ComponenteDesativado")}))
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    for (ComboFilter* abaixo : {cbbFilialAdm, cbbFilial, cbbFilialVenda}) {
        abaixo->follows(cbbEmpresa, "idEmpresa");
        abaixo->follows(cbbCoordenador, "idCoordenador");
        abaixo->follows(cbbRegional, "idRegional");
    }
    for (ComboFilter* filiais : {cbbFilial, cbbFilialVenda})
        filiais->follows(cbbFilialAdm, "idFilialAdministrativa");
    cbbAtendente->follows(cbbEmpresa, "idEmpresa");
    cbbAtendente->follows(cbbCoordenador, "idCoordenador");
    cbbAtendente->follows(cbbRegional, "idRegional");
    cbbAtendente->follows(cbbFilialAdm, "idFilialAdministrativa");
    cbbAtendente->follows(cbbFilial, "idFilial");
    // The captions of rgTipo must keep the order of Filtro, as MontaRelatorio casts the index
    // back.
    rgTipo->setIndex(int(Filtro::todas));
    setFilters(Row{
        Column{cbbCoordenador, cbbEmpresa, cbbRegional, cbbFilialAdm, cbbFilial, cbbFilialVenda, cbbAtendente,
               cbbComponente, Row{periodo, stretch()}, stretch()},
        Column{share(1, clbTipoOS), rgTipo},
    });
    preferredSize = {760, 0};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpAtendenteVenda::FormShow()
{
    // The inherited method runs first, so that the focus set here comes after whatever it does.
    TfrmRelatorio::FormShow();
    cbbCoordenador->setFocus();
}

/// "Todas" counts the orders of each component and attendant, but "OS " their lines.
Report TfrmImpAtendenteVenda::MontaRelatorio() const
{
    const Parte os = linhasOS(), cerimoniais = linhasCerimoniais(), vendas = linhasVenda();
    // Each part is already grouped, so a component sold by one attendant both on orders and in
    // sales comes in more than one row. This second grouping merges them, counts of 2 and 3
    // becoming 5. The sum is cast back to integer, as PostgreSQL widens it.
    const auto somados = [](const Sql& partes) {
        return Sql("select X.nmComponente, X.nmUsuario, sum(X.Qtd)::integer as Qtd, sum(X.vlVenda) as vlVenda "
                   "from (?) X group by X.nmComponente, X.nmUsuario",
                   partes);
    };
    Sql analitico, resumo;
    switch (Filtro(rgTipo->index())) {
    case Filtro::todas:
        analitico = Sql("? union all ? union all ?", linhas(os), linhas(cerimoniais), linhas(vendas));
        // Only the first part counts distinct orders: one with two lines of the same component by
        // the same attendant adds 1 here and 2 under Filtro::os. The other parts count lines in
        // either case, and the summed values do not depend on it.
        resumo = somados(Sql("? union all ? union all ?", somas(os, "count(distinct O.cdOS)"),
                             somas(cerimoniais, "count(O.cdOS)"), somas(vendas, "count(O.cdVenda)")));
        break;
    case Filtro::os:
        analitico = Sql("? union all ?", linhas(os), linhas(cerimoniais));
        resumo = somados(Sql("? union all ?", somas(os, "count(O.cdOS)"), somas(cerimoniais, "count(O.cdOS)")));
        break;
    case Filtro::venda:
        analitico = linhas(vendas);
        resumo = somas(vendas, "count(O.cdVenda)");
        break;
    }
    return CriaRelatorio("VendasAtendente.fr3")
        .data("Analitico",
              db.query(Sql("select * from (?) L order by L.nmFilial, L.nmComponente, L.Codigo", analitico)))
        .data("Resumo", db.query(Sql("select * from (?) R order by R.nmComponente, R.vlVenda desc", resumo)))
        .set("Empresa", "Empresa: " + cbbEmpresa->currentText())
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("FilialADM", "Filial ADM: " + cbbFilialAdm->currentText())
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("Periodo", periodo->caption("Período De %1 ao dia %2"));
}

Sql TfrmImpAtendenteVenda::linhas(const Parte& parte)
{
    // The names and order of the six columns are fixed here, since union all matches columns by
    // position.
    return Sql("select F.nmFilial, C.nmComponente, U.nmUsuario, ? as Codigo, ? as nmTipoOS, ? as vlVenda ?",
               parte.codigo, parte.tipo, parte.valor, parte.origem);
}

Sql TfrmImpAtendenteVenda::somas(const Parte& parte, const char* quantidade)
{
    // The group by comes straight after parte.origem, so that must end inside its where, with no
    // grouping or order of its own.
    return Sql("select C.nmComponente, U.nmUsuario, ?::integer as Qtd, sum(?) as vlVenda ? "
               "group by C.nmComponente, U.nmUsuario",
               Sql(quantidade), parte.valor, parte.origem);
}

/// The lines of orders that earn a commission. Donations count nothing, and a package only what is beyond the order's
/// credit, which is taken off each of its package lines.
TfrmImpAtendenteVenda::Parte TfrmImpAtendenteVenda::linhasOS() const
{
    // The donation test comes first, so a donated package is worth 0 too. A package of 1 at 1000
    // with a discount of 100 counts 600 under a credit of 300, and 0 under one of 1200, as
    // greatest stops it going negative; a null credit counts as 0. A line of value 0 is still
    // listed and counted.
    return {Sql("'OS : ' || O.cdOS"), Sql("T.nmTipoOS"),
            Sql(R"(case when O.idTipoOS = ? then 0
                        when C.flPacote then greatest(CO.qtComponente * CO.vlComponente - CO.vlDesconto
                                                      - coalesce(O.vlCredito, 0), 0)
                        else CO.qtComponente * CO.vlComponente - CO.vlDesconto end)",
                TipoOS::Doacao),
            Sql(R"(from funOS O
                   join funComponenteOs CO on CO.idOS = O.idOS
                   join vwComponente C on C.idComponente = CO.idComponente
                   join tbgFilial F on F.idFilial = CO.idFilialVenda
                   join vwUsuario U on U.idUsuario = CO.idUsuarioVenda
                   join funTipoOS T on T.idTipoOS = O.idTipoOS
                   where CO.idUsuarioComissiona is not null and CO.vlComissao > 0)")
                .add(periodo->where("O.dtOS"))
                .add(condicoes("C.idComponente"))
                .add(clbTipoOS->where("O.idTipoOS"))};
}

/// The ceremonial sub-components under an order's lines, at their catalogue price, commissioned or not.
TfrmImpAtendenteVenda::Parte TfrmImpAtendenteVenda::linhasCerimoniais() const
{
    // The branch and attendant are those of the parent line, while C is the sub-component, so the
    // component filter works on the latter. Only the sub-component's own quantity is multiplied: 3
    // at 50 give 150 whatever the parent's quantity.
    return {Sql("'OS : ' || O.cdOS"), Sql("T.nmTipoOS"),
            Sql("case when O.idTipoOS = ? then 0 else SCO.qtSubComponenteOs * C.vlComponente end", TipoOS::Doacao),
            Sql(R"(from funOS O
                   join funComponenteOs CO on CO.idOS = O.idOS
                   join funSubComponenteOs SCO on SCO.idComponenteOS = CO.idComponenteOS
                   join vwComponente C on C.idComponente = SCO.idSubComponente
                   join tbgFilial F on F.idFilial = CO.idFilialVenda
                   join vwUsuario U on U.idUsuario = CO.idUsuarioVenda
                   join funTipoOS T on T.idTipoOS = O.idTipoOS
                   where C.flCerimonial)")
                .add(periodo->where("O.dtOS"))
                .add(condicoes("C.idComponente"))
                .add(clbTipoOS->where("O.idTipoOS"))};
}

/// The lines of component sales, sold by the sale's seller at its branch. Order types chosen leave out the sales that
/// were not made for an order of one of them.
TfrmImpAtendenteVenda::Parte TfrmImpAtendenteVenda::linhasVenda() const
{
    // O is the sale here, not an order. Left joins keep the sales made for no order, shown as
    // Particular, and where true gives the appended filters a condition to follow.
    return {Sql("'Venda : ' || O.cdVenda"), Sql("coalesce(T.nmTipoOS, 'Particular')"),
            Sql("CO.qtComponente * CO.vlComponente - CO.vlDesconto"),
            Sql(R"(from funVenda O
                   left join funOS OS on OS.idOS = O.idOS
                   left join funTipoOS T on T.idTipoOS = OS.idTipoOS
                   join funComponenteVenda CO on CO.idVenda = O.idVenda
                   join vwComponente C on C.idComponente = CO.idComponente
                   join tbgFilial F on F.idFilial = O.idFilialVende
                   join vwUsuario U on U.idUsuario = O.idUsuarioVende
                   where true)")
                .add(periodo->where("O.dtVenda"))
                .add(condicoes("CO.idComponente"))
                .add(clbTipoOS->where("OS.idTipoOS"))};
}

/// The organisation is that of the branch where the line was sold; "Filial da Venda:" is the attendant's own.
Sql TfrmImpAtendenteVenda::condicoes(const char* componente) const
{
    // Every condition but the component's names F or U, so a caller must join both under those
    // aliases.
    return cbbEmpresa->where("F.idEmpresa")
        .add(cbbCoordenador->where("F.idCoordenador"))
        .add(cbbRegional->where("F.idRegional"))
        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
        .add(cbbFilial->where("F.idFilial"))
        .add(cbbComponente->where(componente))
        .add(cbbAtendente->where("U.idUsuario"))
        .add(cbbFilialVenda->where("U.idFilial"));
}
