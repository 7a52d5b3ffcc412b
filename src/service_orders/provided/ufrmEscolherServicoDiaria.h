#pragma once

#include "core/forms/ufrmSimples.h"

/// Marks the services of an order or a sale whose bonus a new daily rate takes the place of.
class TfrmEscolherServicoDiaria : public TfrmSimples {
public:
    TfrmEscolherServicoDiaria();

    /// Of the order when `idOS` is above 0, else of the sale.
    void MontaServicos(int idOS, int idVenda);
    /// With idRegistro, the key of the service provided in the order or the sale, and idCarreiraExecutante.
    std::vector<Record> marcados() const { return lsvServicosPrestado->checked(); }

private:
    void btnOKClick();

    Grid* lsvServicosPrestado = named("lsvServicosPrestado", grid()->keyedBy("idRegistro")->checkable()->lines(10));
};
