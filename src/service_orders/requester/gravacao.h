#pragma once

#include "core/uDM.h"

/// The requester's dialogs tell any failure of their write in their own words, as a notice, and stay open with what
/// was typed.
inline Record gravaOuAvisa(const QString& procedure, const Params& parameters, const QString& mensagem)
{
    try {
        return db.call(procedure, parameters);
    } catch (const DatabaseError&) {
        throw Refusal(mensagem, Refusal::information);
    }
}
