/*
 * Reports on the component catalogue, either as a plain list with values or as components broken
 * down into their sub-components. The choice between services and items drives the rest:
 * rgTipoClick refills the type and group combos, then MontaComponentes refills the component combo
 * from what those now hold. MontaQry reads the same filters through condicoes and feeds both the
 * printed report and the workbook, so the two outputs show the same rows. In the breakdown, the
 * Tipo column tells heading rows from detail rows, and MontaExcel relies on their order.
 */
#include "reports/operational/items/ufrmImpSubComponente.h"

TfrmImpSubComponente::TfrmImpSubComponente() : TfrmRelatorio("Relatório de Componentes/ Sub-Componentes")
{
    // The starting choices are set before the handlers are attached; the combos get their first
    // contents from FormShow, which calls rgTipoClick itself.
    rgTipo->setIndex(0);
    rgRelatorio->setIndex(0);
    chkAtivo->setChecked(true);
    rgTipo->onChosen([this] { rgTipoClick(); });
    cbbTipo->onChosen([this] { MontaComponentes(); });
    cbbGrupo->onChosen([this] { MontaComponentes(); });
    chkAtivo->onClicked([this] { MontaComponentes(); });
    setFilters(Column{rgTipo, cbbTipo, cbbGrupo, cbbComponente, chkAtivo, rgRelatorio});
    preferredSize = {440, 320};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
    addExcel(
        "Excel", [this] { return MontaExcel(); }, "Aguarde!\rColetandos os dados e Montando Planinha");
}

void TfrmImpSubComponente::FormShow()
{
    TfrmRelatorio::FormShow();
    rgTipoClick();
}

/// Items have stock types and stock groups; services have no type and their groups are service groups.
void TfrmImpSubComponente::rgTipoClick()
{
    // For services the type combo receives an empty row set, which leaves just its "--SEM FILTRO"
    // entry.
    if (itens())
        cbbTipo->fill(db.query("select idTipoItem, nmTipoItem from estTipoItem where flAtivo order by 2, 1"),
                      "--TODOS OS TIPOS");
    else
        cbbTipo->fill(Rows(QStringList{"id", "nm"}), "--SEM FILTRO");
    cbbTipo->setEnabled(itens());
    // Service groups are renamed to idGrupo and nmGrupo so that the combo gets the same two
    // columns in either case.
    cbbGrupo->fill(db.query(itens() ? "select idGrupo, nmGrupo from estGrupo where not flDesativado order by 2, 1"
                                    : "select idGrupoServico as idGrupo, nmGrupoServico as nmGrupo "
                                      "from cntGrupoServico where flAtivo order by 2, 1"),
                   "--TODOS OS GRUPOS");
    // Must come last, because the component list is filtered by the type and group combos filled
    // above.
    MontaComponentes();
}

Sql TfrmImpSubComponente::condicoes(const char* alias) const
{
    const Sql C(alias);
    // A null combo value means no filter. For alias R with active items and nothing else chosen,
    // this gives "and not R.ComponenteDesativado and R.idItem is not null". The last condition is
    // always present: it keeps a stock group from also matching services whose group has the same
    // number.
    return Sql()
        .addIf(chkAtivo->isChecked(), "and not ?.ComponenteDesativado", C)
        .addIf(!cbbTipo->value().isNull(), "and ?.idTipoItem = ?", C, cbbTipo->value())
        .addIf(!cbbGrupo->value().isNull(), "and ?.idGrupo = ?", C, cbbGrupo->value())
        .add(itens() ? "and ?.idItem is not null" : "and ?.idServico is not null", C);
}

void TfrmImpSubComponente::MontaComponentes()
{
    cbbComponente->fill(
        db.query(Sql("select R.idComponente, R.nmComponente from vwComponente R where true ? order by 2, 1",
                     condicoes("R"))),
        "--TODOS OS COMPONENTES");
}

