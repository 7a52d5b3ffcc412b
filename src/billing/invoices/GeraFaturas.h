#pragma once

#include "billing/invoices/faturas.h"

/// A service to bill.
struct TServico {
    int idServico;
    /// The first and the last month ("mm/yyyy") in which it is billed, should it be a temporary fee.
    QString cdRefInicio = {}, cdRefFim = {};
};

/// Inserts the missing monthly fees of a contract from the month of DataIni to that of DataFim, and refreshes the
/// open ones. Paid ones are never touched.
///
/// It writes all or nothing, alone or inside the caller's transaction, and shows nothing. False when the contract
/// or all the services do not exist, and on any error, which is then noted in the settings file if that can be written;
/// but a commit in doubt raises its `CommitInDoubt`, since the fees may be stored, and an earlier commit in doubt found
/// stored its `SettledAsStored`.
[[nodiscard]] bool GeraFaturas(int idContrato, TipoFatura idTipoFatura, QDate DataIni, QDate DataFim,
                               bool AposUltimaPaga, const std::vector<TServico>& ServicosAGerar,
                               bool LancarComValorAntigo = false, bool LancarComValorNovo = false);
