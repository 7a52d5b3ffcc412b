#pragma once

/// Asks for a line of text, and gives it as typed. Cancelling ends the action.
QString PedeTexto(const QString& titulo, const QString& pergunta);

/// Asks why, and gives the answer as typed. Cancelling ends the action, and so do fewer than 20 characters, with the
/// message `seCurto`.
QString PedeMotivo(const QString& titulo, const QString& pergunta, const QString& seCurto);
