#pragma once

#include "core/forms/ufrmSimples.h"

/// The lines of an order's history, among them the status changes of its insurance claim.
class TfrmHistoricoOS : public TfrmSimples {
public:
    TfrmHistoricoOS(int idOS, int cdOs);

    void MontaHistorico();

private:
    void ordenaPor(int column);

    int idOS;
    Grid* lsvHistorico = named("lsvHistorico", grid()->lines(18));
};
