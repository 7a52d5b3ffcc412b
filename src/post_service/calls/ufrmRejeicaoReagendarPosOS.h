#pragma once

#include "core/forms/ufrmSimples.h"

/// Why a call is rejected or put off.
struct MotivoPosOS {
    QString dsReagendadoRejeicao;
    /// Invalid for a rejection.
    QDate dtReagendado;
};

/// Only asks. Input that it refuses ends the dialog, and the finish with it.
class TfrmRejeicaoReagendarPosOS : public TfrmSimples {
public:
    /// `idMotivo` is the status with which the call is being finished.
    explicit TfrmRejeicaoReagendarPosOS(int idMotivo);

    MotivoPosOS motivo() const { return {EdtdsReagendadoRejeicao->text(), EdtDt->date()}; }

private:
    void FormShow() override;
    void btnConfirmaClick();

    bool reagendando;
    MemoEdit* EdtdsReagendadoRejeicao = memo("Motivo", {}, 200);
    DateEdit* EdtDt = date("Data (Reagendar)");
};

/// Stores the reason and its line in the order's history, inside the transaction that finishes the call.
void GravaMotivoPosOS(int idOS, const MotivoPosOS& motivo);