/// For "Sub-Componentes", a heading row for each component that has sub-components, then a row for each of them.
Rows TfrmImpSubComponente::MontaQry() const
{
    // Kept out of condicoes because MontaComponentes uses that to fill the component combo, which
    // must not be narrowed by its own selection.
    const Sql componente =
        Sql().addIf(!cbbComponente->value().isNull(), "and C.idComponente = ?", cbbComponente->value());
    if (!subComponentes())
        return db.query(Sql(R"(
            select C.idComponente, C.nmComponente, C.vlComponente, C.idServico, C.ComponenteDesativado
            from vwComponente C
            where true ? ?
            order by C.nmComponente, C.idComponente)",
                            condicoes("C"), componente));
    // The first half gives the headings; its distinct turns the three joined rows of a component
    // with three sub-components into one. Headings say 'Serviço' even when items are chosen, so it
    // is a row marker and not the component's kind. It sorts before 'SubComponente', which puts
    // each heading ahead of its details once idComponente has grouped them. The filters apply to
    // the parent component, not to its sub-components.
    return consulta(Sql(R"(
        select distinct C.idComponente, C.nmComponente, 'Serviço' as Tipo, 0 as qtSubComponente, ''::text as nmGrupo
        from vwComponente C
        join funSubComponente SC on SC.idComponente = C.idComponente
        join vwComponente SCC on SCC.idComponente = SC.idSubComponente
        where true ? ?
        union
        select C.idComponente, SCC.nmComponente, 'SubComponente', SC.qtSubComponente,
               coalesce(G.nmGrupoComponente, 'Sem Grupo Denifido')
        from vwComponente C
        join funSubComponente SC on SC.idComponente = C.idComponente
        join vwComponente SCC on SCC.idComponente = SC.idSubComponente
        left join funGrupoComponente G on G.idGrupoComponente = SC.idGrupoComponente
        where true ? ?
        order by idComponente, Tipo, nmComponente)",
                        condicoes("C"), componente, condicoes("C"), componente),
                    "SubComponentes.sql");
}

Report TfrmImpSubComponente::MontaRelatorio() const
{
    return CriaRelatorio(subComponentes() ? "SubComponentes.fr3" : "Componentes.fr3")
        .data("Relatorio", MontaQry())
        .set("SubComponente", "Componente: " + cbbComponente->currentText());
}

Workbook TfrmImpSubComponente::MontaExcel() const
{
    const Rows rows = MontaQry();
    Workbook pasta;
    if (!subComponentes()) {
        Sheet& planilha = CriaPlanilha(pasta, "Componentes");
        AddTabelaExcel(planilha, 5, rows,
                       {{"nmComponente", "Componente"}, {"vlComponente", "Valor", SheetFormat::money}});
        planilha.fitColumns();
        return pasta;
    }
    // Each component starts after an empty row, with its name and then the titles of its sub-components.
    Sheet& planilha = CriaPlanilha(pasta, "SubComponentes");
    // The first heading adds 2 and lands on row 6, its titles on row 7 and its details from row 8.
    // With two details, on rows 8 and 9, the next heading goes to row 11 and leaves row 10 empty.
    int linha = 4;
    for (const Record& row : rows) {
        if (row.text("Tipo") == "Serviço") {
            linha += 2;
            AddCabecalhoExcel(planilha, linha, 1, row.text("nmComponente").trimmed(), {.size = 12});
            // Blank headings in columns 2 and 3 carry the heading across the full width of the
            // three-column block below.
            AddCabecalhoExcel(planilha, linha, 2, " ");
            AddCabecalhoExcel(planilha, linha, 3, " ");
            const CellStyle titulo{.size = 10, .bold = true, .color = Qt::black, .fill = Qt::white};
            ++linha;
            planilha.write(linha, 1, "Sub-Componente", titulo);
            planilha.write(linha, 2, "Qtd", titulo);
            planilha.write(linha, 3, "Grupo", titulo);
        } else {
            ++linha;
            planilha.write(linha, 1, row.text("nmComponente").trimmed());
            planilha.write(linha, 2, row["qtSubComponente"]);
            planilha.write(linha, 3, row.text("nmGrupo"));
        }
    }
    planilha.fitColumns();
    return pasta;
}
