/*
 * Turns the chosen filters into one row per order or sale, and feeds those rows to the pages of a
 * printed report. The preview calls MontaRelatorio, which gets the rows as SQL from MontaQuery and
 * nests that text as a subquery in the list and in each grouped summary, so they all rest on the
 * same conditions. MontaQuery takes orders, sales or both, and the two parts must therefore give
 * the same columns in the same order. The filters are read when the SQL is built, not when the
 * form opens.
 */
#include "reports/financial/ticket/ufrmImpTicketMedio.h"

#include "reports/financial/ticket/TicketMedio.h"

TfrmImpTicketMedio::TfrmImpTicketMedio() : TfrmRelatorio("Relatório de Ticket Médio")
{
    setFilters(Column{
        share(1, Row{clbEmpresa, clbRegional, clbFilialAdmP, clbFilialAdmR}),
        share(1, Row{clbTipoOS, clbCausaMorte, clbAtendente}),
        Row{rgFiltroOS, RgTipo, rgTipo1, periodo, stretch()},
    });
    preferredSize = {1060, 560};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpTicketMedio::FormShow()
{
    TfrmRelatorio::FormShow();
    // Comes after the base handler, so that no focus set there replaces this one.
    clbEmpresa->list->setFocus();
}

/// The template's pages, in this order: the list, the two rankings and the summaries.
Report TfrmImpTicketMedio::MontaRelatorio() const
{
    const Sql principal = Geral.SalvaTextoSQL(MontaQuery(), "TicketMedio.SQL");
    Report relatorio = CriaRelatorio("TicketMedio.fr3");
    // The enumerators follow the order of the captions in RgTipo: index 0 is everything, 1 the
    // detailed report and 2 the summary. Reordering one without the other would print the wrong
    // pages.
    const auto modelo = Modelo(RgTipo->index());
    if (modelo != Modelo::resumo) {
        relatorio.data("frxDBDataset1",
                       db.query(Sql("select * from (?) X order by X.FilialAdmAtendimento, X.cdOS", principal)));
        relatorio.data("RankingFilial",
                       consulta(resumo(principal, "FilialAdmAtendente"), "TicketMedioRakingFilial.SQL"));
        relatorio.data("RankingAtendente", consulta(resumo(principal, "nmPessoa"), "TicketMedioRakingAtendente.SQL"));
    }
    // With Modelo::tudo both this test and the one above hold, so all the data sets are supplied.
    if (modelo != Modelo::analitico) {
        relatorio.data("ResumoRegional", db.query(resumo(principal, "nmRegional")));
        relatorio.data("ResumoDiario", db.query(resumo(principal, "dtOS")));
    }
    // Visibility repeats the two conditions above: pages 1 to 3 use the list and rankings, page 4
    // the summaries. A page whose data was not supplied is hidden, so the conditions have to
    // change together.
    for (int pagina = 1; pagina <= 3; ++pagina)
        relatorio.section(pagina).setVisible(modelo != Modelo::resumo);
    relatorio.section(4).setVisible(modelo != Modelo::analitico);
    return relatorio.set("FilialP", "Filial ADM Atendente: " + clbFilialAdmP->textOr("TODAS AS FILIAIS ADM ATENDENTE"))
        .set("FilialR", "Filial ADM Atendimento: " + clbFilialAdmR->textOr("TODAS AS FILIAIS ADM ATENDIMENTO"))
        .set("Empresa", "Empresa: " + clbEmpresa->textOr("TODAS AS EMPRESAS"))
        .set("Regional", "Regional: " + clbRegional->textOr("TODAS AS REGIONAIS"))
        .set("Periodo", periodo->caption());
}

// Sales alone are used without the union, so parteVenda needs its own column aliases; in the union
// the names come from parteOS. "union all" keeps rows that happen to be equal, which a plain union
// would merge and so lower the totals.
Sql TfrmImpTicketMedio::MontaQuery() const
{
    switch (Tipos(rgTipo1->index())) {
    case Tipos::os: return parteOS();
    case Tipos::venda: return parteVenda();
    default: return Sql("? union all ?", parteOS(), parteVenda());
    }
}

/// The average ticket of a group, to the cent, and the share of its orders and sales that launched anything, to two
/// places. Those with nothing launched count in both divisors.
Sql TfrmImpTicketMedio::resumo(const Sql& principal, const char* grupo)
{
    // Three rows with 300, 0 and 100 launched give Total 400, Qtd 3, Ticket 133.33, QTdOSVenda 2
    // and Performace 66.67. The factor 100.0 keeps the division from being done in integers. The
    // group goes in through Sql::name because a column cannot be passed as a bound value.
    return Sql(R"(
        select X.?, sum(X.vlLancado) as Total, count(X.cdOS)::integer as Qtd,
               round(sum(X.vlLancado) / count(X.cdOS), 2) as Ticket, sum(X.OSVenda)::integer as QTdOSVenda,
               round(100.0 * sum(X.OSVenda) / count(X.cdOS), 2) as Performace
        from (?) X
        group by X.?
        order by X.?)",
               Sql::name(grupo), principal, Sql::name(grupo), Sql::name(grupo));
}

