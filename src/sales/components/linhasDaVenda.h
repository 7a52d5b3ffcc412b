#pragma once

// The lines of a stored sale. Each write is one transaction, which locks the sale and checks it again.

#include "service_orders/components/ofertas.h"

/// With nmComponente, flNaoComissionar, flCustoComissao, vlTotal and nmUsuarioComissiona.
Rows LeLinhasDaVenda(int idVenda);
/// One of those rows. A line that is gone is refused.
Record ExigeLinhaDaVenda(int idVenda, int idComponenteVenda);

/// The lines are frozen once the service invoice has been issued. `venda` is a row of LeVenda.
void exigeVendaSemNota(const Record& venda);
/// Only the audit changes a discount that has been given.
void exigeDescontoPermitido(const Record& linha);

EscolhaDeComponente escolhaDoSegundoDaVenda(int idVenda, const ComponenteEscolhido& primeiro);

void IncluiComponenteVenda(int idVenda, const ComponenteEscolhido& escolhido);
void IncluiSegundoComponenteVenda(int idVenda, const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo);
void ExcluiComponenteVenda(int idVenda, int idComponenteVenda);
void AlteraComponenteVendaDesconto(int idVenda, int idComponenteVenda, Decimal vlDesconto);
