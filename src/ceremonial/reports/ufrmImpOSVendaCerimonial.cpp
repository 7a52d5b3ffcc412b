/*
 * Lists the ceremonial components sold through orders and sales in one month, with totals for each
 * component and optional statistics against the branches' floors. The method linhas builds the
 * statement for the lines from the form's filters, and every query here embeds it, so a change
 * there reaches the list, the summary and both statistics. Its argument says which branch an order
 * belongs to. Valida demands a valid date first, since the month and the year are worked out from
 * it.
 */
#include "ceremonial/reports/ufrmImpOSVendaCerimonial.h"

#include "ceremonial/reports/listas.h"

// Deactivated branches are left out of this choice only; linhas has no such condition of its own.
TfrmImpOSVendaCerimonial::TfrmImpOSVendaCerimonial()
    : TfrmRelatorio("OS e Venda de Serviço Cerimonial"),
      clbRegional(checkFilter("REGIONAL", listaRegionaisDeServico(), "Marca / Desmarca Todos")),
      clbFilialAdm(checkFilter("FILIAL ADMINISTRATIVA", listaFiliaisAdmServidas(), "Marca / Desmarca Todos")),
      clbFilial(checkFilter("FILIAL", listaFiliaisServidas().only("not F.flDesativada"), "Marca / Desmarca Todos"))
{
    clbFilialAdm->follows(clbRegional, "G.idRegional");
    clbFilial->follows(clbRegional, "G.idRegional");
    clbFilial->follows(clbFilialAdm, "F.idFilialAdministrativa");
    // Each group starts with an option selected, so the report can be asked for without touching
    // them.
    for (RadioGroup* radio : {rgCerimonial, rgOrdenacao, rgAgrupamento})
        radio->setIndex(0);
    setFilters(Column{
        share(1, Row{clbRegional, clbFilialAdm, clbFilial}),
        Group{"DEMAIS FILTROS",
              Row{Column{medtDtIni, chkestatistica}, rgCerimonial, rgOrdenacao, rgAgrupamento, stretch()}},
    });
    preferredSize = {900, 480};
    addPreview({Export::pdf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpOSVendaCerimonial::FormShow()
{
    TfrmRelatorio::FormShow();
    // Each showing sets the date again from Geral.DataServidor, so an earlier choice does not
    // survive.
    medtDtIni->setDate(Geral.DataServidor().date());
    medtDtIni->setFocus();
}

void TfrmImpOSVendaCerimonial::Valida()
{
    TfrmRelatorio::Valida();
    // An invalid QDate has year 0 and yields no usable month end, so the queries could not be
    // built from it.
    require(medtDtIni->date().isValid(), "Data inicial inválida.", medtDtIni);
}

Report TfrmImpOSVendaCerimonial::MontaRelatorio() const
{
    // One ordering for each option of rgOrdenacao, in the same sequence. They name columns that
    // linhas returns, so a renamed alias there must be changed here too.
    const char* const ordem[] = {"dt, cd, nmComponente", "nmFilial, dt, cd, nmComponente", "nmComponente, dt, cd"};
    // This decides more than the grouping: the branch filters apply to the same branch, so the
    // choice can change which orders are listed.
    const char* filialDaOS = rgAgrupamento->index() == Prestadora ? "O.idFilialCadastro" : "O.idFilialDestino";
    // With no option selected the index is negative, and std::max falls back to the first
    // ordering.
    const Sql principal("select * from (?) L order by ?", linhas(filialDaOS),
                        Sql(ordem[std::max(rgOrdenacao->index(), 0)]));
    // The summary places orders by idFilialDestino whatever the grouping, so with Prestadora and a
    // branch filter it can cover other orders than the list.
    const Sql resumo(R"(
        select nmComponente, sum(qtComponente) as Qtd from (?) L group by nmComponente order by nmComponente)",
                     linhas("O.idFilialDestino"));
    const bool estatistica = chkestatistica->isChecked();
    Report report = CriaRelatorio("OSVendaCerimonial.fr3");
    // Both statistics are queried only when asked for; otherwise their datasets stay empty and the
    // object is hidden below.
    report.data("Principal", consulta(principal, "Exequor_OSeVendaCerimonial_MontaQry.SQL"))
        .data("Resumo", consulta(resumo, "Exequor_OSeVendaCerimonial_MontaResumo.SQL"))
        .data("EstatisticaFilial",
              estatistica ? consulta(MontaEstatistica(), "Exequor_OSeVendaCerimonial_MontaResumoEstatistica.SQL")
                          : Rows())
        .data("EstatisticaFilialADM", estatistica
                                          ? consulta(MontaEstatisticaFilialAdm(),
                                                     "Exequor_OSeVendaCerimonial_MontaResumoEstatisticaFilialADM.SQL")
                                          : Rows())
        .set("Periodo", "Competência: " + medtDtIni->text())
        .set("FilialAdm", "Filial ADM: " + clbFilialAdm->textOr("TODAS AS FILIAIS ADM"))
        .set("Filial", "Filial: " + clbFilial->textOr("TODAS AS FILIAIS"))
        .set("SubReport", estatistica ? "0" : "1");
    report.object("Estatistica").setVisible(estatistica);
    return report;
}

/// An order line is worth its price times its quantity less its discount, and so is a sale line; a part of an
/// order's package its catalogue price. The ceremonial that comes with the plan (service 1393) is a sale only on a
/// sale. The regional checked is the branch's own, and the branch must be one that a service regional serves.
Sql TfrmImpOSVendaCerimonial::linhas(const char* filialDaOS) const
{
    const QDate inicio = medtDtIni->date();
    // These conditions use the computed text flCerimonial, not the component's own flag of that
    // name, so they go into the outermost `where`, where the alias is known. Any other choice adds
    // no condition.
    const Sql cadastrado = rgCerimonial->index() == Sim   ? Sql("and flCerimonial = 'SIM'")
                           : rgCerimonial->index() == Nao ? Sql("and flCerimonial = 'NÃO'")
                                                          : Sql();
    // The three selects are order lines, sale lines and parts of order packages, and their columns
    // must match by position. A line of 2 at 500 with a discount of 100 is worth 900. An order has
    // no idVenda and a sale no idOS; comparing with that null never matches, so the `exists` test
    // looks only at the line's own document. filialDaOS enters as SQL text in both order selects,
    // so it must be a column of O. The window from 1 March ends on 31 March.
    return Sql(R"(
        select * from (
            select L.*, F.nmFilial, F.idFilialAdministrativa,
                   case when exists (select from cerCerimonial CC
                                     where CC.idComponente = L.idComponente
                                       and (CC.idOS = L.idOS or CC.idVenda = L.idVenda)) then 'SIM' else 'NÃO' end
                       as flCerimonial
            from (select 'OS: ' || O.cdOS as cd, O.dtOS as dt, O.idOS, null::integer as idVenda, C.idComponente,
                         C.nmComponente, CO.vlComponente * CO.qtComponente - CO.vlDesconto as vlComponente,
                         CO.qtComponente, ? as idFilial
                  from funOS O
                  join funComponenteOs CO on CO.idOS = O.idOS
                  join vwComponente C on C.idComponente = CO.idComponente and C.flCerimonial and C.idServico <> 1393
                  union all
                  select 'Venda: ' || V.cdVenda, V.dtVenda, null, V.idVenda, C.idComponente, C.nmComponente,
                         CV.vlComponente * CV.qtComponente - CV.vlDesconto, CV.qtComponente, V.idFilialVende
                  from funVenda V
                  join funComponenteVenda CV on CV.idVenda = V.idVenda
                  join vwComponente C on C.idComponente = CV.idComponente and C.flCerimonial
                  union all
                  select 'OS: ' || O.cdOS, O.dtOS, O.idOS, null, C.idComponente, C.nmComponente,
                         C.vlComponente * S.qtSubComponenteOs, S.qtSubComponenteOs, ?
                  from funOS O
                  join vwfunSubComponenteOs S on S.idOS = O.idOS
                  join vwComponente C on C.idComponente = S.idSubComponente and C.flCerimonial
                                     and C.idServico <> 1393) L
            join tbgFilial F on F.idFilial = L.idFilial
            where F.idFilial in (select idFilial from cerGerenteServicoFilial) ? ? ? ?) M
        where true ?)",
               Sql(filialDaOS), Sql(filialDaOS),
               Sql("and ?", withinDays("L.dt", inicio, inicio.addMonths(1).addDays(-1))),
               clbRegional->where("F.idRegional"), clbFilialAdm->where("F.idFilialAdministrativa"),
               clbFilial->where("F.idFilial"), cadastrado);
}

/// Each branch's sales of the month and of each quarter of the month's year, against its floor. A branch without
/// a floor, or with a floor of 0, has no percentages. Percentages are kept to 2 places and amounts to the cent,
/// rounded half away from zero.
Sql TfrmImpOSVendaCerimonial::MontaEstatistica() const
{
    const int ano = medtDtIni->date().year();
    // With a floor of 1000, a month of 850 gives a MediaMes of 85.00, and a quarter of 2700 is set
    // against 3000 and gives 90.00. nullif turns a floor of 0 into null, which avoids a division
    // by zero. A branch without lines in the month is missing altogether, even if it sold in other
    // months. The yearly function receives only the two dates, so the choice in rgCerimonial
    // affects TotalVendido and MediaMes but not the quarters.
    return Sql(R"(
        select FI.idFilial, FI.nmFilial, ?::integer as Ano, FI.vlPisoCerimonial, X.TotalVendido,
               round(X.TotalVendido / nullif(FI.vlPisoCerimonial, 0) * 100, 2) as MediaMes,
               round(T.vlTotal / 12, 2) as MediaMensalAnual,
               round(T.PrimeiroTrimestre / (nullif(FI.vlPisoCerimonial, 0) * 3) * 100, 2) as Trimestre1,
               round(T.SegundoTrimestre / (nullif(FI.vlPisoCerimonial, 0) * 3) * 100, 2) as Trimestre2,
               round(T.TerceiroTrimestre / (nullif(FI.vlPisoCerimonial, 0) * 3) * 100, 2) as Trimestre3,
               round(T.QuartoTrimestre / (nullif(FI.vlPisoCerimonial, 0) * 3) * 100, 2) as Trimestre4,
               round(T.vlTotal / (nullif(FI.vlPisoCerimonial, 0) * 12) * 100, 2) as Anual
        from (select idFilial, sum(vlComponente) as TotalVendido from (?) L group by idFilial) X
        join tbgFilial FI on FI.idFilial = X.idFilial
        join fnTabelaVendidoCerimonialPeriodoFilial(?::timestamp, ?::timestamp) T on T.idFilial = X.idFilial
        order by FI.idFilial)",
               ano, linhas("O.idFilialDestino"), QDate(ano, 1, 1), QDate(ano + 1, 1, 1));
}

