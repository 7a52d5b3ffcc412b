/*
 * Shows what ceremonials sold, cost and left in each branch, either as a printed report or as a
 * workbook. MontaResumo and MontaDetalhe fetch the rows for both outputs, and the detail is
 * fetched only when its box is checked. For the workbook, escreveResumo and escreveDetalhe walk
 * the sorted rows once, open a block when a name changes and close it with sum formulas. They keep
 * the current row and the open Bloco as they go, so the order of the rows decides the layout.
 */
#include "ceremonial/reports/ufrmImpCustosCerimonial.h"

#include "ceremonial/reports/listas.h"

namespace {

const QColor azulEscuro(0, 0, 128);

const CellStyle negrito{.bold = true};

/// The rows written under one heading, and the total rows that close them.
struct Bloco {
    // Sheet rows count from 1 here, so 0 can stand for a block that is not open.
    int primeira = 0, ultima = 0;
    std::vector<int> totais;

    bool aberto() const { return primeira > 0; }
};

// A range of a single cell: both corners are the same.
CellRange linha(int row, int column)
{
    return {row, column, row, column};
}

// Separate cells let a grand total add only the total rows. With totals in rows 8 and 12, one
// continuous range would also add the branch in row 11, which row 12 already includes.
std::vector<CellRange> celulas(const std::vector<int>& rows, int column)
{
    std::vector<CellRange> ranges;
    for (const int row : rows)
        ranges.push_back(linha(row, column));
    return ranges;
}

/// The summary: a block of branches for each regional, with its TOTAL row, and a TOTAL GERAL of those.
void escreveResumo(Sheet& sheet, const Rows& resumo)
{
    const CellStyle dinheiro{.size = 10, .format = SheetFormat::money};
    const CellStyle total{.bold = true, .format = SheetFormat::money};
    // Rows are written after advancing, so the first heading lands in row 4, its titles in row 5
    // and the first branch in row 6. Two branches fill rows 6 and 7, and their TOTAL goes to row
    // 8.
    int row = 3;
    Bloco regional;
    std::vector<int> totais;
    QString atual;
    // Closes the open regional: it sums the branch rows by formula and remembers its own row for
    // TOTAL GERAL. It must run before `regional` is set for the next block, since it reads that
    // block's range.
    const auto fecha = [&] {
        sheet.write(++row, 1, "TOTAL", negrito);
        for (int column = 2; column <= 9; ++column)
            sheet.write(row, column, Formula::sum(CellRange::column(column, regional.primeira, regional.ultima)),
                        total);
        totais.push_back(row);
    };
    for (const Record& filial : resumo) {
        // A block breaks on the regional's name, so the rows must come grouped by it, as
        // MontaResumo sorts them.
        if (!regional.aberto() || filial.text("nmRegional") != atual) {
            if (regional.aberto())
                fecha();
            atual = filial.text("nmRegional");
            sheet.write(++row, 1, atual.trimmed(), {.size = 11, .bold = true, .color = azulEscuro});
            ++row;
            int column = 0;
            for (const char* title : {"Filial", "Vendido", "Desconto", "Faturado", "Custos", "Cerimonialistas",
                                      "Equipe", "Custo Final", "Liquidez"})
                sheet.write(row, ++column, title, {.size = 11, .bold = true});
            // The block opens on the row that the first branch is about to take.
            regional = {row + 1, row + 1, {}};
        }
        regional.ultima = ++row;
        sheet.write(row, 1, filial.text("nmFilial").trimmed(), {.size = 10});
        const Decimal vendido = filial.decimal("vlComponente"), desconto = filial.decimal("vlDesconto");
        const Decimal custos = filial.decimal("vlCustos"), comissao = filial.decimal("vlComissao");
        const Decimal equipe = filial.decimal("vlEquipe");
        int column = 1;
        // The values fill columns 2 to 9 in the order of the titles. With 1000 sold and a discount
        // of 100, Faturado is 900; costs of 200, commissions of 150 and a team share of 50 give a
        // Custo Final of 400. Liquidez comes from the query and is not worked out from these
        // cells.
        for (const Decimal value : {vendido, desconto, vendido - desconto, custos, comissao, equipe,
                                    equipe + custos + comissao, filial.decimal("vlTotal")})
            sheet.write(row, ++column, value, dinheiro);
    }
    // Without rows no block was opened, and there is nothing to total.
    if (!regional.aberto())
        return;
    // The loop closes a regional only when the next one starts, so the last is closed here, before
    // its total is needed.
    fecha();
    sheet.write(++row, 1, "TOTAL GERAL", negrito);
    for (int column = 2; column <= 9; ++column)
        sheet.write(row, column, Formula::sum(celulas(totais, column)), total);
}

/// Each ceremonial under its regional and branch. A branch closes with its TOTAL row, and each run of a regional's
/// rows with five totals of those TOTAL rows.
void escreveDetalhe(Sheet& sheet, const Rows& detalhe)
{
    const CellStyle cabecalho{.size = 10, .bold = true};
    const CellStyle dinheiro{.format = SheetFormat::money};
    const CellStyle total{.bold = true, .format = SheetFormat::money};
    // Row 2 already holds the period, written by MontaPlanilha. The first regional goes to row 4,
    // its branch to row 6, the titles to row 7 and the first ceremonial to row 8.
    int row = 2;
    Bloco filial, regional;
    QString nmRegional, nmFilial;
    // Sums the ten money columns, 5 to 14, and hands the total's row to the regional. Resetting
    // `filial` makes the next ceremonial open a new block, even if the branch name is the same
    // under another regional.
    const auto fechaFilial = [&] {
        sheet.write(++row, 1, "TOTAL", negrito);
        for (int column = 5; column <= 14; ++column)
            sheet.write(row, column, Formula::sum(CellRange::column(column, filial.primeira, filial.ultima)), total);
        regional.totais.push_back(row);
        filial = {};
    };
    // Needs the last branch closed first, because it adds only the rows gathered in
    // regional.totais. The five totals stand one below the other in column 2, each adding the
    // column named in its pair. The reset empties the list, so the next regional does not count
    // these rows again.
    const auto fechaRegional = [&] {
        for (const auto& [label, column] : {std::pair{"TOTAL GERAL", 5},
                                            {"TOTAL DESCONTOS", 6},
                                            {"TOTAL DE CUSTOS", 7},
                                            {"TOTAL CERIMONIALISTAS", 13},
                                            {"LIQUIDEZ", 14}}) {
            sheet.write(++row, 1, label, negrito);
            sheet.write(row, 2, Formula::sum(celulas(regional.totais, column)), total);
        }
        regional = {};
    };
    for (const Record& cerimonial : detalhe) {
        bool cabecalhoDeRegional = false;
        // The rows come sorted by branch and not by regional: if branches A and C belong to one
        // regional and B to another, three regional blocks result.
        if (!regional.aberto() || cerimonial.text("nmRegional") != nmRegional) {
            if (filial.aberto())
                fechaFilial();
            if (regional.aberto())
                fechaRegional();
            nmRegional = cerimonial.text("nmRegional");
            row += 2;
            sheet.write(row, 1, "REGIONAL: " + nmRegional.trimmed(), cabecalho);
            // Only marks the regional as open; its totals use the gathered rows, not a range from
            // here.
            regional.primeira = row;
            cabecalhoDeRegional = true;
        }
        if (!filial.aberto() || cerimonial.text("nmFilial") != nmFilial) {
            if (filial.aberto() && !cabecalhoDeRegional)
                fechaFilial();
            nmFilial = cerimonial.text("nmFilial");
            row += 2;
            sheet.write(row, 1, "FILIAL: " + nmFilial.trimmed(), cabecalho);
            sheet.merge({row, 7, row, 11});
            sheet.write(row, 7, "Detalhamento dos Custos", {.bold = true, .align = Qt::AlignCenter});
            ++row;
            int column = 0;
            for (const char* title :
                 {"OS/Venda", "Componente", "Filial Venda", "Data", "Valor", "Desconto", "Custos", "Gráfica", "Rosalve",
                  "Adronos", "Deslocamento Padre", "Outros Custos", "Cerimonialistas", "Liquidez Total"}) {
                // Columns 8 to 12, the single cost items from Gráfica to Outros Custos, have red
                // titles; the others keep the default colour.
                ++column;
                sheet.write(
                    row, column, title,
                    {.size = 10, .bold = true, .color = column >= 8 && column <= 12 ? QColor(Qt::red) : QColor()});
            }
            filial.primeira = row + 1;
        }
        filial.ultima = ++row;
        sheet.write(row, 1, cerimonial.text("codigo").trimmed());
        sheet.write(row, 2, cerimonial.text("nmComponente").trimmed());
        sheet.write(row, 3, cerimonial.text("nmFilialVenda"));
        sheet.write(row, 4, cerimonial.date("dtData"), {.format = SheetFormat::date});
        // The fields must keep the order of the titles from column 5 on, since only their position
        // links them.
        int column = 4;
        for (const char* field : {"vlComponente", "vlDesconto", "vlCustos", "vlGrafica", "vlRosalve", "vlAdornos",
                                  "vlDeslocamentoPadre", "vlOutrosCustos", "vlCerimonialistas", "vlTotal"})
            sheet.write(row, ++column, cerimonial.decimal(field), dinheiro);
    }
    // The last branch and regional have no following row to close them. The branch goes first, so
    // that its total enters the regional's.
    if (filial.aberto())
        fechaFilial();
    if (regional.aberto())
        fechaRegional();
}

} // namespace

