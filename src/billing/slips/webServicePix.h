#pragma once

// The web service that makes the PIX charge of a Santander slip.

#include "billing/slips/gerador.h"

/// The service's request: twenty fields, each cut to its width in whole characters.
using TBoleto = std::array<QString, 20>;

TBoleto PedidoAoWebServicePix(const Boleto& boleto);
/// The fields as they follow the service's address. The only commas are the nineteen between them.
QString CamposNaURL(const TBoleto& pedido);

struct CobrancaPix {
    QString codQrcode, codUrlQrcode;
};

/// Raises unless the service answers with a charge.
CobrancaPix ChamaWebServicePix(const QString& endereco, const TBoleto& pedido);
