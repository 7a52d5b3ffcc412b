#pragma once

#include "core/forms/ufrmSimples.h"

/// Appends a line in the user's name. Call it in the transaction of the change that it tells of.
void GravaHistoricoComponente(int idComponente, const QString& texto);

class TfrmHistoricoComponente : public TfrmSimples {
public:
    TfrmHistoricoComponente(int idComponente, const QString& nmComponente);
};
