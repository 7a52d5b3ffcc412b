#pragma once

// The services provided of a stored order. Each write is one transaction with its history lines.

#include "core/uGeral.h"

/// One vehicle's part of a service, as the service-provided dialog checked it. A key of 0 is none.
struct PernaEscolhida {
    int idFilialPrestadora = 0;
    int idCarreiraExecutante = 0, idCarreiraAjudante = 0, idVeiculo = 0;
    /// Of an executor who is not on the payroll.
    QString nmExecutante;
    /// As typed; a row stores them trimmed, in upper case.
    QString dsDe, dsPara;
    int km = 0;
    QDateTime inicio, fim;
    Decimal vlComissaoExecutante, vlComissaoAjudante;
};

struct ServicoPrestadoEscolhido {
    /// The row of funServicoPrestado.
    Record servico;
    PernaEscolhida primeira;
    /// Only when adding.
    std::optional<PernaEscolhida> segunda;
    /// The rows whose executor's bonus the daily rate takes the place of.
    QList<int> substituidos;
};

/// The parameters of a row of an order or a sale, without the owner's key.
Params ParametrosDaPerna(const Record& servico, const PernaEscolhida& perna, bool flComissaoZerada);
/// The words that name what an alteration of the stored row `antes` to `novo` changes, in the order of the dialog.
QString DiferencasDoServico(const Record& antes, const Params& novo);

/// With the columns of funServicoPrestadoOS, and nmServicoPrestado, nmFilial, Executa, Auxilia, Veiculo, nmLogin
/// and flGerarLinkAcompanhamento.
Rows LeServicosPrestados(int idOS);

void IncluiServicoPrestado(int idOS, const ServicoPrestadoEscolhido& escolhido);
/// The row keeps its mark of a bonus taken away, and so its executor's bonus stays 0.
void AlteraServicoPrestado(int idOS, int idServicoPrestadoOS, const ServicoPrestadoEscolhido& escolhido);
void ExcluiServicoPrestado(int idOS, int idServicoPrestadoOS);
