#pragma once

#include "core/forms/ufrmSimples.h"
#include "post_service/calls/EmailInsatisfacao.h"
#include "post_service/calls/Questionario.h"

/// The follow-up call of an order. A concluded call opens only to be read, and to have its complaint classified,
/// unless the form is `Alterando`.
class TfrmAtendimentoPosServicoNovo : public TfrmSimples {
public:
    struct Abertura {
        int idOS, idScript;
        /// By messages, and not by telephone.
        bool flAtendimentoKinBox = false;
        /// Opened to correct a call, which files no new note.
        bool Alterando = false;
    };

    explicit TfrmAtendimentoPosServicoNovo(const Abertura& abertura);

private:
    void FormShow() override;
    bool FormCloseQuery() override;
    void MontaDadosCliente();
    void IniciaAtendimento();
    void BloqueiaEdicao();
    bool concluido() const;
    /// Whether the call is concluded as stored now, locked until the transaction ends: another workstation may have
    /// concluded it while it was open here.
    bool concluidoAgora() const;

    void btnFinalizarClick();
    void btnMinimizarClick();
    void SalvareEnviarEmail();
    void SomenteSalvarElogioReclamacao();
    void exigeTipoReclamacao() const;

    // The writes. Each runs in the transaction of its action.
    Params atendimento() const;
    void LiberaAtendimento();
    void GravaRespostas();
    void GravaTipoReclamacao(int idTipoAssunto, bool comRegistro);
    void GravaElogioReclamacao(int idTipoAssunto);

    const int idOS, idScript;
    const bool flAtendimentoKinBox, Alterando;
    /// The order and its call, as they were when the form opened.
    Record dados;
    int idPosOS = 0;
    QDateTime dtIniciado;
    EmailInsatisfacao email{idOS};

    QLabel *lblSolicitante, *lblCodOS, *lblTelefones, *lblFOneSMS;
    QLabel* lblTipoOS = label();
    Questionario* questionario;
    KeyedCombo* cbbStatus = choice("Status", "idPosOSStatus");
    KeyedCombo* cbbTipoReclamacao = choice("Tipo de Reclamação", "idTipoAssunto");
    QWidget* pnlReclamacao;
    QPushButton *btnFinalizar, *btnMinimizar;
};
