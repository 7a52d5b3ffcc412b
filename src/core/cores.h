#pragma once

// The database keeps a colour by its name, such as "clRed".

/// Every name that may be stored, in the order in which a picker offers them.
QStringList nomesDeCores();
/// In any letter case. An unknown or empty name gives the invalid colour, which paints as ordinary text.
QColor corDeNome(const QString& nome);

/// By that many percent, towards black.
QColor EscureceCor(const QColor& cor, int percentual);
