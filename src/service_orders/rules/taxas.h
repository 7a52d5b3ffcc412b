#pragma once

// The fee services of a contract ("taxas do Exequor"): a fee pays for the plan services that it covers, up to a
// credit that grows with its age. Orders and budgets move their fee credit by these rules.

#include "platform/db/Database.h"

/// Where the fee's age is counted from: the deceased's own adhesion to it, or the contract's.
enum class CarenciaDaTaxa { DaAdesao, DoContrato };

struct TaxaDoFalecido {
    int idContrato = 0;
    /// Needed only for CarenciaDaTaxa::DaAdesao.
    int idPessoaFalecida = 0;
    bool morteNatural = true;
    CarenciaDaTaxa carencia = CarenciaDaTaxa::DoContrato;
};

/// After a natural death, the credit of the order type that the fee's age gives, counted from three months before
/// the end of its waiting period; after any other, the full one. Nothing when no fee of the contract covers the
/// service.
std::optional<Decimal> CreditoDaTaxa(const TaxaDoFalecido& taxa, const Value& idServico, const QString& trace);

/// What adding a line does to the fee credit of its order or budget.
struct CreditoDaLinha {
    /// A fee pays for the line, which then goes without discount.
    bool pagaPelaTaxa = false;
    /// The owner's fee credit after the adding.
    Decimal vlCreditoTaxaDoExequor = 0;
    /// What the adding raised it by, which the line keeps (`vlCreditoTaxaConcedido`).
    Decimal vlCreditoTaxaConcedido = 0;
};

/// `daTaxa` is what a fee of the contract grants for the line's service (CreditoDaTaxa), or nothing when none pays
/// for it or the deceased is not a member. Removing the line gives back exactly what it raised.
CreditoDaLinha creditoAoIncluir(Decimal atual, std::optional<Decimal> daTaxa);

/// Removing lines gives back what their adding raised, and nothing for a line that raised nothing, however the fees
/// of the contract stand now. Never below 0: the credit may have been worked out anew since. A change of contract
/// gives back what the lines raised in the same way, and they raise nothing more.
Decimal creditoAoExcluir(Decimal atual, Decimal concedidoPelasLinhas);
