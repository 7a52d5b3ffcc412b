#pragma once

#include "service_orders/provided/ufrmEscolherServicoPrestadoPai.h"

/// Adds a service provided to a sale, or changes one. Each date and hour of a period is checked by itself, with no
/// limit ahead; a booked vehicle counts among sales and orders alike, and a daily rate whose chooser is cancelled
/// takes the place of none.
class TfrmEscolherServicoPrestadoVenda : public TfrmEscolherServicoPrestadoPai {
public:
    /// Changes the stored row `linha` of LeServicosDaVenda, or adds one without it.
    explicit TfrmEscolherServicoPrestadoVenda(int idVenda, const Record& linha = {});

private:
    void verifica() const override;
    bool veiculoOcupado() const override { return VerificaVeiculoOcupado(); }
    bool VerificaVeiculoOcupado() const;

    void exigePeriodo(const Perna& perna) const;
    void exigeSegundoVeiculo(const Record& servico) const;
};
