/*
 * Reports the components of orders, their sub-components and the components of sales, either in
 * print or as a workbook. MontaParte writes one query for each of these parts, with condicoes
 * translating the filters to that part's columns. MontaDados joins the chosen parts into one
 * detail and runs four queries over it. MontaRelatorio and MontaExcel each call MontaDados afresh
 * and differ only in how they lay out the same four results.
 */
#include "reports/operational/items/ufrmImpComponentesOS.h"

TfrmImpComponentesOS::TfrmImpComponentesOS() : TfrmRelatorio("Relatório de Componentes Usados nas OS's")
{
    periodo->messages("Data Inicial Inválida.", "Data Final Inválida.", Refusal::information);
    for (RadioGroup* grupo : {rgTipo, rgTipoCliente, rgTipoRelatorio})
        grupo->setIndex(0);
    // The source is replaced before the refill, so the list is filled from the query of the newly
    // chosen type.
    rgTipo->onChosen([this] {
        clbComponente->source = listaComponentes(rgTipo->index());
        clbComponente->refill();
    });
    setFilters(Column{
        share(1, Row{clbEmpresa, clbRegional, clbPrestadora, clbRecebedora}),
        share(1, Row{Column{rgTipo, clbComponente}, clbUsuario, clbFormaPagamento,
                     Group{"DEMAIS FILTROS", periodo, rgTipoCliente, rgTipoRelatorio, chkVendido}}),
    });
    preferredSize = {1180, 640};
    opensMaximized = true;
    addExcel(
        "Excel", [this] { return MontaExcel(); }, "Montando a Planinha!\rAguarde....");
    addPreview({Export::xls, Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

// The argument is the index of rgTipo. condicoes repeats the same two tests, so the type narrows
// the report even when no component is ticked.
FilterList TfrmImpComponentesOS::listaComponentes(int tipo)
{
    Sql select("select C.idComponente, C.nmComponente from vwComponente C where not C.flDesativado");
    select.addIf(tipo == 1, "and C.idItem is not null").addIf(tipo == 2, "and C.idServico is not null");
    return {select};
}

/// Each filter on the columns of its part: a sale stands for both branches with its selling branch, has no
/// order type unless it was made for an order, and its payment forms are those of its own invoices.
Sql TfrmImpComponentesOS::condicoes(Parte parte) const
{
    // The three parts share the aliases O, FC, FP, C and T, which lets one method filter them all.
    // O is funOS in two parts and funVenda in the third, hence the column names chosen by this
    // flag.
    const bool venda = parte == Parte::vendas;
    // A sale without an order has a null T.flAssociado, and "not null" is null, which would drop
    // the row. The coalesce counts such a sale as "Particular" (2), in line with the TipoOS that
    // MontaParte gives it.
    const int cliente = rgTipoCliente->index();
    const QList<int> formas = clbFormaPagamento->keys();
    Sql sql = periodo->where(venda ? "O.dtVenda" : "O.dtOS");
    // Company and regional are those of FP, the registering or selling branch. As both branch
    // lists test the same column of a sale, ticking only branch 3 in one and only branch 5 in the
    // other leaves no sales.
    sql.add(clbEmpresa->where("FP.idEmpresa"))
        .add(clbRegional->where("FP.idRegional"))
        .add(clbPrestadora->where(venda ? "O.idFilialVende" : "O.idFilialCadastro"))
        .add(clbRecebedora->where(venda ? "O.idFilialVende" : "O.idFilialDestino"))
        .add(clbUsuario->where("FC.idUsuarioVenda"))
        .addIf(rgTipo->index() == 1, "and C.idItem is not null")
        .addIf(rgTipo->index() == 2, "and C.idServico is not null")
        .addIf(cliente == 1, "and T.flAssociado")
        .addIf(cliente == 2, venda ? "and not coalesce(T.flAssociado, false)" : "and not T.flAssociado")
        .add(clbComponente->where(parte == Parte::subComponentes ? "SB.idSubComponente" : "FC.idComponente"))
        .addIf(chkVendido->isChecked(), "and FC.vlComissao > 0");
    // With exists, an order with two invoices in the chosen forms still gives each line once; a
    // join would repeat the lines and inflate the counts and totals. Deleted invoices do not
    // qualify.
    if (!formas.isEmpty())
        sql.add(venda ? R"(and exists (select from funFaturaVenda FO
                                       join cntFatura FF on FF.idFatura = FO.idFatura and not FF.flExcluida
                                       where FO.idVenda = O.idVenda and FO.idFormaPagamento = any(?)))"
                      : R"(and exists (select from funFaturaOS FO
                                       join cntFatura FF on FF.idFatura = FO.idFatura and not FF.flExcluida
                                       where FO.idOS = O.idOS and FO.idFormaPagamento = any(?)))",
                formas);
    return sql;
}

