/*
 * Counts orders for each day of a period and, for a chart, for each month. The SQL is built in
 * layers: ordens selects by branch, cause and kind of order, ordensAbertas narrows that to the
 * orders opened in the period, and MontaQry and MontaGrafico wrap the results in subqueries. The
 * text of ordens has to end inside its where clause, since its callers append further conditions
 * to it.
 */
#include "reports/operational/deceased/ufrmImpFalecidosServicoDiario.h"

namespace {

Sql siglaDoMes(const char* mes)
{
    // PostgreSQL arrays start at 1, so month 1 gives Jan and month 12 gives Dez. The argument is
    // pasted in as SQL, here a column name, and not passed as a value.
    return Sql("('{Jan,Fev,Mar,Abr,Mai,Jun,Jul,Ago,Set,Out,Nov,Dez}'::text[])[?]", Sql(mes));
}

} // namespace

TfrmImpServicoDiario::TfrmImpServicoDiario() : TfrmRelatorio("Serviços por Dia")
{
    periodo->messages("A data inicial é inválida!", "A data final é inválida!");
    clbPrestadora->follows(cbbCmbCoordenador, "idCoordenador");
    clbPrestadora->follows(cbbCmbEmpresa, "idEmpresa");
    clbPrestadora->follows(cbbCmbRegional, "idRegional");
    setFilters(Column{
        Row{periodo, CmbCausaDeMorte},
        Row{cbbCmbCoordenador, cbbCmbEmpresa, cbbCmbRegional},
        share(1, Row{clbPrestadora, clbRecebedora, lstTipoOS}),
        Row{share(1, rgTipoOS), share(1, rgAgrupar)},
    });
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImpServicoDiario::MontaRelatorio() const
{
    return CriaRelatorio("ServicoDiario.fr3")
        .data("Servicos", consulta(MontaQry(), "Falecimentos - Serviços por Dia - MontaQry.sql"))
        .data("ServicosGrafico", consulta(MontaGrafico(), "Falecimentos - Serviços por Dia - Monta Grafico.sql"))
        .set("Coordenador", "Coordenador: " + cbbCmbCoordenador->currentText())
        .set("Empresa", "Empresa: " + cbbCmbEmpresa->currentText())
        .set("Regional", "Regional: " + cbbCmbRegional->currentText())
        .set("Periodo", periodo->caption());
}

/// qtdServicoAcumulado is no running total: it counts the orders of any type opened or buried on the day.
Sql TfrmImpServicoDiario::MontaQry() const
{
    // The options of rgAgrupar must stay in the order of the enum: 0 is prestadora, 1 is
    // recebedora.
    const auto filial = Filial(rgAgrupar->index());
    // An order opened on 3 March and buried on 4 March yields two rows in Atendidas and counts on
    // both days; if both fall on one day, the distinct makes it count once. A day outside the
    // period, or a missing burial date, matches no row of Dias and is dropped. Dias supplies each
    // day of the period, so one without orders shows 0.
    return Sql(R"(
        with Abertas as (select dtOS::date as dtDia, count(*) as qtd from (?) O group by 1),
        Atendidas as (
            select D.dtDia, count(distinct O.idOS) as qtd
            from (? and ((true ?) or (true ?))) O,
                 lateral (values (O.dtOS::date), (O.dtSepultamento::date)) D (dtDia)
            group by 1),
        Dias as (
            select D::date as dtDia, extract(month from D)::integer as mes, extract(day from D)::integer as dia
            from generate_series(?::date::timestamp, ?::date::timestamp, interval '1 day') D)
        select coalesce(Abertas.qtd, 0) as qtdServico, mes, ? as cdMes, dia,
               coalesce(Atendidas.qtd, 0) as qtdServicoAcumulado
        from Dias left join Abertas using (dtDia) left join Atendidas using (dtDia)
        order by dtDia)",
               ordensAbertas(filial), ordens(filial), periodo->where("OS.dtOS"), periodo->where("OS.dtSepultamento"),
               periodo->first(), periodo->last(), siglaDoMes("mes"));
}

/// Always by the providing branch, and the same month of different years makes one bar.
Sql TfrmImpServicoDiario::MontaGrafico() const
{
    // A month without orders has no bar, as no calendar fills the gaps here.
    return Sql(R"(
        select count(*) as qtdServico, ? as cdMes
        from (select extract(month from dtOS)::integer as mes from (?) O) M
        group by mes
        order by mes)",
               siglaDoMes("mes"), ordensAbertas(Filial::prestadora));
}

Sql TfrmImpServicoDiario::ordens(Filial filial) const
{
    // The grouping changes only F, and so whose coordinator, company and regional are tested. The
    // two branch lists keep testing their own columns either way.
    return Sql("select OS.idOS, OS.dtOS, OS.dtSepultamento from funOS OS join tbgFilial F on F.idFilial = ? where true",
               Sql(filial == Filial::prestadora ? "OS.idFilialCadastro" : "OS.idFilialDestino"))
        .add(cbbCmbCoordenador->where("F.idCoordenador"))
        .add(cbbCmbEmpresa->where("F.idEmpresa"))
        .add(cbbCmbRegional->where("F.idRegional"))
        .add(clbPrestadora->where("OS.idFilialCadastro"))
        .add(clbRecebedora->where("OS.idFilialDestino"))
        .add(CmbCausaDeMorte->where("OS.idCausaMorte"))
        .add(rgTipoOS->where("OS.flOSDeMembro"));
}

Sql TfrmImpServicoDiario::ordensAbertas(Filial filial) const
{
    return ordens(filial)
        .add(periodo->where("OS.dtOS"))
        .add(lstTipoOS->where("OS.idTipoOS"))
        .add("and OS.idPessoaFalecida in (select idPessoa from tbgPessoaFisica)");
}
