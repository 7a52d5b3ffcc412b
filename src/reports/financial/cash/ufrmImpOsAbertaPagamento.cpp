/*
 * Lists orders on contracts with the number and value of the monthly fees paid in a window of days
 * after each order. The printed report and the spreadsheet both start from `qry`, which reads the
 * filters and queries the database anew each time. It refuses an empty result, so neither output
 * has to handle one.
 */
#include "reports/financial/cash/ufrmImpOsAbertaPagamento.h"

namespace {

/// The window of the payments, in days after the order's day: from `vlInteger` to the whole part of `vlReal`.
constexpr int parametroJanelaDePagamento = 9315;
/// The contract's monthly fee.
constexpr int faturaMensalidade = 2;

} // namespace

TfrmImpOSAbertaPagamento::TfrmImpOSAbertaPagamento()
    : TfrmRelatorio("Relatório de OS Abertas - Pagamento"),
      clbEmpresa(checkFilter("EMPRESAS", visiveis("idEmpresa", "nmRazaoSocial", "flEmpresaDesativada"),
                             "Marca / Desmarca Todos")),
      clbRegional(checkFilter("REGIONAL", visiveis("idRegional", "nmRegional", "flRegionalDesativada"),
                              "Marca / Desmarca Todos")),
      clbFilialAdm(
          checkFilter("FILIAL ADM",
                      visiveis("idFilialAdministrativa", "nmFilialAdministrativa", "flFilialAdministrativaDesativada"),
                      "Marca / Desmarca Todos")),
      clbRecebedora(checkFilter("FILIAL RECEBEDORA", visiveis("idFilial", "nmFilial", "flFilialDesativada"),
                                "Marca / Desmarca Todos"))
{
    periodo->messages("Informe uma data Inicial Válida", "Informe uma data Final Válida");
    // From 1 to 10 payments at first, so orders without a payment in the window appear only when
    // the lower limit is set to 0.
    edtQtIni->setValor(1);
    edtQtFim->setValor(10);
    setFilters(Column{
        share(1, Row{share(2, clbEmpresa), share(1, clbRegional), share(1, clbFilialAdm), share(1, clbRecebedora)}),
        Row{periodo, edtQtIni, edtQtFim, rgOS, stretch()},
    });
    preferredSize = {1000, 420};
    addExcel(
        "Excel", [this] { return MontaPlanilha(); }, "Montando Excel...");
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

Report TfrmImpOSAbertaPagamento::MontaRelatorio() const
{
    return CriaRelatorio("OSAbertaPagamento.fr3").data("Relatorio", qry()).set("Periodo", periodo->caption());
}

Workbook TfrmImpOSAbertaPagamento::MontaPlanilha() const
{
    // Runs before the workbook exists, so a refusal leaves nothing half built.
    const Rows ordens = qry();
    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "OS_aberta", "OS Abertas com Pagamentos");
    const QStringList titulos = {"OS", "Data OS", "Contrato", "Filial", "Qt. Paga", "Valor"};
    for (int coluna = 0; coluna < titulos.size(); ++coluna)
        AddCabecalhoExcel(planilha, 4, 2 + coluna, titulos[coluna]);
    // The headings are on row 4. Each order moves the row on before writing, so the first one
    // lands on row 5.
    int linha = 4;
    for (const Record& ordem : ordens) {
        ++linha;
        AddConteudoExcel(planilha, linha, 2, ordem["cdOS"]);
        AddConteudoExcel(planilha, linha, 3, formatDate(ordem.date("dtOS")), SheetFormat::text);
        AddConteudoExcel(planilha, linha, 4, ordem["cdContrato"]);
        AddConteudoExcel(planilha, linha, 5, ordem.text("nmFilial").trimmed());
        AddConteudoExcel(planilha, linha, 6, ordem["QtdPaga"]);
        AddConteudoExcel(planilha, linha, 7, ordem["vlPago"], SheetFormat::money);
    }
    // The old value goes to `ultima` before `linha` moves on to the row of totals: three orders
    // fill rows 5 to 7, `ultima` is 7 and the totals go to row 8. With no orders the range would
    // run from 5 to 4, which the refusal in `qry` prevents.
    const int ultima = linha++;
    AddRodapeExcel(planilha, linha, 2, QString("TOTAIS"));
    AddRodapeExcel(planilha, linha, 5, Formula::count(CellRange::column(2, 5, ultima)));
    AddRodapeExcel(planilha, linha, 6, Formula::sum(CellRange::column(6, 5, ultima)));
    AddRodapeExcel(planilha, linha, 7, Formula::sum(CellRange::column(7, 5, ultima)), {.format = SheetFormat::money});
    planilha.fitColumns();
    return pasta;
}

/// Only branches that the user may see, whether or not any is ticked. A fee counts when it is paid, not deleted, on a
/// day of the window, both ends included.
Rows TfrmImpOSAbertaPagamento::qry() const
{
    // The count has no grouping, so the lateral query gives a row with 0 even when nothing was
    // paid, and the limits on `QtdPaga` decide whether the order stays. With `vlInteger` 5 and
    // `vlReal` 30.9, an order of 1 March counts payments from 6 to 31 March; the casts to date
    // drop the time, so a payment late on the last day is in. If the parameter is missing, its
    // nulls match no payment and the count is 0. Fees belong to the contract, so two orders on it
    // can each count the same payment.
    const Sql sql = Sql(R"(
        select O.cdOS, O.dtOS, C.cdContrato, F.nmFilial, FA.QtdPaga, coalesce(FA.vlPago, 0) as vlPago
        from funOS O
        join cntContrato C on C.idContrato = O.idContrato
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join tbgFilial F on F.idFilial = O.idFilialDestino
        left join cntParametro P on P.idParametro = ?
        cross join lateral (
            select count(FA.idFatura)::integer as QtdPaga, sum(FA.vlPago) as vlPago
            from cntFatura FA
            where FA.idContrato = C.idContrato and not FA.flExcluida and FA.idTipoFatura = ?
              and FA.dtPago::date >= O.dtOS::date + P.vlInteger
              and FA.dtPago::date <= O.dtOS::date + trunc(P.vlReal)::integer) FA
        where ? and FA.QtdPaga between ? and ?)",
                        parametroJanelaDePagamento, faturaMensalidade, filialVisivel("F.idFilial"), edtQtIni->Valor(),
                        edtQtFim->Valor())
                        .add(periodo->where("O.dtOS"))
                        .add(rgOS->where("O.flOSDeMembro"))
                        .add(clbEmpresa->where("F.idEmpresa"))
                        .add(clbRegional->where("F.idRegional"))
                        .add(clbFilialAdm->where("F.idFilialAdministrativa"))
                        .add(clbRecebedora->where("F.idFilial"))
                        .add("order by F.nmFilial, O.cdOS");
    const Rows ordens = db.query(sql);
    // Reached from both outputs, so the user gets the same message from either.
    require(!ordens.isEmpty(), "Não Existe dados para ser exibidos!");
    return ordens;
}