/// The same, for the branches of each administrative branch taken together.
Sql TfrmImpOSVendaCerimonial::MontaEstatisticaFilialAdm() const
{
    const int ano = medtDtIni->date().year();
    // The percentages divide sums and do not average the branches: 900 sold on a floor of 1000 and
    // 300 on a floor of 3000 give 1200 / 4000 = 30.00, not 50. A branch without lines in the month
    // adds neither sales nor floor, and one with a null floor adds its sales only. The percentages
    // are null when the floors add up to 0 or are all null.
    return Sql(R"(
        select A.idFilialAdministrativa, A.nmFilialAdministrativa, ?::integer as Ano,
               sum(FI.vlPisoCerimonial) as vlPisoCerimonial, sum(X.TotalVendido) as TotalVendido,
               round(sum(X.TotalVendido) / nullif(sum(FI.vlPisoCerimonial), 0) * 100, 2) as MediaMes,
               round(sum(T.vlTotal) / 12, 2) as MediaMensalAnual,
               round(sum(T.PrimeiroTrimestre) / (nullif(sum(FI.vlPisoCerimonial), 0) * 3) * 100, 2) as Trimestre1,
               round(sum(T.SegundoTrimestre) / (nullif(sum(FI.vlPisoCerimonial), 0) * 3) * 100, 2) as Trimestre2,
               round(sum(T.TerceiroTrimestre) / (nullif(sum(FI.vlPisoCerimonial), 0) * 3) * 100, 2) as Trimestre3,
               round(sum(T.QuartoTrimestre) / (nullif(sum(FI.vlPisoCerimonial), 0) * 3) * 100, 2) as Trimestre4,
               round(sum(T.vlTotal) / (nullif(sum(FI.vlPisoCerimonial), 0) * 12) * 100, 2) as Anual
        from (select idFilial, sum(vlComponente) as TotalVendido from (?) L group by idFilial) X
        join tbgFilial FI on FI.idFilial = X.idFilial
        join tbgFilialAdministrativa A on A.idFilialAdministrativa = FI.idFilialAdministrativa
        join fnTabelaVendidoCerimonialPeriodoFilial(?::timestamp, ?::timestamp) T on T.idFilial = X.idFilial
        group by A.idFilialAdministrativa, A.nmFilialAdministrativa
        order by A.idFilialAdministrativa)",
               ano, linhas("O.idFilialDestino"), QDate(ano, 1, 1), QDate(ano + 1, 1, 1));
}
