#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The commission table of the kinds of service that staff perform: their values, quantity bands and flags.
class TfrmImpServicosPrestados : public TfrmRelatorio {
public:
    TfrmImpServicosPrestados();

private:
    Report MontaRelatorio() const;

    ComboFilter* cbbServico =
        comboFilter("Serviços Prestados", "-- SEM FILTRO POR SERVIÇO --", listaServicosPrestados());
};
