/*
 * Works out what supplying branches are owed by the receiving ones, as a detailed report with a
 * summary and as a workbook holding the summary alone. All the figures come from partes, which
 * joins up to three selects: items on order lines, items on sub-components, and services.
 * qryResumo sums that union per pair of branches, and feeds both the second dataset of the report
 * and the workbook, so the two agree. The item group and the checked services decide which selects
 * take part, and mudouGrupo keeps those two choices compatible.
 */
#include "reports/financial/costs/ufrmImpRateios.h"

namespace {

/// The stock groups of flowers.
constexpr auto gruposDeFlores = "(12, 45)";

} // namespace

TfrmImpRateios::TfrmImpRateios() : TfrmRelatorio("Rateios")
{
    periodo->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    // The index is a position in the labels of rgGrupo, so the Grupo enum must list its values in
    // the same order as those labels.
    rgGrupo->setIndex(todos);
    rgGrupo->onChosen([this] { mudouGrupo(); });
    setFilters(Row{
        share(1, clbServicoPrestado),
        Column{CmbFilialPrestadora, Group{"Data da OS", periodo}, CmbFilialRecebedora, rgGrupo, stretch()},
    });
    preferredSize = {760, 420};
    addExcel(
        "Excel - Resumo", [this] { return MontaPlanilha(); }, "Montando Excel\rAguarde....");
    addPreview({Export::pdf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// Flowers are items only, so no service can be chosen with them.
void TfrmImpRateios::mudouGrupo()
{
    // Unchecking the services is more than tidiness. partes drops the items when a service is
    // checked and drops the services when flowers are chosen, so both at once would leave it an
    // empty query. Disabling the list keeps that state from arising while flowers stay chosen.
    const bool comFlores = rgGrupo->index() == flores;
    if (comFlores)
        clbServicoPrestado->checkAll(false);
    clbServicoPrestado->setEnabled(!comFlores);
}

Report TfrmImpRateios::MontaRelatorio() const
{
    // The sort follows the whole union, so it can name just its output columns. Ordem is 1 for
    // items and 2 for services, which puts the items of an order first.
    return CriaRelatorio("Rateios.fr3")
        .data("Principal",
              db.query(Sql("? order by nmFilialRecebedora, nmFilialPrestadora, cdOS, Ordem, Nome", partes(false))))
        .data("Resumo", db.query(qryResumo()))
        .set("FilialPrestadora", "Filial Prestadora: " + CmbFilialPrestadora->currentText())
        .set("FilialRecebedora", "Filial Recebedora: " + CmbFilialRecebedora->currentText())
        .set("Periodo", periodo->caption("Período: De %1 Até %2"));
}

Workbook TfrmImpRateios::MontaPlanilha() const
{
    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Rateio");
    AddTabelaExcel(planilha, 2, db.query(qryResumo()),
                   {{"nmFilialPrestadora", "FILIAL PRESTADORA"},
                    {"nmFilialRecebedora", "FILIAL RECEBEDORA"},
                    {"vlTotal", "TOTAL", SheetFormat::money}});
    planilha.fitColumns();
    return pasta;
}

Sql TfrmImpRateios::qryResumo() const
{
    // Each line is worth the sum of its three values: a service with commissions of 50.00 and
    // 20.00 and a cost of 30.00 adds 100.00 to vlTotal. The selects below turn nulls into zero,
    // because one null would make that line's whole sum null and drop it from the total. The
    // company comes from the receiving branch, so grouping by it does not split a pair of
    // branches.
    return Sql(R"(
        select X.idFilialPrestadora, X.nmFilialPrestadora, X.idFilialRecebedora, X.nmFilialRecebedora, X.idEmpresa,
               X.nmRazaoSocial, sum(X.Valor1) as Valor1, sum(X.Valor2) as Valor2, sum(X.Valor3) as Valor3,
               sum(X.Valor1 + X.Valor2 + X.Valor3) as vlTotal
        from (?) X
        group by X.idFilialPrestadora, X.nmFilialPrestadora, X.idFilialRecebedora, X.nmFilialRecebedora, X.idEmpresa,
                 X.nmRazaoSocial
        order by X.nmFilialPrestadora, X.nmFilialRecebedora)",
               partes(true));
}

/// Checking a service leaves only services; flowers leave only items. Every line counts, however like another.
Sql TfrmImpRateios::partes(bool resumo) const
{
    const bool comItens = clbServicoPrestado->keys().isEmpty();
    const bool comServicos = rgGrupo->index() != flores;
    Sql partes;
    if (comItens)
        partes.add("? union all ?", itens("CO.idMovimento", resumo), itens("SCOS.idMovimento", resumo));
    // The connecting "union all" belongs between two non-empty halves, hence the test of both
    // flags. A plain union would merge identical lines and lower the totals.
    if (comItens && comServicos)
        partes.add("union all");
    if (comServicos)
        partes.add(servicos(resumo));
    return partes;
}

/// An item is supplied by the branch of the stock place that it left, at the movement's apportionment value. A line's
/// value is rounded to the cent, half away from zero, so that the totals are those of the lines printed.
/// `origem` names the movement of an order's line, or of a sub-component under it.
Sql TfrmImpRateios::itens(const char* origem, bool resumo) const
{
    // The prefix tells the two cases apart: "CO.idMovimento" passes, while "SCOS.idMovimento"
    // starts with S and takes the sub-component join and key. The name goes into the query as SQL
    // text, not as a bound value, so it must be a column name fixed in the code.
    const bool deLinha = QByteArrayView(origem).startsWith("CO.");
    // Lines without a stock movement fall out at the inner join. A null apportionment value counts
    // as zero. Rounding happens per line: 3 units at 0.335 make 1.005, printed as 1.01, and two
    // such lines total 2.02 instead of the 2.01 that rounding the sum would give. The columns must
    // match those of servicos in number, order and type, which is why Valor2 and Valor3 are typed
    // zeros here.
    return Sql(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, fnServicosContrato(OS.idContrato) as dsServicosContrato, T.nmTipoOS,
               FP.idFilial as idFilialPrestadora, FP.nmFilial as nmFilialPrestadora,
               FR.idFilial as idFilialRecebedora, FR.nmFilial as nmFilialRecebedora, EM.idEmpresa, EM.nmRazaoSocial,
               C.nmComponente as Nome, round(M.qtMovimento * coalesce(M.vlCompraRateio, 0), 2) as Valor1,
               0::numeric as Valor2, 0::numeric as Valor3, 1 as Ordem,
               'Item (componente)' as nmTitulo1, 'Vl. Rateio' as nmTitulo2, '' as nmTitulo3, '' as nmTitulo4
        from funOS OS
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        join funComponenteOs CO on CO.idOS = OS.idOS
        ?
        join estMovimento M on M.idMovimento = ?
        join vwComponente C on C.idComponente = ?
        join vwItemLocal IL on IL.idItem = C.idItem and IL.idItemLocal = M.idItemLocal
        join tbgFilial FP on FP.idFilial = IL.idFilial
        join tbgFilial FR on FR.idFilial = OS.idFilialDestino
        join tbgEmpresa EM on EM.idEmpresa = FR.idEmpresa
        where true)",
               Sql(deLinha ? "" : "join funSubComponenteOs SCOS on SCOS.idComponenteOS = CO.idComponenteOS"),
               Sql(origem), Sql(deLinha ? "CO.idComponente" : "SCOS.idSubComponente"))
        .add(periodo->where("OS.dtOS"))
        .addIf(rgGrupo->index() == exequor, "and IL.idGrupo not in ?", Sql(gruposDeFlores))
        .addIf(rgGrupo->index() == flores, "and IL.idGrupo in ?", Sql(gruposDeFlores))
        .add(CmbFilialPrestadora->where("FP.idFilial"))
        .add(CmbFilialRecebedora->where("FR.idFilial"))
        .addIf(resumo, "and not EM.flDesativado");
}

/// A service is supplied by the branch that performed it: the commissions of its performer and helper, and its cost.
Sql TfrmImpRateios::servicos(bool resumo) const
{
    // The cost is per unit and is multiplied by the quantity, with a missing quantity taken as 1;
    // the commissions are taken as they stand. The titles travel with each row because Valor1
    // means the apportioned value for an item but the performer's commission for a service.
    return Sql(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, fnServicosContrato(OS.idContrato) as dsServicosContrato, T.nmTipoOS,
               FP.idFilial as idFilialPrestadora, FP.nmFilial as nmFilialPrestadora,
               FR.idFilial as idFilialRecebedora, FR.nmFilial as nmFilialRecebedora, EM.idEmpresa, EM.nmRazaoSocial,
               SP.nmServicoPrestado as Nome, coalesce(SPOS.vlComissaoExecutante, 0) as Valor1,
               coalesce(SPOS.vlComissaoAjudante, 0) as Valor2,
               round(coalesce(SPOS.vlCusto, 0) * coalesce(SPOS.qtServicoPrestado, 1), 2) as Valor3, 2 as Ordem,
               'Serviço Prestado' as nmTitulo1, 'Com. Exec.' as nmTitulo2, 'Com. Ajud.' as nmTitulo3,
               'Vl. Custo' as nmTitulo4
        from funOS OS
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        join funServicoPrestadoOS SPOS on SPOS.idOS = OS.idOS
        join funServicoPrestado SP on SP.idServicoPrestado = SPOS.idServicoPrestado
        join tbgFilial FP on FP.idFilial = SPOS.idFilialPrestadora
        join tbgFilial FR on FR.idFilial = OS.idFilialDestino
        join tbgEmpresa EM on EM.idEmpresa = FR.idEmpresa
        where true)")
        .add(periodo->where("OS.dtOS"))
        .add(CmbFilialPrestadora->where("FP.idFilial"))
        .add(CmbFilialRecebedora->where("FR.idFilial"))
        .add(clbServicoPrestado->where("SP.idServicoPrestado"))
        .addIf(resumo, "and not EM.flDesativado");
}
