/*
 * Holds the state of one negotiation at a time and the widgets that show it. The debt read for the
 * chosen order feeds the plan, the accepted plan waits in lancadas, and the save turns it into an
 * agreement known by idAcordo. Estado decides which of these steps the buttons allow.
 */
#pragma once

#include "agreements/debt/acordo.h"
#include "agreements/debt/regras.h"
#include "core/forms/ufrmSimples.h"

/// Rolls the unpaid invoices of an order into a new plan.
class TfrmConfigurarAcordoPAI : public TfrmSimples {
public:
    TfrmConfigurarAcordoPAI();

private:
    // SemOS also covers an order with no invoices to negotiate. Gravado opens printing and mailing
    // and closes the plan to editing.
    enum class Estado { SemOS, Negociando, Gravado };

    void FormShow() override;
    void HabilitaComponentes(Estado estado);

    // The order and the staff.
    void btnOutraOSClick();
    void MontaDados(int idOS);
    void MontaCabecalho();
    void PreparaJanela();
    void MontaExecutante();

    // The plan.
    PlanoDeAcordo plano() const;
    void EdtValorEntradaChange();
    void CalculaValorParcela();
    bool descontoAcimaDoLimite() const;
    void exigeDescontoNoLimite() const;
    void exigeQuantidade();
    void btnLancarFaturasClick();
    void InsereFaturaNaLista(std::vector<TParcela> parcelas);

    // The save, and what follows it.
    void BtnGravarClick();
    void ValidaDadosCobranca();
    Rows faturasComBoleto() const;
    void MontaFaturasDoAcordo();
    void btnImprimirBoletoClick();
    void btnLinkClick();

    // Its os record is replaced by a fresh one during the save, whereas the invoices stay as read
    // when the order was chosen.
    DividaDaOS divida;
    /// The discount limit.
    Decimal vlTotalDesconto;
    // The instalments accepted by the last launch. Empty means there is nothing to save.
    std::vector<TParcela> lancadas;
    // Keeps the last saved number when another order is chosen. The buttons that use it are
    // enabled only in Gravado, right after it has been set.
    int idAcordo = 0;

    QLabel* LblOS = heading();
    QLabel* lblContrato = boldLabel();
    DisplayField* LblCliente = shown("Cliente:", "nmPessoa");
    DisplayField* LblTelefone = shown("Telefone:", "cdTelefones");
    DisplayField* LblEndereco = shown("Endereço:", "dsEndereco");
    DisplayField* LblBairroCidade = shown("Bairro/Cidade", "dsBairroCidade");
    DisplayField* LblCEP = sized(10, shown("CEP", "cdCEP"));
    // Members are initialised in the order of declaration, so this panel has to stay below the
    // fields it lays out.
    QWidget* pnlCliente = panel(
        Row{share(3, LblCliente), share(2, LblTelefone), share(3, LblEndereco), share(3, LblBairroCidade), LblCEP});

    KeyedCombo* CmbFiliais = choice("Exibir somente executantes da Filial:");
    KeyedCombo* CmbExecutante = choice("Executante:");
    KeyedCombo* CmbGerente = choice("Gerente:");
    /// The collection note puts 15 characters before it.
    TextEdit* EdtDsAcordo = text("Histórico (máximo 250 caracteres)", {}, 235);
    DateEdit* EdtDtAcordo = date("Data do Acordo:");
    TFloatEdt* EdtValorEntrada = money("Valor da Entrada:");
    DateEdit* EdtDataEntrada = date("Data da Entrada:");
    KeyedCombo* CmbFormaPagamentoEntrada = choice("Forma de Pagamento da Entrada:");
    TFloatEdt* EdtValorDesconto = money("Valor Desconto:");
    TextEdit* EdtDsObservacao = text("Observações (máximo 250 caracteres)", {}, 235);
    TIntegerEdt* EdtQtParcelas = integer("Qtd. Parcelas:");
    DisplayField* EdtValorParcelas = shown("Valor das Parcelas:", {}, Format::money);
    DateEdit* EdtPrimeiroVencimento = date("Primeiro Vencimento:");
    KeyedCombo* CmbFormaPagamento = choice("Forma de Pagamento das Parcelas:");
    // Built in the constructor body, which also adds the launch button to it.
    QWidget* pnlAcordo;

    Grid* LSV = named("LSV", grid()->lines(5));
    QLabel* lblValorTotalAberto = boldLabel();
    Grid* LSVFaturasDoAcordo = named("LSVFaturasDoAcordo", grid()->lines(5));
    QLabel* lblValorTotalAcordo = boldLabel();
    QLabel* lblDiferencaValores = boldLabel({}, Qt::red);

    QPushButton* btnOutraOS = button("&Outra OS", "edit-find", [this] { btnOutraOSClick(); });
    QPushButton* btnLink = button("Gerar Link Boletos", "mail-send", [this] { btnLinkClick(); });
    QPushButton* btnImprimirBoleto = button("&Imprimir Boleto", "document-print", [this] { btnImprimirBoletoClick(); });
    QPushButton* BtnGravar = button("&Gravar", "document-save", [this] { BtnGravarClick(); });
};
