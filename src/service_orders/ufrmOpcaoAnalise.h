/*
 * Declares a dialog of three options, whose opener can read the choice from the public radio
 * group.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks how the family of an out-of-area order is to be attended.
class TfrmOpcaoAnalise : public TfrmSimples {
public:
    // Kept in the order of the captions in `rgOpcoes`, whose index is compared with these: 0 is
    // `Dispensa`, 2 is `Analise`.
    enum Opcao { Dispensa, Recibo, Analise };

    TfrmOpcaoAnalise();

    QLabel* const lbl7 = note("Escolher a Forma que será Feita o Atendimento desta OS\n"
                              "Dispensa de 12 Parcelas\n"
                              "Pagar Valor equivalente a mensalidade vigente(Recibo Para Pagamento)\n"
                              "Enviar Pra Análise");
    RadioGroup* const rgOpcoes =
        radio("Opções de Atendimento", {}, {"Dispensa", "Recibo Para Pagamento", "Enviar Para Análise"});

private:
    void btnOkClick();
};
