/*
 * Reports component sales through three statements that share one source. origem returns the from
 * and where with the filters applied, and Visualizar puts a different select list before it for
 * the detail rows, the sales by seller's branch and the payments. The source joins the lines and
 * the invoices of a sale independently, so it repeats each line for each invoice; the two
 * summaries undo this with distinct. What follows origem must fit after an open where: a further
 * condition, a grouping or an order.
 */
#include "reports/financial/sales/ufrmImpVendaDeComponentes.h"

namespace {

// The values are positions in cbbStatus, rgEstoque and rgTipoVenda, so their order must match the
// options there. The first of each adds no condition in origem.
enum Status { todos, emAberto, pago };
enum Estoque { qualquer, baixo, pendente };
enum TipoVenda { todas, regular, usoFuturo };

} // namespace

TfrmImpVendaDeComponentes::TfrmImpVendaDeComponentes()
    : TfrmRelatorio("Venda de Componentes"),
      cbbCidade(comboFilter("Cidade:", "--TODAS AS CIDADES",
                            {Sql(R"(select C.idCidade, rtrim(C.nmCidade) || ' - ' || rtrim(E.sgEstado)
                                    from tbgCidade C join tbgEstado E on E.idEstado = C.idEstado
                                    where true)"),
                             Sql("E.sgEstado, C.nmCidade, 1")}))
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    cbbFilialAdm->follows(CmbRegional, "idRegional");
    cmbFilial->follows(CmbEmpresa, "idEmpresa");
    cmbFilial->follows(CmbRegional, "idRegional");
    cmbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    cbbStatus->setCurrentIndex(todos);
    rgEstoque->setIndex(qualquer);
    rgTipoVenda->setIndex(todas);
    setFilters(Column{
        Group{"Informe o período:", Row{periodo, stretch()}},
        CmbEmpresa,
        CmbRegional,
        cbbFilialAdm,
        cmbFilial,
        cbbCidade,
        Row{cbbStatus, stretch()},
        Row{rgEstoque, rgTipoVenda},
        stretch(),
    });
    preferredSize = {520, 0};
    addPreview({Export::pdf, Export::rtf}, [this] { return Visualizar(); });
}

/// A row for each line and each invoice of the sale, which the template adds up once each. Invoices that were
/// deleted are left out, so that a sale with only those is one without invoices.
Report TfrmImpVendaDeComponentes::Visualizar() const
{
    // A sale with 2 lines and 3 invoices gives 6 rows; idComponenteVenda and idFatura are selected
    // so that repeats can be told apart.
    const Sql qry = Sql(R"(
        select V.idVenda, V.cdVenda, V.dtVenda, C.nmComponente as COMPONENTE, CV.idComponenteVenda,
               CV.vlComponente, CV.qtComponente, CV.vlDesconto as vldesconto,
               CV.qtComponente * CV.vlComponente - CV.vlDesconto as TOTALCOMPONENTE, F.idFatura, F.dtVencimento,
               F.dtPago, coalesce(F.vlPago, 0) as VLPAGO, P.nmFormaPagamento, VO.idOSCreditoFuturo
        ? order by V.dtVenda, V.cdVenda, F.dtVencimento, F.idFatura, CV.idComponenteVenda)",
                        origem());
    // By the seller's own branch, whatever the branch of the sale.
    const Sql qryResumo = Sql(R"(
        select coalesce(FU.nmFilial, 'NÃO INFORMADA!') as nmFilial,
               coalesce(C.nmComponente, 'NÃO INFORMADO!') as nmComponente,
               count(distinct V.idVenda)::integer as qtdVenda
        ? group by 1, 2 order by 1, 2)",
                              origem());
    // The distinct runs before the sum: an invoice with 300 paid, on a sale with 2 lines, comes
    // twice and would add up to 600. The extra condition drops the null row of sales without
    // invoices.
    const Sql qryResumoPagamento = Sql(R"(
        select X.nmFormaPagamento, coalesce(sum(X.vlPago), 0) as vlTotal
        from (select distinct F.idFatura, F.vlPago, P.nmFormaPagamento ? and F.idFatura is not null) X
        group by 1 order by 1)",
                                       origem());
    // Indexed by the same positions as Status; value gives an empty string for an index out of
    // range.
    static const QStringList statusPago = {"TODOS", "EM ABERTO", "EFETUADO"};
    return CriaRelatorio("VendaDeComponentes.fr3")
        .data("frxDBDataset1", db.query(qry))
        .data("frxDBDataset2", db.query(qryResumo))
        .data("frxDBDataset3", db.query(qryResumoPagamento))
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("Cidade", cbbCidade->currentText())
        .set("Periodo", periodo->caption("%1 ao dia %2"))
        .set("StatusPago", statusPago.value(cbbStatus->currentIndex()));
}

/// Only sales of the branches that the user may see, whatever is chosen.
Sql TfrmImpVendaDeComponentes::origem() const
{
    // The bracketed join lets a deleted invoice take its funFaturaVenda row with it, so no form of
    // payment is left behind. Each lateral select has limit 1 so that it cannot multiply the rows;
    // for the future credit the highest idRegistro wins. The status and stock conditions test
    // joined rows, not whole sales: with one invoice paid and one open, emAberto keeps only the
    // open one. Being null after a left join, dtPago and idMovimento also let sales without
    // invoices through emAberto and sales without lines through pendente.
    return Sql(R"(
        from funVenda V
        join tbgFilial FL on FL.idFilial = V.idFilialVende
        left join (funFaturaVenda FV join cntFatura F on F.idFatura = FV.idFatura and not F.flExcluida)
               on FV.idVenda = V.idVenda
        left join tbgFormaPagamento P on P.idFormaPagamento = FV.idFormaPagamento
        left join funComponenteVenda CV on CV.idVenda = V.idVenda
        left join vwComponente C on C.idComponente = CV.idComponente
        left join lateral (select idCidade from vwEndereco where idLogradouro = V.idLogradouroReside limit 1) E
               on true
        left join lateral (select VO.idOS::text as idOSCreditoFuturo
                           from funVendaOSCreditoFuturo VO
                           where VO.idVenda = V.idVenda
                           order by VO.idRegistro desc
                           limit 1) VO on true
        left join segUsuario U on U.idPessoa = V.idUsuarioVende
        left join tbgFilial FU on FU.idFilial = U.idFilial
        where ?)",
               filialVisivel("V.idFilialVende"))
        .add(periodo->where("V.dtVenda"))
        .add(CmbEmpresa->where("FL.idEmpresa"))
        .add(CmbRegional->where("FL.idRegional"))
        .add(cmbFilial->where("FL.idFilial"))
        .add(cbbFilialAdm->where("FL.idFilialAdministrativa"))
        .add(cbbCidade->where("E.idCidade"))
        .addIf(cbbStatus->currentIndex() == emAberto, "and F.dtPago is null")
        .addIf(cbbStatus->currentIndex() == pago, "and F.dtPago is not null")
        .addIf(rgEstoque->index() == baixo, "and CV.idMovimento is not null")
        .addIf(rgEstoque->index() == pendente, "and CV.idMovimento is null")
        .addIf(rgTipoVenda->index() == regular, "and not V.flVendaUsoFuturo")
        .addIf(rgTipoVenda->index() == usoFuturo, "and V.flVendaUsoFuturo");
}
