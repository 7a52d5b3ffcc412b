#pragma once

#include "service_orders/editor/RascunhoOS.h"

/// What came of looking for the deceased among a contract's people.
struct EscolhaNoContrato {
    bool seguradoFalecido;
    /// False when the member's waiting period could not be worked out.
    bool tipoDefinido;
};

/// Lets the user pick a member, and puts the person, the type and the credit into the draft. A member who cannot be
/// served is refused, and the draft is then left without a deceased.
EscolhaNoContrato escolheFalecidoDoContrato(RascunhoOS& rascunho);
/// The deceased of a private order, from the person registry.
void escolheFalecidoParticular(RascunhoOS& rascunho);
