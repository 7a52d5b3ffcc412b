#pragma once

#include "core/forms/ufrmSimples.h"

/// The answer to the latest deletion request of an order or, with idOS 0, of a sale.
class TfrmExibeSolicitacao : public TfrmSimples {
public:
    TfrmExibeSolicitacao(int idOS, int idVenda);

private:
    void FormShow() override { MontaSolicitacao(); }
    void MontaSolicitacao();

    const int idOS, idVenda;

    DisplayField* EdtDtOS = sized(18, shown("Data do Atendimento", "dtAtendida", Format::date));
    DisplayField* edtAtendente = shown("Atendente", "nmPessoa");
    MemoEdit* edtIndeferir = memo("Motivo Indeferimento", "dsAtendimento", 0, 4);
};
