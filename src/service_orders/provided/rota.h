#pragma once

// The distance by road between the two ends of a transfer, as the route service of the settings [Rotas] gives it.
// Orders and sales ask it the same way.

#include "platform/values/Error.h"

class QCheckBox;
class QLineEdit;
class TIntegerEdt;

/// The ends as the service understood them, and the distance in whole kilometres when it gave one.
struct Rota {
    QString origem, destino;
    std::optional<int> km;
};

/// Whole kilometres, rounded up, doubled for a return trip: "12,3 km" gives 13, "850 m" 1, "1.234 km" 1234.
/// Raises on a text that is no distance.
int kmDaDistancia(const QString& texto, bool idaVinda);
/// Reads the service's answer. Raises when it is not one.
Rota leRespostaDaRota(const QByteArray& resposta, bool idaVinda);
/// Asks the service. Raises when it cannot be reached, refuses, or answers what cannot be read.
Rota ConsultaRota(const QString& origem, const QString& destino, bool idaVinda);

/// When the user leaves an end of a leg: with both ends typed and different, puts what the service says into the
/// leg's fields. A failure is shown, and leaves the fields as they were.
void MontaDadosOrigemDestinoGoogle(QLineEdit* Origem, QLineEdit* Destino, TIntegerEdt* Km, const QCheckBox* idaVinda);
