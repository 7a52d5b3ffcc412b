/*
 * Prints how a month's debt was worked in the following month, from three queries over the same
 * base. MontaRelatorio asks MontaQry for one query per section; MontaQry wraps the rows of
 * dividas, groups them by band and sets the section's goal beside them. The filters enter inside
 * dividas, before any grouping, so the sums cover just the chosen debt. Valida guards the period,
 * because its first day alone decides which month's debt is read.
 */
#include "agreements/goals/ufrmImpAcompanhamentoMeta.h"

#include "agreements/commissions/listas.h"

TfrmImpAcompanhamentoMeta::TfrmImpAcompanhamentoMeta() : TfrmRelatorio("Impressão de Acompanhmento de Metas")
{
    periodo->messages("A Data Inicial Informada é inválida.", "A Data Final Informada é inválida.",
                      Refusal::information);
    // The choices narrow downwards: the regional limits both lists of branches, and the
    // administrative branch limits the last one further.
    cbbFilialAdm->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{periodo, Row{cbbRegional, cbbFilialAdm, cbbFilial}});
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

void TfrmImpAcompanhamentoMeta::Valida()
{
    TfrmRelatorio::Valida();
    // The debt is taken from the month before the period's first day, while agreements are taken
    // from the whole period, so both ends must belong to one competence.
    exigeMesmaCompetencia(periodo->first(), periodo->last(), periodo->start);
}

Report TfrmImpAcompanhamentoMeta::MontaRelatorio() const
{
    return CriaRelatorio("AcompanhamentoMetaInadimplencia.fr3")
        .data("Analitico", consulta(MontaQry(Secao::analitico), "AcompanhamentoMetaAnalitico.sql"))
        .data("Estrategico", consulta(MontaQry(Secao::estrategico), "AcompanhamentoMetaEstrategico.sql"))
        .data("EstrategicoGeral", consulta(MontaQry(Secao::geral), "AcompanhamentoMetaGeral.sql"))
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("Periodo", periodo->caption("Período De: %1 Até %2"));
}

/// Each debt row of the month before counts once. The active agreements made on its order in the period add what they
/// agreed and what of it is paid; an order with debt in two bands shows its agreements in both.
Sql TfrmImpAcompanhamentoMeta::dividas(const Sql& juncoes, const Sql& filtros) const
{
    // The lateral sum gives one row even when no agreement matches, and coalesce turns its nulls
    // into 0, so a debt without agreements stays in the report. The period is tested inside it for
    // the same reason: in the outer where it would drop such debts. A null idStatusAcordo counts
    // as 1. Two instalments of 100, one of them paid, add 200 agreed and 100 paid. The
    // placeholders are filled in order: period, joins, month, filters.
    return Sql(R"(
        select CA.*, coalesce(AC.vlTotalAcordo, 0) as vlTotalAcordo, coalesce(AC.vlTotalAcordoPago, 0) as vlTotalAcordoPago
        from funComissaoAdimplencia CA
        join funCompetenciaComissaoInadimplencia C on C.idCompetencia = CA.idCompetencia
        left join lateral (
            select sum(FA.vlFaturaAcordo) as vlTotalAcordo,
                   sum(F.vlPago) filter (where F.vlPago > 0 and not F.flExcluida) as vlTotalAcordoPago
            from funAcordoOS AO
            join funFaturaAcordoOS FA on FA.idAcordo = AO.idAcordo
            join cntFatura F on F.idFatura = FA.idFatura
            where AO.idOS = CA.idOS and coalesce(AO.idStatusAcordo, 1) = 1 ?) AC on true
        ?
        where C.dtCompetencia = ? ?)",
               periodo->where("AO.dtAcordo"), juncoes, competenciaAnterior(periodo->first()), filtros);
}

