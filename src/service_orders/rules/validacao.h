#pragma once

#include "platform/db/Database.h"

/// How many days from the order's date a death may lie.
struct JanelaDoObito {
    int depois = 0, antes = 0, antesForaDaArea = 0;
};

/// Why an order cannot be saved.
struct PendenciaOS {
    /// The value at fault; empty when it is no single one.
    QString campo;
    QString mensagem;
    Refusal::Icon icon = Refusal::information;
};

/// The first rule that the order breaks. Its values go by their column's name, with the hours apart from their dates
/// ("hhOS"); what is blank, invalid or not chosen is null.
std::optional<PendenciaOS> primeiraPendencia(const Params& os, const JanelaDoObito& janela);