/// A member order falls in the period by its own date, any other by the date of death. The attendant is the user who
/// registered it; the attendants chosen are those who earn a commission on one of its lines.
Sql TfrmImpTicketMedio::parteOS() const
{
    // The lateral subquery aggregates without a group by, so it gives exactly one row even for an
    // order without invoices: QtdLancado is 0 and the null sums become 0 through coalesce. That
    // keeps such orders in the report and stops several invoices from repeating an order. The
    // "where true" lets every optional filter start with "and", and "exists" keeps an order single
    // when several of its lines match the attendants.
    return Sql(R"(
        select O.cdOS, T.nmTipoOS, coalesce(C.cdContrato::text, '') as cdContrato, U.nmUsuario as nmPessoa,
               FAC.nmFilialAdministrativa as FilialAdmAtendente, FAD.nmFilialAdministrativa as FilialAdmAtendimento,
               FC.nmFilial, coalesce(FA.vlPago, 0) as vlPago, coalesce(FA.vlLancado, 0) as vlLancado,
               FA.QtdLancado, coalesce(to_char(FA.UltPago, 'DD/MM/YYYY'), '') as UltPago,
               fnFormaPagamentoOS(O.idOS) as nmFormaPagamento, (coalesce(FA.vlLancado, 0) > 0)::integer as OSVenda,
               (case when O.flOSDeMembro then O.dtOS else PF.dtFalecimento end)::date as dtOS, R.nmRegional
        ?
        cross join lateral (
            select count(*)::integer as QtdLancado, sum(F.vlPago) as vlPago, sum(F.vlFatura) as vlLancado,
                   max(F.dtPago) as UltPago
            from vwFaturaComAcordoOS F
            where F.idOS = O.idOS and not F.flExcluida) FA
        where true)",
               ordensPorAtendente())
        .add(periodo->where("case when O.flOSDeMembro then O.dtOS else PF.dtFalecimento end"))
        .add(rgFiltroOS->where("O.flOSDeMembro"))
        .add(condicoesComuns())
        .add(clbTipoOS->where("O.idTipoOS"))
        .add(clbCausaMorte->where("O.idCausaMorte"))
        .addIf(!clbAtendente->keys().isEmpty(), R"(and exists (select from funComponenteOs COO
                                                               where COO.idOS = O.idOS
                                                                 and COO.idUsuarioComissiona = any(?)))",
               clbAtendente->keys());
}

/// A sale is placed by its own date and goes to its seller. The filters on orders test the order that it was made
/// for, so that a sale without one is left out by them.
Sql TfrmImpTicketMedio::parteVenda() const
{
    // Here O is the sale and OS its order, so filters on the order use the prefix OS. The aliases
    // FAC and FAD keep their meaning from parteOS, because condicoesComuns is added to both. The
    // left joins keep a sale without an order, which then shows 'Venda' as its type and an empty
    // contract.
    return Sql(R"(
        select O.cdVenda as cdOS, coalesce(T.nmTipoOS, 'Venda') as nmTipoOS,
               coalesce(C.cdContrato::text, '') as cdContrato, U.nmUsuario as nmPessoa,
               FAC.nmFilialAdministrativa as FilialAdmAtendente, FAD.nmFilialAdministrativa as FilialAdmAtendimento,
               FC.nmFilial, coalesce(FA.vlPago, 0) as vlPago, coalesce(FA.vlLancado, 0) as vlLancado,
               FA.QtdLancado, coalesce(to_char(FA.UltPago, 'DD/MM/YYYY'), '') as UltPago,
               fnFormaPagamentoVenda(O.idVenda) as nmFormaPagamento,
               (coalesce(FA.vlLancado, 0) > 0)::integer as OSVenda, O.dtVenda::date as dtOS, R.nmRegional
        from funVenda O
        left join funOS OS on OS.idOS = O.idOS
        left join cntContrato C on C.idContrato = OS.idContrato
        left join funTipoOS T on T.idTipoOS = OS.idTipoOS
        join vwUsuario U on U.idPessoa = O.idUsuarioVende
        join tbgFilial FC on FC.idFilial = U.idFilial
        join tbgFilialAdministrativa FAC on FAC.idFilialAdministrativa = FC.idFilialAdministrativa
        join tbgFilial FD on FD.idFilial = O.idFilialVende
        join tbgFilialAdministrativa FAD on FAD.idFilialAdministrativa = FD.idFilialAdministrativa
        join tbgRegional R on R.idRegional = FD.idRegional
        cross join lateral (
            select count(*)::integer as QtdLancado, sum(F.vlPago) as vlPago, sum(F.vlFatura) as vlLancado,
                   max(F.dtPago) as UltPago
            from funFaturaVenda FV
            join cntFatura F on F.idFatura = FV.idFatura
            where FV.idVenda = O.idVenda and not F.flExcluida) FA
        where true)")
        .add(periodo->where("O.dtVenda"))
        .add(rgFiltroOS->where("OS.flOSDeMembro"))
        .add(condicoesComuns())
        .add(clbTipoOS->where("OS.idTipoOS"))
        .add(clbCausaMorte->where("OS.idCausaMorte"))
        .addIf(!clbAtendente->keys().isEmpty(), R"(and exists (select from funComponenteVenda COO
                                                               where COO.idVenda = O.idVenda
                                                                 and COO.idUsuarioComissiona = any(?)))",
               clbAtendente->keys());
}

Sql TfrmImpTicketMedio::condicoesComuns() const
{
    // The order of the last two arguments matters: clbFilialAdmP tests the attendant's branch,
    // clbFilialAdmR the one that served.
    return condicoesDeAtendimento(clbEmpresa, clbRegional, clbFilialAdmP, clbFilialAdmR);
}
