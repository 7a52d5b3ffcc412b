/*
 * Adds up instalments and paid instalments by branch, from orders, from sales or from both, and
 * prints them through the SinteticoDasOS.fr3 layout. MontaRelatorio asks MontaQry for the query;
 * MontaQry takes the part for orders, the part for sales or their union, as rgTipo says, and sums
 * it again by branch. The filters are read while the query is built, and the headings are taken
 * from the same controls.
 */
#include "reports/operational/orders/ufrmImpSinteticoDasOS.h"

TfrmImpSinteticoDasOS::TfrmImpSinteticoDasOS() : TfrmRelatorio("Relatório Sintético das OS / Venda")
{
    periodo->messages("A data inicial da OS é inválida", "A data final da OS é inválida");
    // Three lists narrow the providing branches together. The receiving branches follow none of
    // them, since coordinator, company and regional are matched against the branch that registered
    // the order.
    CmbFilialOrigem->follows(CmbCoordenador, "idCoordenador");
    CmbFilialOrigem->follows(CmbEmpresa, "idEmpresa");
    CmbFilialOrigem->follows(CmbRegional, "idRegional");
    setFilters(Column{
        Row{Group{"Data da OS/Venda:", periodo}, stretch(), rdgTipoAtendimento, rgTipo},
        share(1, Row{clbStatusOS, clbTipoOS}),
        Row{share(1, CmbCoordenador), share(1, CmbEmpresa), share(1, CmbRegional)},
        Row{share(2, CmbFilialOrigem), share(1, CmbFilialDestino), cbRecebedora},
    });
    preferredSize = {900, 480};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImpSinteticoDasOS::MontaRelatorio() const
{
    return CriaRelatorio("SinteticoDasOS.fr3")
        .data("frxDBDataset1", consulta(MontaQry(), "SinteticoDasOS_MontaQry.sql"))
        .set("Coordenador", "Coordenador: " + CmbCoordenador->currentText())
        .set("FilialPrestadora", "Filial Prestadora: " + CmbFilialOrigem->currentText())
        .set("FilialRecebedora", "Filial Recebedora: " + CmbFilialDestino->currentText())
        .set("Empresa", "Empresa: " + CmbEmpresa->currentText())
        .set("Regional", "Regional: " + CmbRegional->currentText())
        .set("Periodo", periodo->caption("De:  %1   até   %2"))
        .set("Status", "Status: " + clbStatusOS->textOr("TODOS OS STATUS"))
        .set("TipoOS", "Tipos de Os: " + clbTipoOS->textOr("TODOS OS TIPOS DE OS"));
}

/// A branch with both orders and sales has one line.
Sql TfrmImpSinteticoDasOS::MontaQry() const
{
    // The union has to be "union all": a plain union would merge two equal lines, and a branch
    // with the same figures in orders and in sales would be counted once.
    const Sql partes = rgTipo->index() == os      ? parcelasDasOS()
                       : rgTipo->index() == venda ? parcelasDasVendas()
                                                  : Sql("? union all ?", parcelasDasOS(), parcelasDasVendas());
    // Each part has at most one line for a branch name, and this outer sum joins the two: 10
    // instalments with 4 paid in orders and 5 with 2 paid in sales give 15 and 6.
    return Sql(R"(
        select X.nmFilial, sum(X.qtParcelas) as qtParcelas, sum(X.qtPagas) as qtPagas,
               sum(X.vlParcelas) as vlParcelas, sum(X.vlPagas) as vlPagas
        from (?) X
        group by X.nmFilial
        order by X.nmFilial)",
               partes);
}

/// By the branch that registered the order. Unless asked for, an order that its own branch receives is left out.
Sql TfrmImpSinteticoDasOS::parcelasDasOS() const
{
    // The five columns must keep the order they have in parcelasDasVendas, because a union pairs
    // columns by position. With the box unticked, an order without a receiving branch is dropped
    // too, as a comparison with null is not true.
    return Sql(R"(
        select F.nmFilial, sum(O.qtParcelas) as qtParcelas, sum(O.qtPagas) as qtPagas,
               sum(O.vlParcelas) as vlParcelas, sum(O.vlPagas) as vlPagas
        from vwOS O
        join tbgPessoa P on P.idPessoa = O.idUsuarioCadastro
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        where true)")
        .add(periodo->where("O.dtOS"))
        .add(rdgTipoAtendimento->where("O.flAtendimentoPorTelefone"))
        .add(CmbCoordenador->where("F.idCoordenador"))
        .add(CmbEmpresa->where("F.idEmpresa"))
        .add(CmbRegional->where("F.idRegional"))
        .add(CmbFilialOrigem->where("O.idFilialCadastro"))
        .add(CmbFilialDestino->where("O.idFilialDestino"))
        .add(clbStatusOS->where("O.idStatusOS"))
        .add(clbTipoOS->where("O.idTipoOS"))
        .addIf(!cbRecebedora->isChecked(), "and O.idFilialCadastro <> O.idFilialDestino")
        .add("group by F.nmFilial");
}

/// The selling branch stands for both branches; a sale has no status, type or kind of attendance.
Sql TfrmImpSinteticoDasOS::parcelasDasVendas() const
{
    return Sql(R"(
        select F.nmFilial, sum(O.qtParcelas) as qtParcelas, sum(O.qtPagas) as qtPagas,
               sum(O.vlParcelas) as vlParcelas, sum(O.vlPagas) as vlPagas
        from vwVenda O
        join tbgPessoa P on P.idPessoa = O.idUsuarioVende
        join tbgFilial F on F.idFilial = O.idFilialVende
        where true)")
        .add(periodo->where("O.dtVenda"))
        .add(CmbCoordenador->where("F.idCoordenador"))
        .add(CmbEmpresa->where("F.idEmpresa"))
        .add(CmbRegional->where("F.idRegional"))
        .add(CmbFilialOrigem->where("O.idFilialVende"))
        .add(CmbFilialDestino->where("O.idFilialVende"))
        .add("group by F.nmFilial");
}
