/*
 * Gathers the documents of a payment whose total is fixed, and stores them when the caller asks.
 * Adding one checks the fields that its form of payment demands, turns them into procedure
 * parameters and appends them to a list in memory, from which the grid, the remainder and the OK
 * button are then refreshed. Adding or removing writes nothing to the database. GravaPagamentos,
 * called after OK, stores the payment first, because the documents and the invoice links carry its
 * id.
 */
#include "billing/writeoffs/ufrmDocumentosDaBaixa.h"

TfrmDocumentosDaBaixa::TfrmDocumentosDaBaixa(Decimal vlTotal, QDate dtPagamento)
    : TfrmSimples("Documentos da Baixa"), vlTotal(vlTotal), dtPagamento(dtPagamento)
{
    CmbFormaPagamento->onChosen([this] { CmbFormaPagamentoChange(); });
    setContents(Column{
        Row{sized(22, CmbFormaPagamento), EdtValor, stretch()},
        pnlDadosDepositante,
        pnlCartao,
        Row{EdtObservacoes, button("Adicionar", "list-add", [this] { btnAdicionarClick(); })},
        boldLabel("DOCUMENTOS INCLUÍDOS"),
        LSV,
        Row{LblValorTotal, LblValorRestante, stretch(),
            button("Remover", "list-remove", [this] { btnRemoverClick(); })},
        Row{stretch(), btnOK, button("Cancelar", "dialog-cancel", [this] { reject(); })},
    });
}

void TfrmDocumentosDaBaixa::FormShow()
{
    CmbBancoDeposito->fill(
        db.query("select idBanco, nmBanco from tbgBanco where flExibeNaTelaDeBaixa order by nmBanco"), "-- Selecione");
    // Documents are stored under the older id of their form of payment, so types where it is null
    // or zero are not offered.
    CmbFormaPagamento->fill(db.query(R"(
        select idTipoPagamento, nmTipoPagamento, idFormaPagamentoAntiga, flExigeDadosDeposito, flExigeDadosCartao
        from finTipoPagamento
        where flExibeNaTelaDeBaixa and idFormaPagamentoAntiga > 0
        order by nmTipoPagamento)"));
    // Sets the panels to suit the form of payment that the list starts with.
    CmbFormaPagamentoChange();
    LblValorTotal->setValue(vlTotal);
    mostraDocumentos();
}

void TfrmDocumentosDaBaixa::CmbFormaPagamentoChange()
{
    // Both panels are emptied before either is hidden, so that bank or card data typed for one
    // form of payment does not end up in a document of another.
    clearFields(pnlDadosDepositante);
    clearFields(pnlCartao);
    pnlDadosDepositante->setVisible(CmbFormaPagamento->record().flag("flExigeDadosDeposito"));
    pnlCartao->setVisible(CmbFormaPagamento->record().flag("flExigeDadosCartao"));
}

void TfrmDocumentosDaBaixa::validaDeposito() const
{
    require(CmbBancoDeposito->key() > 0, "Informe o Banco do Déposito.", CmbBancoDeposito);
    require(edtDtDeposito->date().isValid(), "A data do Déposito é Obrigatória.", edtDtDeposito);
    require(!edtNmDepositante->isBlank(), "O nome do depositante é obrigatório .", edtNmDepositante);
}

void TfrmDocumentosDaBaixa::validaCartao() const
{
    require(!edtAutenticacao->isBlank(), "Informe o Código de Autenticação.", edtAutenticacao);
    require(edtAutenticacao->text().trimmed().size() == 6, "Informe o Código de Autenticação deve contér 6 digitos.",
            edtAutenticacao);
    require(digitsOf(edtCartao->text()).size() == 4, "Informe os 4 últimos número do cartão.", edtCartao);
}

void TfrmDocumentosDaBaixa::btnAdicionarClick()
{
    const Record tipo = CmbFormaPagamento->record();
    require(bool(tipo), "A forma de pagamento é obrigatória.", CmbFormaPagamento);
    if (tipo.flag("flExigeDadosDeposito"))
        validaDeposito();
    if (tipo.flag("flExigeDadosCartao"))
        validaCartao();
    // Rounding comes before the checks, so the amount compared is the amount stored: 10.005
    // becomes 10.01.
    const Decimal valor = EdtValor->Valor().rounded(2, Rounding::halfAway);
    require(valor >= 0, "O valor digitado não pode ser negativo.", EdtValor);
    // With a total of 100.00 and 60.00 already listed, at most 40.00 is accepted, which keeps the
    // remainder from going below zero.
    require(valor <= vlRestante(), "O valor digitado não pode ser maior que o restante.", EdtValor);

    Params campos = parametersOf(this);
    // These two are set by hand: the form of payment needs its older id, and the amount its
    // rounded value.
    campos.set("@idFormaPagamento", tipo["idFormaPagamentoAntiga"]).set("@vlPagamento", valor);
    documentos.push_back({tipo.text("nmTipoPagamento"), campos});
    mostraDocumentos();
}

void TfrmDocumentosDaBaixa::btnRemoverClick()
{
    const Record linha = LSV->requireCurrent("Você deve selecionar uma linha antes de clicar em 'Remover'");
    // The row's index serves as the position in documentos, which holds because mostraDocumentos
    // adds one row for each document, in the same order.
    documentos.erase(documentos.begin() + linha.index());
    mostraDocumentos();
}

Decimal TfrmDocumentosDaBaixa::vlRestante() const
{
    Decimal restante = vlTotal;
    for (const Documento& documento : documentos)
        restante -= documento.campos["@vlPagamento"].decimal();
    return restante;
}

void TfrmDocumentosDaBaixa::mostraDocumentos()
{
    Rows linhas({"nmTipoPagamento", "vlPagamento", "dsObservacoes"});
    for (const auto& [nmTipoPagamento, campos] : documentos)
        linhas.append({nmTipoPagamento, campos["@vlPagamento"], campos["@dsObservacoes"]});
    LSV->setRows(linhas);
    LblValorRestante->setValue(vlRestante());
    // A payment wholly in cash cannot be confirmed here, so a caller that gets OK knows there is
    // at least one document.
    btnOK->setEnabled(!documentos.empty());
    CmbFormaPagamento->setFocus();
}

void TfrmDocumentosDaBaixa::GravaPagamentos(const QList<int>& idFaturas) const
{
    Transaction transaction(db);
    const Value quando = dtPagamento.isValid() ? Value(dtPagamento) : Value(Geral.DataServidor());
    // Stores the full total, not the sum of the documents: for 100.00 with 60.00 documented, the
    // payment is 100.00 and the other 40.00 is cash.
    const Value idPagamento =
        db.call("SPITbgPagamento",
                {{"@dtPagamento", quando}, {"@vlPagamento", vlTotal}, {"@idUsuario", Geral.idUsuario}})["@idPagamento"];
    // Each document is copied, since adding the payment's id changes its parameters and this
    // method is const.
    for (Documento documento : documentos)
        db.call("SPItbgPagamentoDoc3", documento.campos.set("@idPagamento", idPagamento));
    for (const int idFatura : idFaturas)
        db.call("SPITbgFaturaPagamento", {{"@idFatura", idFatura}, {"@idPagamento", idPagamento}});
    transaction.commit();
}
