/*
 * Declares the form that holds a payment's documents in memory until its caller stores them. The
 * names given to the fields matter beyond the screen, since the parameters of each document are
 * built from them.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// Collects the documents of a payment. What they do not cover is paid in cash.
class TfrmDocumentosDaBaixa : public TfrmSimples {
public:
    /// Without a date the payment is made now.
    explicit TfrmDocumentosDaBaixa(Decimal vlTotal, QDate dtPagamento = {});

    /// After OK: stores the payment, its documents and the invoices that it pays.
    void GravaPagamentos(const QList<int>& idFaturas) const;

    // Public so that the caller can compare it with the invoices' total again before storing.
    const Decimal vlTotal;

private:
    struct Documento {
        QString nmTipoPagamento;
        // Parameters for SPItbgPagamentoDoc3, complete but for @idPagamento, which exists only
        // once the payment is stored.
        Params campos;
    };

    void FormShow() override;
    void CmbFormaPagamentoChange();
    void validaDeposito() const;
    void validaCartao() const;
    void btnAdicionarClick();
    void btnRemoverClick();
    void mostraDocumentos();
    Decimal vlRestante() const;

    QDate dtPagamento;
    std::vector<Documento> documentos;

    KeyedCombo* CmbFormaPagamento = choice("Forma de Pagamento:");
    // Has no parameter name, unlike the fields below, because btnAdicionarClick sets @vlPagamento
    // itself after rounding.
    TFloatEdt* EdtValor = money("Valor:");
    // The second argument becomes the parameter's name: "dsObservacoes" is read back as
    // "@dsObservacoes" in mostraDocumentos, so the two must change together.
    TextEdit* EdtObservacoes =
        text("Observações (Ex: Nº de autorização do cartão ou remetente do PIX)", "dsObservacoes", 150);
    KeyedCombo* CmbBancoDeposito = choice("Banco do Depósito/PIX:", "idBancoDeposito");
    DateEdit* edtDtDeposito = date("Dt.Depósito/PIX", "dtDeposito");
    TextEdit* edtNmDepositante = text("Nome do Depositante", "nmDepositante", 60)->nullWhenBlank();
    TextEdit* edtAutenticacao = text("Código de autenticação(6 digitos)", "cdAUT", 6)->nullWhenBlank();
    TextEdit* edtCartao = text("Últimos 4 digitos do Cartão", "cd4DigitosCartao", 4)->nullWhenBlank();
    // Grouping the fields lets CmbFormaPagamentoChange clear and hide them in one step.
    QWidget* pnlDadosDepositante = panel(Row{CmbBancoDeposito, edtDtDeposito, edtNmDepositante});
    QWidget* pnlCartao = panel(Row{edtAutenticacao, edtCartao, stretch()});
    Grid* LSV = grid({{"nmTipoPagamento", "Forma de Pagamento", 140},
                      {"vlPagamento", "Valor", 90, Format::money},
                      {"dsObservacoes", "Observações", 320}});
    DisplayField* LblValorTotal = shown("Valor Total do pagamento:", {}, Format::money);
    DisplayField* LblValorRestante = shown("Valor a pagar em espécie:", {}, Format::money);
    QPushButton* btnOK = button("OK", "dialog-ok", [this] { accept(); });
};
