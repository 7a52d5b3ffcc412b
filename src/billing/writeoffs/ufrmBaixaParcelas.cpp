/*
 * Fits the write-off window to the instalments of an order. The base class runs the flow and calls
 * back here for the query, for cancelling the slip of a paid instalment and for the receipts. A
 * receipt takes two steps, its rows first and then the preview; both are static, so that they work
 * without this window.
 */
#include "billing/writeoffs/ufrmBaixaParcelas.h"

#include "billing/instalments/boletosDasParcelas.h"
#include "billing/slips/uBoletoUnificado.h"
#include "core/relatorios.h"

namespace {

/// A CPF is found with or without its mask and its leading zeros.
Sql porCPF(const QString& typed)
{
    // Typed as "1234567-89", it is looked up as "00123456789". Text without any digit becomes
    // eleven zeros.
    return Sql("PF.cdCPF = ?", digitsOf(typed).rightJustified(11, '0'));
}

} // namespace

// The searches appear in this order, and their conditions use the table aliases of `MontaQry`, so
// the two must change together. The last one has no caption and ignores the text: it finds every
// order.
TfrmBaixaParcelas::TfrmBaixaParcelas()
    : TfrmBaixaParcelasPai({"OS", "Baixa de Parcelas", "Dados da Os", "Forma Pagamento"},
                           {porNumero("Nº da OS", "OS.cdOS"),
                            {"CPF do Solicitante", porCPF},
                            contem("Nome do Solicitante", "P1.nmPessoa"),
                            contem("Nome do Falecido", "P2.nmPessoa"),
                            porDia("Data da OS", "OS.dtOS"),
                            {"", [](const QString&) { return Sql("true"); }}},
                           {{"cdOS", "OS", 60},
                            {"dtOS", "Data", 85, Format::date},
                            {"cdContrato", "Contrato", 70},
                            {"nmSolicitante", "Solicitante", 230},
                            {"nmFalecido", "Falecido", 230}})
{
}

Sql TfrmBaixaParcelas::MontaQry(const Sql& condicao) const
{
    // The condition takes the place of the `?` as a piece of SQL with its own values. The left
    // joins keep orders whose requester has no CPF record or that have no contract.
    return Sql(
        R"(select OS.idOS, OS.cdOS, OS.dtOS, C.cdContrato, P1.nmPessoa as nmSolicitante, P2.nmPessoa as nmFalecido
                  from funOS OS
                  join tbgPessoa P1 on P1.idPessoa = OS.idPessoaSolicitante
                  join tbgPessoa P2 on P2.idPessoa = OS.idPessoaFalecida
                  left join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaSolicitante
                  left join cntContrato C on C.idContrato = OS.idContrato
                  where ?
                  order by OS.idOS)",
        condicao);
}

void TfrmBaixaParcelas::cancelaBoleto(const Record& parcela)
{
    // `baixaParcela` calls this inside its transaction, after recording the payment: an exception
    // here undoes the payment as well.
    CancelaBoletosDaFaturaBaixada(parcela.integer("idFatura"), parcela.text("cdReferencia"));
}

Rows TfrmBaixaParcelas::MontaQryRecibos(const QList<int>& idFaturas)
{
    // The first two `?` take pieces of SQL and only the last takes the ids. The columns and the
    // logo's join use the aliases that `emitente` brings in, so its joins must stand before the
    // logo's. An invoice without an order or a form of payment gives no row; one without a logo
    // still does.
    return db.query(R"(
        select ?, I.Imagem2 as ImagemEmpresa, PS.nmPessoa as nmSolicitante, OS.cdOS, OS.idFilialDestino,
               F.cdReferencia, F.vlPago, NExtenso(F.vlPago) as vlPagoExtenso, F.dtVencimento, F.dtPago,
               PG.nmFormaPagamento
        from cntFatura F
        join funFaturaOS FO on FO.idFatura = F.idFatura
        join tbgFormaPagamento PG on PG.idFormaPagamento = FO.idFormaPagamento
        join funOS OS on OS.idOS = FO.idOS
        join tbgPessoa PS on PS.idPessoa = OS.idPessoaSolicitante
        ?
        left join tbgImagem I on I.idImagem = FL.idImagemLogo
        where F.idFatura = any(?)
        order by F.dtVencimento, F.cdReferencia, F.idFatura)",
                    colunasDoEmitente(), emitente("OS.idFilialDestino"), idFaturas);
}

void TfrmBaixaParcelas::VisualizaRecibo(const Rows& recibos)
{
    CriaRelatorio("ReciboDePagamentoOS.fr3")
        .data("frxRecibo", recibos)
        .preview(topWindow(), {Export::pdf, Export::rtf, Export::jpeg});
}