// Every part returns the same ten columns in the same order, because union all matches them by
// position. The names are repeated in each part since any of them may stand alone or come first.
Sql TfrmImpComponentesOS::MontaParte(Parte parte) const
{
    switch (parte) {
    case Parte::componentes:
        // The discount belongs to the whole line, not to each unit: 3 units at 50 with a discount
        // of 20 give a SubTotal of 130.
        return Sql(R"(
            select O.cdOS, C.nmComponente, FC.qtComponente, FC.vlComponente, FC.vlDesconto,
                   FC.qtComponente * FC.vlComponente - FC.vlDesconto as SubTotal, FP.nmFilial as FilialP,
                   FR.nmFilial as FilialR, case when T.flAssociado then 'Associado' else T.nmTipoOS end as TipoOS,
                   'OS' as nmTipoVenda
            from funOS O
            join funComponenteOs FC on FC.idOS = O.idOS
            join vwComponente C on C.idComponente = FC.idComponente
            join tbgFilial FP on FP.idFilial = O.idFilialCadastro
            join tbgFilial FR on FR.idFilial = O.idFilialDestino
            join funTipoOS T on T.idTipoOS = O.idTipoOS
            where true ?)",
                   condicoes(parte));
    // The zero amounts let a sub-component add to the counts without changing the totals. C is the
    // sub-component here, but FC is still its parent line, so the user and commission filters test
    // the parent.
    case Parte::subComponentes:
        return Sql(R"(
            select O.cdOS, C.nmComponente, SB.qtSubComponenteOs as qtComponente, 0::numeric as vlComponente,
                   0::numeric as vlDesconto, 0::numeric as SubTotal, FP.nmFilial as FilialP, FR.nmFilial as FilialR,
                   case when T.flAssociado then 'Associado' else T.nmTipoOS end as TipoOS, 'SUB-COM.' as nmTipoVenda
            from funOS O
            join funComponenteOs FC on FC.idOS = O.idOS
            join funSubComponenteOs SB on SB.idComponenteOS = FC.idComponenteOS
            join vwComponente C on C.idComponente = SB.idSubComponente
            join tbgFilial FP on FP.idFilial = O.idFilialCadastro
            join tbgFilial FR on FR.idFilial = O.idFilialDestino
            join funTipoOS T on T.idTipoOS = O.idTipoOS
            where true ?)",
                   condicoes(parte));
    // The left joins keep sales made without an order, which the case then labels "Particular".
    // The sale's number travels in the cdOS column and its selling branch fills both branch
    // columns.
    case Parte::vendas:
        return Sql(R"(
            select O.cdVenda as cdOS, C.nmComponente, FC.qtComponente, FC.vlComponente, FC.vlDesconto,
                   FC.qtComponente * FC.vlComponente - FC.vlDesconto as SubTotal, FP.nmFilial as FilialP,
                   FP.nmFilial as FilialR, case when T.flAssociado then 'Associado' else 'Particular' end as TipoOS,
                   'VENDA' as nmTipoVenda
            from funVenda O
            left join funOS OS on OS.idOS = O.idOS
            left join funTipoOS T on T.idTipoOS = OS.idTipoOS
            join funComponenteVenda FC on FC.idVenda = O.idVenda
            join vwComponente C on C.idComponente = FC.idComponente
            join tbgFilial FP on FP.idFilial = O.idFilialVende
            where true ?)",
                   condicoes(parte));
    }
    return {};
}

/// The summaries are taken from the detail itself, so they follow every filter. `Qtd` counts lines.
TfrmImpComponentesOS::Dados TfrmImpComponentesOS::MontaDados() const
{
    const int tipo = rgTipoRelatorio->index();
    Sql detalhe;
    // Type 0 joins all three parts and types 1 to 3 take one each. The first part included starts
    // the text, so no union precedes it. Union all keeps identical lines, which a plain union
    // would merge and so miscount.
    for (const auto& [parte, incluida] :
         {std::pair{Parte::componentes, tipo == 0 || tipo == 1},
          std::pair{Parte::subComponentes, tipo == 0 || tipo == 2}, std::pair{Parte::vendas, tipo == 0 || tipo == 3}})
        if (incluida)
            detalhe = detalhe.isEmpty() ? MontaParte(parte) : Sql("? union all ?", detalhe, MontaParte(parte));
    // The results fill the fields of Dados by position, so the order of these queries must follow
    // its declaration. A component with 4 "Associado" lines and 2 "Particular" ones has two rows
    // in the second query and a single row with Qtd 6 in the third.
    return {
        db.query(Sql("select * from (?) X order by nmComponente, FilialP, cdOS, nmTipoVenda", detalhe)),
        db.query(Sql(R"(select nmComponente, count(cdOS) as Qtd, TipoOS from (?) X
                        group by nmComponente, TipoOS order by nmComponente, TipoOS)",
                     detalhe)),
        db.query(Sql(R"(select nmComponente, count(cdOS) as Qtd, sum(SubTotal) as TotalVendido from (?) X
                        group by nmComponente order by nmComponente)",
                     detalhe)),
        db.query(Sql(R"(select nmTipoVenda, count(cdOS) as Qtd, sum(SubTotal) as TotalVendido from (?) X
                        group by nmTipoVenda order by nmTipoVenda)",
                     detalhe)),
    };
}

