#pragma once

#include "core/forms/ufrmSimples.h"

/// The choice between two credit letters, when the plan of an order has changed.
class TfrmEscolhaCartaCreditoOS : public TfrmSimples {
public:
    struct Carta {
        QString dsServico, nmTipoOS;
        Decimal vlCredito;
    };
    enum Opcao { Nenhuma, AnteriorMaisDiferenca, SomenteAtual };

    TfrmEscolhaCartaCreditoOS(const Carta& anteriorMaisDiferenca, const Carta& somenteAtual);

    Opcao idSelecionado = Nenhuma;
};
