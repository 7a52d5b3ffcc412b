#pragma once

// Storing an order's death certificate, of which it has one at most.

#include "core/documents/Attachments.h"

/// Sends the file to the store, or refuses with the reason. Until it is registered no order has it.
void EnviaCertidaoObito(const Attachment& file);
/// Makes a file that has been sent the order's certificate. The former one leaves the store once this is committed.
void RegistraCertidao(int idOS, const Attachment& file);
/// Both, and `alongside` in the transaction of the second.
void GravaCertidao(int idOS, const Attachment& file, const Handler& alongside);