TfrmImpCustosCerimonial::TfrmImpCustosCerimonial()
    : TfrmRelatorio("Custos com Cerimonial"),
      cbbRegional(comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionaisDeServico())),
      cbbFilial(comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliaisServidas()))
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    cbbFilial->follows(cbbRegional, "G.idRegional");
    setFilters(Column{cbbRegional, cbbFilial, periodo, chkDetalhamento});
    preferredSize = {520, 0};
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
    // The workbook does not use the report's layout; MontaPlanilha writes its cells itself.
    addExcel(
        "Excell", [this] { return MontaPlanilha(); }, "Gerando documento...\rAguarde...");
}

Report TfrmImpCustosCerimonial::MontaRelatorio() const
{
    Report report = CriaRelatorio("CustosCerimonial.fr3");
    // Without the detail its query is not run, and the page gets no rows and is hidden.
    report.data("Relatorio", chkDetalhamento->isChecked() ? MontaDetalhe() : Rows())
        .data("Resumo", MontaResumo())
        .set("Regional", cbbRegional->currentText())
        .set("Filial", cbbFilial->currentText())
        .set("Periodo", periodo->caption());
    report.object("Page1").setVisible(chkDetalhamento->isChecked());
    return report;
}

Workbook TfrmImpCustosCerimonial::MontaPlanilha() const
{
    const Rows detalhe = chkDetalhamento->isChecked() ? MontaDetalhe() : Rows();
    const Rows resumo = MontaResumo();
    Workbook workbook;
    // The summary sheet is created first but filled last, so this reference must stay valid while
    // the second sheet is added.
    Sheet& custos = CriaPlanilha(workbook, "Custos com Cerimonial", "Custos com Cerimonial");
    if (chkDetalhamento->isChecked()) {
        Sheet& detalhado = CriaPlanilha(workbook, "Custos Detalhados", "Custos Detalhados");
        detalhado.write(2, 1, QString("De %1 até %2").arg(formatDate(periodo->first()), formatDate(periodo->last())));
        escreveDetalhe(detalhado, detalhe);
        detalhado.fitColumns();
    }
    escreveResumo(custos, resumo);
    custos.fitColumns();
    return workbook;
}