Report TfrmImpComponentesOS::MontaRelatorio() const
{
    const Dados dados = MontaDados();
    return CriaRelatorio("ComponentesOS.fr3")
        .data("Relatorio", dados.relatorio)
        .data("Resumo", dados.resumo)
        .data("ResumoComponente", dados.resumoComponente)
        .data("ResumoTIpoVenda", dados.resumoTipoVenda)
        .set("Empresa", "Empresa: " + clbEmpresa->textOr("TODAS AS EMPRESAS"))
        .set("Regional", "Regional: " + clbRegional->textOr("TODAS AS REGIONAIS"))
        .set("FilialP", "Filial Prestadora: " + clbPrestadora->textOr("TODAS AS PRESTADORAS"))
        .set("FilialR", "Filial Recebedora: " + clbRecebedora->textOr("TODAS AS RECEBEDORAS"))
        .set("Periodo", periodo->caption("Período: De  %1 Até %2"));
}

Workbook TfrmImpComponentesOS::MontaExcel() const
{
    const Dados dados = MontaDados();
    // These five captions take rows 2 to 6 of each sheet, and the table is placed with 7. A sixth
    // caption would need that number raised.
    const QStringList legendas = {
        "Empresa: " + clbEmpresa->textOr("TODAS AS EMPRESAS"), "Regional: " + clbRegional->textOr("TODAS AS REGIONAIS"),
        "Filial Prestadora: " + clbPrestadora->textOr("TODAS AS PRESTADORAS"),
        "Filial Recebedora: " + clbRecebedora->textOr("TODAS AS RECEBEDORAS"), periodo->caption()};
    Workbook pasta;
    const auto folha = [&](const QString& nome, const QString& titulo, const Rows& rows,
                           const std::vector<ColunaExcel>& colunas) {
        Sheet& planilha = CriaPlanilha(pasta, nome, titulo);
        for (int linha = 0; linha < legendas.size(); ++linha)
            planilha.write(2 + linha, 1, legendas[linha], {.size = 9, .bold = true});
        AddTabelaExcel(planilha, 7, rows, colunas, 2);
        planilha.fitColumns();
    };
    folha("Analítico", "Componentes Usados - Analítico", dados.relatorio,
          {{"nmComponente", "Componente"},
           {"nmTipoVenda", "Tipo"},
           {"cdOS", "Código"},
           {"FilialP", "Prestadora"},
           {"FilialR", "Recebedora"},
           {"qtComponente", "Qtd"},
           {"vlComponente", "vl.Componente", SheetFormat::money},
           {"vlDesconto", "vl.Desconto", SheetFormat::money},
           {"SubTotal", "Sub-Total", SheetFormat::money}});
    // The type is the first column, but the rows come sorted by component and then by type.
    folha("ComponenteAtendimento", "Componentes Usados - Resumo por Componente/ Tipo Atendimento", dados.resumo,
          {{"TipoOS", "Tipo Atendimento"}, {"nmComponente", "Componente"}, {"Qtd", "Qtd"}});
    // A component with two order lines of 130 and three lines as a sub-component shows Qtd 5 and a
    // total of 260.
    folha("Componente", "Componentes Usados - Resumo por Componente", dados.resumoComponente,
          {{"nmComponente", "Componente"}, {"Qtd", "Qtd"}, {"TotalVendido", "Total Vendido", SheetFormat::money}});
    // At most three rows, one for each part included; the total of "SUB-COM." is always zero.
    folha("Tipo", "Componentes Usados - Resumo porTipo", dados.resumoTipoVenda,
          {{"nmTipoVenda", "Tipo"}, {"Qtd", "Qtd"}, {"TotalVendido", "Total Vendido", SheetFormat::money}});
    return pasta;
}
