/*
 * Finds an order or a sale, lists its instalments and reverses the last paid one. Opening runs the
 * finder through btnOutraOsClick, which stores the key; MontaQRY then fills the header and calls
 * MontaQryParcelas for the list. TipoVenda decides throughout whether idVenda or idOs counts.
 * btnEstornoClick works on the row picked in that list and has the instalments reloaded
 * afterwards.
 */
#include "service_orders/reversal/ufrmEstornoParcelamento.h"

#include "billing/instalments/Parcelamento.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/reversal/estorno.h"

#include <tuple>

namespace {

constexpr char selecioneAUltimaPaga[] = "Selecione a última parcela paga para efetuar o estorno.";

// Pads to eight digits, so 1234 gives 00001234. The true argument cuts a longer number to its
// first eight digits: 123456789 gives 12345678. Zero shows as a blank.
Value nossoNumero(const Record& parcela)
{
    const qint64 numero = parcela["nnDocumento"].bigInteger();
    return numero == 0 ? QString(" ") : QString::number(numero).rightJustified(8, '0', true);
}

} // namespace

TfrmEstornoParcelamento::TfrmEstornoParcelamento() : TfrmSimples("Estorno da Parcela")
{
    LsvParcelamento->setColumns({{"cdReferencia", "Referência", 70},
                                 {"dtVencimento", "Data de vencimento", 100, Format::date},
                                 {"vlFatura", "Valor da fatura", 90, Format::money},
                                 {"nmFormaPagamento", "Forma de pagamento", 140},
                                 {"", "Nosso número", 90, Format::plain, nossoNumero},
                                 {"dtPago", "Data de pagamento", 100, Format::date},
                                 {"vlPago", "Valor Pago", 90, Format::money},
                                 {"nmLogin", "Usuário", 90},
                                 {"nmUsuario", "Nome do Usuário", 180}});
    auto* cabecalho = new QFormLayout;
    cabecalho->addRow(lblOsNome, lblOs);
    cabecalho->addRow(label("Solicitante:"), lblnmSolicitante);
    cabecalho->addRow(lblTipoNOme, lblTipoOs);
    cabecalho->addRow(lblStatusNome, lblStatusOS);
    cabecalho->addRow(label("Filial:"), lblFilial);
    setContents(Column{
        Group{"Dados", cabecalho},
        share(1, LsvParcelamento),
        Row{share(1, edtMotivoEstorno)},
        Row{stretch(), button("Estornar Parcela", "edit-undo", [this] { btnEstornoClick(); }),
            button("Outra OS", "edit-find", [this] { btnOutraOsClick(); })},
    });
    preferredSize = {980, 520};
}

/// Cancelling the finder leaves what was shown, and so does an order or a sale that cannot be shown: the list is
/// always that of the header.
void TfrmEstornoParcelamento::btnOutraOsClick()
{
    // Also run on opening: cancelling then leaves both keys 0 and the list empty.
    TfrmLocalizaOS finder;
    if (!finder.ShowModal())
        return;
    // A tuple of copies, so it keeps the old values while the members change; the std::tie below
    // writes them back. The three go together, as a key restored without TipoVenda would be read
    // as the wrong kind.
    const auto mostrado = std::tuple{TipoVenda, idOs, idVenda};
    TipoVenda = finder.escolheuVenda();
    (TipoVenda ? idVenda : idOs) = finder.qry().integer(TipoVenda ? "idVenda" : "idOS");
    if (!MontaQRY())
        std::tie(TipoVenda, idOs, idVenda) = mostrado;
}

/// An order or a sale without its requester is not shown.
bool TfrmEstornoParcelamento::MontaQRY()
{
    // The joins are inner, so a missing requester or branch gives no row, and for an order a
    // missing type or status does so as well.
    const Record cabecalho = TipoVenda ? db.first(R"(
        select V.cdVenda as codigo, P.nmPessoa as nmSolicitante, FL.nmFilial
        from funVenda V
        join tbgPessoa P on P.idPessoa = V.idPessoa
        join tbgFilial FL on FL.idFilial = V.idFilialVende
        where V.idVenda = ?)",
                                                  idVenda)
                                       : db.first(R"(
        select OS.cdOS as codigo, P.nmPessoa as nmSolicitante, TOS.nmTipoOS, SOS.nmStatusOS, FL.nmFilial
        from funOS OS
        join tbgPessoa P on P.idPessoa = OS.idPessoaSolicitante
        join funTipoOS TOS on TOS.idTipoOS = OS.idTipoOS
        join funStatusOS SOS on SOS.idStatusOS = OS.idStatusOS
        join tbgFilial FL on FL.idFilial = OS.idFilialCadastro
        where OS.idOS = ?)",
                                                  idOs);
    // Leaves before any label changes, so the old header still matches the key that the caller
    // puts back.
    if (!cabecalho)
        return false;
    lblOsNome->setText(TipoVenda ? "Nº Venda" : "OS nº");
    lblOs->setText(cabecalho.text("codigo"));
    lblnmSolicitante->setText(cabecalho.text("nmSolicitante").trimmed());
    lblFilial->setText(cabecalho.text("nmFilial").trimmed());
    // A sale's query brings no type or status, so those captions and values are hidden rather than
    // left with an earlier order's text.
    for (QLabel* rotulo : {lblTipoNOme, lblTipoOs, lblStatusNome, lblStatusOS})
        rotulo->setVisible(!TipoVenda);
    if (!TipoVenda) {
        lblTipoOs->setText(cabecalho.text("nmTipoOS").trimmed());
        lblStatusOS->setText(cabecalho.text("nmStatusOS").trimmed());
    }
    MontaQryParcelas();
    return true;
}

void TfrmEstornoParcelamento::MontaQryParcelas()
{
    const Parcelamento parcelamento = TipoVenda ? Parcelamento::daVenda(idVenda) : Parcelamento::daOS(idOs);
    LsvParcelamento->setRows(parcelamento.parcelas());
}

/// Both refusals are told, one after the other.
void TfrmEstornoParcelamento::btnEstornoClick()
{
    const Record parcela = LsvParcelamento->requireCurrent(selecioneAUltimaPaga);
    const Rows parcelas = LsvParcelamento->rows();
    // The position is looked up by idFatura in the rows on show. If it is not found, indexOf gives
    // -1, which podeEstornar refuses.
    const bool ultimaPaga =
        podeEstornar(parcelas, int(parcelas.integers("idFatura").indexOf(parcela.integer("idFatura"))));
    if (!ultimaPaga)
        showInformation(selecioneAUltimaPaga);
    // Spaces count, as the text is not trimmed: 19 characters are refused, 20 pass.
    require(edtMotivoEstorno->text().size() >= tamanhoMinimoDoMotivo,
            "O motivo do estorno deve ser digitado com pelo menos 20 caracteres!", edtMotivoEstorno);
    if (!ultimaPaga)
        return;

    // Of the instalment only its key goes to the database, with the reason; the second step
    // reloads the list so that dtPago shows the new state.
    actAndRefresh(
        [&] {
            EstornaParcela(parcela.integer("idFatura"), edtMotivoEstorno->text());
            showInformation("Estorno efetivado!");
        },
        [this] { MontaQryParcelas(); });
}
