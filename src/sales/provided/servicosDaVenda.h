#pragma once

// The services provided of a stored sale. Each write is one transaction with what the daily rate takes the place
// of and its history lines.

#include "service_orders/provided/servicosPrestados.h"

/// With the columns of funServicoPrestadoVenda, and nmServicoPrestado, nmFilial, Executa, Auxilia, Veiculo and
/// nmLogin.
Rows LeServicosDaVenda(int idVenda);

void IncluiServicoDaVenda(int idVenda, const ServicoPrestadoEscolhido& escolhido);
/// The row keeps its mark of a bonus taken away, and so its executor's bonus stays 0.
/// Refused when another workstation has changed the row since its dialog read it into `lida`.
void AlteraServicoDaVenda(int idVenda, int idServicoPrestadoVenda, const ServicoPrestadoEscolhido& escolhido,
                          const VersoesLidas& lida);
void ExcluiServicoDaVenda(int idVenda, int idServicoPrestadoVenda);
