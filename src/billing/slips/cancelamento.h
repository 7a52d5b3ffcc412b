#pragma once

/// How the withdrawal of a slip or a direct debit went. After an `Erro` nothing of it is written, and the user is told
/// why as soon as no transaction is open: a caller that gives up need only `throw Cancelled()`.
enum class Cancelamento { Cancelado, NadaACancelar, Erro };

/// Runs the work in a transaction, or a savepoint, and reports what it raises.
Cancelamento TentaCancelar(const std::function<Cancelamento()>& trabalho);

/// Shows "ERRO: " and the reason once the outermost transaction has ended.
void AvisaErroDeCobranca(const QString& motivo);
