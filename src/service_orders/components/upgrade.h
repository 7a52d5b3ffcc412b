#pragma once

// Someone who dies while waiting for a better plan keeps the former plan's credit, and a part of the difference.

#include "platform/db/Rows.h"

struct UpgradeDePlano {
    /// The former plan, and the order type that it had earned by the time of the change.
    int idServico;
    QString dsServico, nmTipoOS;
    Decimal vlCreditoSomado;
    /// The order's package line.
    int idComponenteOS;
};

/// `prcTaxa` is the fraction that the order's type grants.
Decimal creditoSomado(Decimal vlCreditoPlanoAnterior, Decimal vlCreditoPlanoAtual, Decimal prcTaxa);

/// For a row of LeOS. Refuses, with the reason, when the order has no right to it.
UpgradeDePlano LeUpgradePlano(const Record& os);
void AplicaUpgradePlano(int idOS);
