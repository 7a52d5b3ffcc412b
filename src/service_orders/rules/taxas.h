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

/// A fee credit after a change, which never takes it below 0.
Decimal creditoDeTaxasApos(Decimal atual, Decimal mudanca);
