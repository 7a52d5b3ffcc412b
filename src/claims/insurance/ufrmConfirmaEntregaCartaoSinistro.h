#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks the user who filed a claim to confirm that the insurer's card has reached the client.
class TfrmConfirmaEntregaCartaoSinistro : public TfrmSimples {
public:
    TfrmConfirmaEntregaCartaoSinistro();

    /// Lists the user's claims that wait, and tells whether there are any.
    bool MontaLista();

private:
    void btnConfirmaClick();

    Grid* LSV =
        grid({{"cdOS", "Cód. OS", 70}, {"dtOS", "dt. OS", 90, Format::date}, {"nmFalecido", "Falecido(a)", 340}});
};

void VerificaOSSinstroConfirmacaoCartao();
