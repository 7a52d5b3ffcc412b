#pragma once

// Which type of order a member's time in the plan has earned.

#include "service_orders/rules/credito.h"

/// Whole days by the wall clock from one moment to the other; below 0 when the other comes first.
int diasInteiros(const QDateTime& desde, const QDateTime& ate);
/// The days since a waiting period of that length began. A multiple of 30 days is that many calendar months.
int diasDePlano(const QDateTime& dtCarencia, int qtDiasCarencia, const QDateTime& agora);

/// These two give 0 when no type holds for that many days.
int TipoOSPorCarencia(const Beneficiario& falecido, int idCarencia, const QDateTime& dtCarencia);
int TipoOSPorPromocao(int idPromocao, const QDateTime& dtCarencia);

/// The promotion of the contract's last sale if it shortens the waiting period, and else 0.
int PromocaoComCarenciaReduzida(int idContrato);
/// The waiting-period class of someone born that day; 0 when the contract's plan has none for the age.
int CalculaIdCarencia(int idContrato, QDate dtNascimento);
/// The waiting period was waived after the person had joined.
bool PossuiDispensaDeCarencia(const Beneficiario& falecido);

bool ContratoComSeguro(int idContrato);
/// The insurance covers the holder and the holder's spouse or partner.
bool abreSinistro(int idContrato, bool seguradoFalecido, int idParentescoFalecido);