/// The branch results, with every null as 0.
Rows TfrmImpCustosCerimonial::MontaResumo() const
{
    // The lateral join names the team's share once, for use as a column and in vlTotal. With a
    // result of 1000 and shares of 100, null and 50, vlEquipe is 150 and vlTotal 850.
    return consulta(Sql(R"(
        select idRegional, nmRegional, idFilial, nmFilial, coalesce(vlComponente, 0) as vlComponente,
               coalesce(vlDesconto, 0) as vlDesconto, coalesce(vlCustos, 0) as vlCustos,
               coalesce(vlComissao, 0) as vlComissao, E.vlEquipe, coalesce(vlResultado, 0) - E.vlEquipe as vlTotal
        from fnResultadoCerimonial(?::date, ?::date, ?::integer, ?::integer) R
        cross join lateral (select coalesce(ComissaoSupervisorServico, 0) + coalesce(ComissaoGerenteRegionalServico, 0)
                                   + coalesce(ComissaoCoordenador, 0)) E(vlEquipe)
        order by nmRegional, nmFilial)",
                        periodo->first(), periodo->last(), chaveOuNulo(cbbRegional), chaveOuNulo(cbbFilial)),
                    "CustosCerimonial_MontaResumo.sql");
}

/// Here the commissions count without the part prc of the sale, which the summary does not leave out: the two
/// are shown side by side as they are. A sale's row names the branch that sold it.
Rows TfrmImpCustosCerimonial::MontaDetalhe() const
{
    // Commissions are summed for each ceremonial before the join, so several assignments do not
    // multiply its row, and one without any counts 0. For 1000 sold, a discount of 100, costs of
    // 200, commissions of 150 and a prc of 0.2, vlTotal is 1000 - 100 - 200 - 120 = 580, while
    // vlCerimonialistas still shows 150. The date goes out twice: as text, and as a real date for
    // the sheet's date format.
    return consulta(Sql(R"(
        select C.idCerimonial, C.codigo, C.nmComponente, R.nmRegional, C.nmFilial,
               to_char(C.dtCerimonial, 'DD/MM/YYYY') as dtCerimonial, C.dtCerimonial as dtData, C.vlComponente,
               C.vlDesconto, C.vlCustos, coalesce(K.vlComissao, 0) as vlCerimonialistas,
               C.vlComponente - C.vlDesconto - C.vlCustos - round(coalesce(K.vlComissao, 0) * (1 - C.prc), 2) as vlTotal,
               C.vlGrafica, C.vlRosalve, C.vlAdornos, C.vlDeslocamentoPadre, C.vlOutrosCustos,
               case when C.tipo = 'VENDA' then FV.nmFilial else '- OS -' end as nmFilialVenda
        from vwCerimonial C
        join cerGerenteServicoFilial GF on GF.idFilial = C.idFilial
        join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
        join tbgRegional R on R.idRegional = G.idRegional
        left join (select idCerimonial, sum(vlComissao) as vlComissao
                   from cerCerimonialistaCerimonial group by idCerimonial) K on K.idCerimonial = C.idCerimonial
        left join funVenda V on V.idVenda = C.idVenda
        left join tbgFilial FV on FV.idFilial = V.idFilialVende
        where true ? ? ?
        order by C.nmFilial, C.codigo, C.nmComponente, C.idCerimonial)",
                        periodo->where("C.dtCerimonial"), cbbRegional->where("G.idRegional"),
                        cbbFilial->where("GF.idFilial")),
                    "CustosCerimonial_MontaRelatorio.sql");
}