Sql TfrmImpAcompanhamentoMeta::MontaQry(Secao secao) const
{
    // Shared by the three sections. The band's number goes out as nnFaixa beside its label, 3
    // becoming '3 ANOS'. The orderings below name X.QtdAnoVencido with its prefix, so they sort by
    // number; sorted by the label, '60 DIAS' would come last.
    const Sql somas(R"(
        X.QtdAnoVencido as nnFaixa,
        case X.QtdAnoVencido when 1 then '1 ANO' when 0 then '60 DIAS' else X.QtdAnoVencido || ' ANOS' end
            as QtdAnoVencido,
        sum(X.vlDivida) as TotalAcordoDivida, sum(X.vlTotalAcordo) as TotalAcordoLancado,
        sum(X.vlTotalAcordoPago) as TotalAcordoPago)");
    // Every band row of a section carries the section's whole goal.
    const auto metas = [](const char* tabela, const char* condicao) {
        // The subquery refers to columns of X, so idCompetencia and the id named in the condition
        // must stay in the section's group by. Adding vlMeta over the bands would count the goal
        // once per band. The table and the condition are passed as Sql because they are parts of
        // the statement, not values.
        return Sql("(select sum(R.vlnn0Anos + R.vlnn1Anos + R.vlnn2Anos + R.vlnn3Anos + R.vlnn4Anos + R.vlnn5Anos) "
                   "from ? R where R.idCompetencia = X.idCompetencia ?) as vlMeta",
                   Sql(tabela), Sql(condicao));
    };
    switch (secao) {
    case Secao::analitico:
        // The branch is joined twice: inside dividas because the filters name F, and outside
        // because dividas gives back just the columns of CA and the two sums, without the names.
        return Sql(R"(select X.nmFilialAdministrativa, X.nmFilial, ?, ?
                      from (?) X
                      group by X.nmFilialAdministrativa, X.nmFilial, X.QtdAnoVencido, X.idFilial, X.idCompetencia
                      order by X.nmFilialAdministrativa, X.nmFilial, X.QtdAnoVencido)",
                   somas, metas("funComissaoInadimplenciaFilial", "and R.idFilial = X.idFilial"),
                   Sql(R"(select D.*, F.nmFilial, FI.nmFilialAdministrativa from (?) D
                          join tbgFilial F on F.idFilial = D.idFilial
                          join tbgFilialAdministrativa FI on FI.idFilialAdministrativa = F.idFilialAdministrativa)",
                       dividas(Sql("join tbgFilial F on F.idFilial = CA.idFilial"),
                               Sql("? ? ?", cbbRegional->where("F.idRegional"),
                                   cbbFilialAdm->where("F.idFilialAdministrativa"), cbbFilial->where("F.idFilial")))));
    case Secao::estrategico:
        // The regional is the one recorded on the debt row, CA.idRegional; the branch is joined
        // inside for the administrative filter alone.
        return Sql(R"(select X.nmRegional, ?, ?
                      from (?) X
                      group by X.nmRegional, X.QtdAnoVencido, X.idRegional, X.idCompetencia
                      order by X.nmRegional, X.QtdAnoVencido)",
                   somas, metas("funComissaoInadimplenciaRegional", "and R.idRegional = X.idRegional"),
                   Sql("select D.*, R.nmRegional from (?) D join tbgRegional R on R.idRegional = D.idRegional",
                       dividas(Sql("join tbgFilial F on F.idFilial = CA.idFilial"),
                               Sql("? ? ?", cbbRegional->where("CA.idRegional"),
                                   cbbFilialAdm->where("F.idFilialAdministrativa"), cbbFilial->where("CA.idFilial")))));
    case Secao::geral:
        // With no condition on the row, the goal is the sum over the competence's regionals. The
        // one filter is on CA itself, so no join is needed.
        return Sql(R"(select ?, ?
                      from (?) X
                      group by X.QtdAnoVencido, X.idCompetencia
                      order by X.QtdAnoVencido)",
                   somas, metas("funComissaoInadimplenciaRegional", ""),
                   dividas(Sql(""), cbbRegional->where("CA.idRegional")));
    }
    // Each of the three sections returns above; this ends the function for a value outside them.
    return {};
}
