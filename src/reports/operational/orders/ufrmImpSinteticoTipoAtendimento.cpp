/*
 * Counts service orders per branch, split into those taken in person and those taken by telephone.
 * Data goes one way: the view button checks the filters, runs the SQL that MontaQry builds and
 * puts the rows in the grid, with a totals row at the end. The export then reads the grid instead
 * of querying again, so something must have been viewed first.
 */
#include "reports/operational/orders/ufrmImpSinteticoTipoAtendimento.h"

#include "core/relatorios.h"

TfrmTipoAtendimentoSintetico::TfrmTipoAtendimentoSintetico() : TfrmImpPAI("Sintético - Tipo de Atendimento")
{
    periodo->messages("A data inicial digitada é inválida!", "A data Final Digitada é inválida!");
    // A choice of region narrows both lists of branches, and the branches themselves also follow
    // the administrative branch chosen.
    clbFilialAdm->follows(clbRegional, "F.idRegional");
    clbFilial->follows(clbRegional, "idRegional");
    clbFilial->follows(clbFilialAdm, "idFilialAdministrativa");

    // The totals row is known only by being last, so a sort by the user would put the bold style
    // on an ordinary branch.
    lsvResultado->setSortingEnabled(false);
    lsvResultado->styledBy([this](const Record& row) {
        return isTotal(row) ? RowStyle{.background = palette().button().color(), .bold = true} : RowStyle();
    });
    setPages("Filtros",
             Column{share(1, Row{clbRegional, clbFilialAdm, clbFilial, clbTipoOS}),
                    Row{periodo, stretch(), rgTipo, stretch(), horas}},
             Column{Row{heading("Resultado"), stretch(),
                        button("Excel", "x-office-spreadsheet", [this] { btnExcelClick(); })},
                    lsvResultado});
    preferredSize = {980, 440};
}

void TfrmTipoAtendimentoSintetico::btnVisualizarClick()
{
    checkFilters(this);
    Rows rows = db.query(MontaQry());
    // An empty result gets no totals row, so the grid stays empty and the export can still refuse
    // it.
    if (!rows.isEmpty())
        rows.append({"TOTAIS", rows.sum("qtPessoal").truncated(), rows.sum("qtTelefone").truncated()});
    lsvResultado->setRows(rows);
    TfrmImpPAI::btnVisualizarClick();
}

/// An order whose kind of attendance was not recorded counts in neither column.
Sql TfrmTipoAtendimentoSintetico::MontaQry() const
{
    // Grouping is by the trimmed upper-case name, so branches that differ only in case or outer
    // spaces share a row. A branch whose orders all have a null flag still appears, with 0 and 0.
    return Sql(R"(
        select upper(trim(F.nmFilial)) as nmFilial,
               count(*) filter (where not O.flAtendimentoPorTelefone) as qtPessoal,
               count(*) filter (where O.flAtendimentoPorTelefone) as qtTelefone
        from funOS O
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        where ?)",
               filialVisivel("F.idFilial"))
        .add(periodo->where("O.dtOS"))
        .add(horas->whereEachDay("O.dtOS"))
        .add(clbRegional->where("F.idRegional"))
        .add(clbFilialAdm->where("F.idFilialAdministrativa"))
        .add(clbFilial->where("F.idFilial"))
        .add(clbTipoOS->where("O.idTipoOS"))
        .add(rgTipo->where("O.flOSDeMembro"))
        .add("group by 1 order by 1");
}

void TfrmTipoAtendimentoSintetico::btnExcelClick()
{
    const Rows& rows = lsvResultado->rows();
    require(!rows.isEmpty(), "Não Há resultado para exportar");
    const auto loading = Geral.MSG_Carregando("Gerando Excel!\rAguarde...");

    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Tipo Atendimento", "OS Sintético - Tipo de Atendimento");
    AddLegendaExcel(planilha, 3, 1, periodo->caption("Periodo: %1 Até %2"));
    if (horas->isOn())
        AddLegendaExcel(planilha, 3, 2, horas->caption("Horário: %1 Até %2"));
    AddLegendaExcel(planilha, 4, 1, "Os: " + rgTipo->displayText());
    // The number returned is used as the row of the totals, the last row written. Its cells are
    // then rewritten as headings.
    const int totais = AddTabelaExcel(
        planilha, 7, rows, {{"nmFilial", "Filial"}, {"qtPessoal", "Qtd. Presencial"}, {"qtTelefone", "Qtd. Telefone"}});
    // Sheet columns count from 1, hence the inclusive bound: three columns give 1, 2 and 3.
    for (int coluna = 1; coluna <= rows.columns().size(); ++coluna)
        AddCabecalhoExcel(planilha, totais, coluna, planilha.valueAt(totais, coluna));
    planilha.fitColumns();
    pasta.open();
}
