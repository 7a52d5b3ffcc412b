#pragma once

// The lines of a stored order. Each write is one transaction, which locks the order and checks it again.

#include "service_orders/components/ofertas.h"

/// With nmComponente, idServico, vlTotal, nmUsuarioComissiona, nmServicoTaxaDoExequor and Presente: the package's
/// line that this one came with, if any.
Rows LeLinhasDaOS(int idOS);

// These refuse for a row of LeOS.
void exigeNotaNaoEmitida(const Record& os);
void exigeInclusaoPermitida(const Record& os);
void exigeExclusaoPermitida(const Record& os);
void exigeSubComponentesEditaveis(const Record& os);

EscolhaDeComponente escolhaDeInclusao(const Record& os);
EscolhaDeComponente escolhaDeSegundoComponente(const Record& os, const ComponenteEscolhido& primeiro);
EscolhaDeComponente escolhaDeDesconto(const Record& os, const Record& linha);

/// Gives the choice as it was stored: what a fee of the contract pays for has no discount.
ComponenteEscolhido IncluiComponenteOS(int idOS, ComponenteEscolhido escolhido);
void IncluiSegundoComponenteOS(int idOS, const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo);
/// The lines that came with it go too.
void ExcluiComponenteOS(int idOS, int idComponenteOS);
void AlteraComponenteOSDesconto(int idOS, const Record& linha, Decimal vlDesconto);
