/*
 * Fits the instalment form to sales: it gives the base class the search fields, the grid columns,
 * the query that lists sales, the source of their instalments and the cancelling of a slip. The
 * idVenda that MontaQry selects is what parcelamentoDe later reads, so the column must stay in the
 * query. Receipts start from invoice ids alone, so the two static receipt methods need no open
 * form.
 */
#include "billing/writeoffs/ufrmBaixaParcelasVenda.h"

#include "core/relatorios.h"

namespace {

constexpr auto ocorrenciaDeCancelamento = "02";

// The order comes from a left join, so cdOS is null for a sale made without one, and the column
// then reads "Sem OS".
Value ordemDaVenda(const Record& venda)
{
    return venda.isNull("cdOS") ? "Sem OS" : venda.text("cdOS");
}

} // namespace

TfrmBaixaParcelasVenda::TfrmBaixaParcelasVenda()
    : TfrmBaixaParcelasPai(
          {"Venda", "Recibo de Parcelas da Venda", "Dados da Venda", "Forma de Pagamento"},
          {porNumero("Cód. Venda", "V.cdVenda"), contem("Cliente", "P.nmPessoa"), porDia("Data da Venda", "V.dtVenda")},
          {{"cdVenda", "Venda", 60},
           {"cliente", "Cliente", 300},
           {"dtVenda", "Data", 85, Format::date},
           {"", "OS", 70, Format::plain, ordemDaVenda},
           {"vlTotalVenda", "Valor Total", 90, Format::money}})
{
    BtnBaixar->hide();
}

Sql TfrmBaixaParcelasVenda::MontaQry(const Sql& condicao) const
{
    // The total is worked out from the components: 2 at 10.00 and 1 at 5.50 give 25.50, while a
    // sale with no components gives null, not zero. The placeholder takes a whole condition as an
    // Sql fragment, not a single value.
    return Sql(R"(select V.idVenda, V.cdVenda, V.dtVenda, O.cdOS, P.nmPessoa as cliente,
                         (select sum(C.qtComponente * C.vlComponente) from funComponenteVenda C
                          where C.idVenda = V.idVenda) as vlTotalVenda
                  from funVenda V
                  join tbgPessoa P on P.idPessoa = V.idPessoa
                  left join funOS O on O.idOS = V.idOS
                  where ?
                  order by V.idVenda)",
               condicao);
}

Parcelamento TfrmBaixaParcelasVenda::parcelamentoDe(const Record& venda) const
{
    return Parcelamento::daVenda(venda.integer("idVenda"));
}

/// Only the slips from before each bank had its own table.
void TfrmBaixaParcelasVenda::cancelaBoleto(const Record& parcela)
{
    // Yields at most one slip, the one processed last, with the higher idBoleto breaking a tie.
    // Without "nulls last" a descending sort would put slips with no processing date first.
    const Value idBoleto = db.value(R"(select B.idBoleto
                                       from tbgBoleto B
                                       join funFaturaVenda FV on FV.idFunFaturaVenda = B.idFunFaturaVenda
                                       where FV.idFatura = ? and FV.idFormaPagamento = ?
                                       order by B.dtProcessamento desc nulls last, B.idBoleto desc
                                       limit 1)",
                                    parcela["idFatura"], FormaPagamento::BoletoAVista);
    // An instalment without such a slip is no failure, so its write-off goes on.
    if (idBoleto.isNull())
        return;
    try {
        db.call("SPUtbgBoleto", {{"@idBoleto", idBoleto}, {"@cdOcorrencia", ocorrenciaDeCancelamento}});
    } catch (const ProcedureRefused&) {
        throw Error("ERRO ao gerar o cancelamento do boleto.");
    }
}

Rows TfrmBaixaParcelasVenda::MontaQryRecibos(const QList<int>& idFaturas)
{
    // The placeholders take, in order, the issuer's columns, the issuer's joins and the invoice
    // ids. Those joins must come before the one on tbgImagem, which relies on their alias E; the
    // logo is a left join, so a company without one still gets its receipts.
    return db.query(R"(
        select ?, I.Imagem as ImagemEmpresa, PS.nmPessoa as nmSolicitante, V.cdVenda,
               F.cdReferencia, F.vlFatura, F.dtVencimento, PG.nmFormaPagamento
        from cntFatura F
        join funFaturaVenda FV on FV.idFatura = F.idFatura
        join tbgFormaPagamento PG on PG.idFormaPagamento = FV.idFormaPagamento
        join funVenda V on V.idVenda = FV.idVenda
        join tbgPessoa PS on PS.idPessoa = V.idPessoa
        ?
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        where F.idFatura = any(?)
        order by F.dtVencimento, F.cdReferencia, F.idFatura)",
                    colunasDoEmitente(), emitente("V.idFilialVende"), idFaturas);
}

void TfrmBaixaParcelasVenda::VisualizaRecibo(const Rows& recibos)
{
    CriaRelatorio("ReciboDePagamentoVenda.fr3")
        .data("frxRecibo", recibos)
        .preview(topWindow(), {Export::pdf, Export::rtf, Export::jpeg});
}
