#pragma once

// The bonus of the crew of one leg of a service provided, for orders and sales alike.

#include "core/uGeral.h"

/// How the payroll pays a career, which decides the bonus that it earns.
namespace TipoDeCarreira {
enum : int {
    /// Paid by the month.
    Mensalista = -1,
    /// Paid by the hour and on call: earns the on-call bonuses.
    SobreAviso = 0,
    /// Paid by the hour with a third of the base salary: earns only the bonuses of daily-rate services.
    ComTercoSalarioBase = 1,
};
}

/// Raises when the payroll has no active career of that key.
int LeTipoDeCarreira(int idCarreira);

/// Who went on a leg, how far and when.
struct PernaDoServico {
    /// Of the chosen careers; none for an executor typed by name, or for no helper.
    std::optional<int> tipoExecutante, tipoAjudante;
    /// Of the whole leg, the return included.
    int km = 0;
    QDateTime inicio, fim;
};

struct ComissoesDaPerna {
    Decimal executante, ajudante;
};

/// Whose a service provided is. Orders and sales pay the helper of a service paid by the hour apart: an order the
/// service's own value, a sale the band whenever the service also pays by distance.
enum class DonoDoServico { OS, Venda };

/// `servico` is the row of funServicoPrestado. A service paid by the hour pays its executor the hour's bonus; one
/// paid by distance, the band that holds half the kilometres; any other, its own values. An on-call career takes the
/// on-call values. Raises when the band, the hour's bonus or the career is missing: no bonus is ever guessed as 0.
ComissoesDaPerna ComissaoDaPerna(const Record& servico, const PernaDoServico& perna,
                                 DonoDoServico dono = DonoDoServico::OS);
