#pragma once

#include "service_orders/provided/ufrmEscolherServicoPrestadoPai.h"

/// Adds a service provided to an order, or changes one. Besides the entry, it checks that the order's status frees
/// the service, that a service that moves the order on waits for its instalments, and that a period ends within
/// three days; a booked vehicle counts only among orders.
class TfrmEscolherServicoPrestado : public TfrmEscolherServicoPrestadoPai {
public:
    /// Changes the stored row `linha` of LeServicosPrestados, or adds one without it.
    TfrmEscolherServicoPrestado(int idOS, int idStatusOS, const Record& linha = {});

private:
    void FormShow() override;
    void VerificaValoresOS();

    void verifica() const override;
    bool veiculoOcupado() const override { return VerificaVeiculoOS(); }
    bool VerificaVeiculoOS() const;

    void exigePeriodoValido(const Perna& perna) const;
    void verificaPeriodo(const Perna& perna, const QDateTime& agora) const;
    void exigeSegundoVeiculo(const Record& servico, const QDateTime& agora) const;

    const int idStatusOS;
    ValoresDaOS valoresOS;
};
