#pragma once

#include "core/forms/ufrmSimples.h"

/// The requester's tickets that wait for an answer: those the department has concluded, to approve or reprove, and
/// those it has rejected, to mark as read.
class TfrmProtocolosConcluidosOuRejeitados : public TfrmSimples {
public:
    TfrmProtocolosConcluidosOuRejeitados();

    /// Lists them, and tells whether there are any.
    bool MontaProtocolos();

private:
    void FormShow() override { focusOn(lsvProtocolo); }
    void lsvProtocoloSelectItem();
    void lsvProtocoloDblClick();
    void btnAprovarClick();
    void btnReprovarClick();
    void btnMarcarComoLidoClick();
    /// The selected ticket as it is stored now, locked until the action ends; refused unless it still waits for this.
    Record travaSelecionado(const std::function<bool(const Record&)>& aguarda) const;
    /// New statuses and a history line, in one transaction.
    void responde(int idStatusSolicitacao, int idStatusProducao, const QString& dsHistorico);

    Grid* lsvProtocolo = named("lsvProtocolo", grid({{"nnProtocolo", "Numero", 70},
                                                     {"dtProtocolo", "Data", 110, Format::dateTime},
                                                     {"dsTitulo", "Titulo", 300},
                                                     {"nmStatusSolicitacao", "Status", 110}})
                                                   ->keyedBy("idProtocolo"));
    Grid* lsvHistorico;
    QPushButton* btnAprovar = named("btnAprovar", button("Aprovar", "dialog-ok-apply", [this] { btnAprovarClick(); }));
    QPushButton* btnReprovar =
        named("btnReprovar", button("Reprovar", "dialog-cancel", [this] { btnReprovarClick(); }));
    QPushButton* btnMarcarComoLido =
        named("btnMarcarComoLido", button("Marcar como Lido", "mail-mark-read", [this] { btnMarcarComoLidoClick(); }));
};

/// At start-up, when there is anything to answer.
void VerificaProtocolosConcluidosOuRejeitados();
/// From the menu, even when there is nothing.
void AbreProtocolosConcluidosOuRejeitados();
