/*
 * Declares the page that ties an order to its contract, type and credit, and that also takes the
 * guarantor and the certificate. The handlers write to the draft shared with the other pages, and
 * mostraTipoECredito brings the result back to the widgets. Two values are the page's own: the
 * stored type, and whether the contract is cancelled.
 */
#pragma once

#include "service_orders/editor/PaginaMestre.h"

/// "Ordem de Servico": the contract, the type and the credit, the guarantor and the certificate.
class PaginaPrincipal : public PaginaMestre {
public:
    explicit PaginaPrincipal(RascunhoOS& rascunho);

    std::vector<Sql> listasDe(const Record& os) const override;
    void completa(Params& valores) const override;
    // May throw a refusal, as it reads a contract number that has been typed but not yet taken in.
    void antesDeGravar() override;

private:
    void montaLayout();
    void carregou(const Record& os) override;

    void chbFlAssociadoClick();
    void edtCdContratoExit();
    void esqueceContrato();
    Sql tiposDeOS() const;
    void MontaTipoOS();
    void AtualizaRotuloTipoOS();
    void cmbTipoOSClick();
    void mostraTipoECredito();

    void chkOsForaAtuacaoClick();
    void btnAvalistaClick();
    void RetornaAvalista(int idAvalista);
    void edtArquivoRightButtonClick();

    // The type in the stored row, or 0 without one. It is tried again each time the list is
    // refilled, also after a switch between associate and private.
    int idTipoGravado = 0;
    // Set on loading or when a contract is read, and cleared when the contract is forgotten. While
    // true, the credit goes to zero and the contract's number is locked by cmbTipoOSClick.
    bool contratoCancelado = false;

    DateEdit* EdtDtOS = date("Data desta OS", "dtOS");
    HourEdit* EdtHhOS = named("hhOS", hour("Hora desta OS"));
    QLabel* lblFilialPrestadora = label();
    QLabel* lblFilialRecebedora = label();
    QLabel* lblInfroSeguradora = boldLabel("O.S de SEGURADORA", Qt::darkRed);

    // The working values of this box and of the number below are OSAssociado and cdContrato in the
    // draft, which the rules read.
    CheckBox* chbFlAssociado = unsaved(flag("OS de Associado", "flAssociado"));
    TextEdit* edtCdContrato = unsaved(text("Nº do Contrato", "cdContrato", 10));
    KeyedCombo* cmbTipoOS = choice("Tipo de OS", "idTipoOS");
    TFloatEdt* EdtVlCredito = money("Crédito", "vlCredito");
    TFloatEdt* edtVlCreditoTaxaDoExequor = money("Crédito de taxas", "vlCreditoTaxaDoExequor");
    TFloatEdt* EdtVlDesconto = money("Desconto", "vlDesconto");
    TextEdit* edtJustificativa = textoDaOS("Justificativa da Doação", "dsJustificativa", 250);

    RadioGroup* rdgTipoAtendimento =
        radio("Tipo de Atendimento", "flAtendimentoPorTelefone", {"Presencial", "Por Telefone"})
            ->storing({false, true});
    // The column is negative while the question is positive, so "Sim" stores false and "Não"
    // stores true.
    RadioGroup* rgObtuario =
        radio("OS  - Exibir Obtuário", "flNaoExibirObtuario", {"Sim", "Não"})->storing({false, true});
    CheckBox* chkOsForaAtuacao = flag("OS Fora da Área de Atuação", "flOsForaAtuacao");
    ListaDeEscolha* cbbIntermediador = new ListaDeEscolha(
        "Intermediador", "idIntermediador", "select idIntermediador, nmIntermediador from funIntermediador order by 2",
        "-- ESCOLHA UM INTERMEDIADOR");

    LookupEdit* edtNmAvalista = lookup("Avalista", "idPessoaAvalista", {}, [this] { btnAvalistaClick(); });
    DisplayField* edtCPFAvalista = sized(14, shown("CPF do Avalista"));
    DisplayField* edtRGAvalista = sized(14, shown("RG do Avalista"));
    DisplayField* edtArquivo = shown("Certidão de Óbito", "nmArquivoCertidao");
};
