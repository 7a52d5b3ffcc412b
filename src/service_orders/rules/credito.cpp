/*
 * Works out the credit that a contract's active services, fees left out, grant for an order type.
 * CalculaCredito tests for default first and for a waiver second. Either one replaces the
 * requested type and gives half of the full credit; otherwise the requested type's own sum stands.
 * Each call reads the database again, so the result follows the contract's present state.
 */
#include "service_orders/rules/credito.h"

#include "core/uDM.h"
#include "service_orders/chaves.h"

namespace {

// Day 45 after dtCarencia still halves the credit of a contract in default; day 46 does not.
constexpr int diasDeRigorAposACarencia = 45;
const QList<int> motivosDeMeioCredito{27, 28, 30};

Decimal creditoDosPlanos(int idContrato, int idTipoOS, TabelaDeCredito tabela)
{
    const Record somas = db.first(R"(
        select sum(T.vlCredito) as vlCredito, sum(T.vlCreditoAntigo) as vlCreditoAntigo
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flAtivo and not S.flTaxaDoExequor
        join funServicoTipoOS T on T.idServico = S.idServico
        where SC.idContrato = ? and T.idTipoOS = ?)",
                                  idContrato, idTipoOS);
    return somas.decimal(tabela == TabelaDeCredito::DoAno ? "vlCredito" : "vlCreditoAntigo");
}

} // namespace

Credito CalculaCredito(const Beneficiario& falecido, int idTipoOS, TabelaDeCredito tabela)
{
    // The half is taken from the full-credit sum, whatever type was asked for: 1000.01 gives
    // 500.005, rounded away from zero to 500.01.
    const auto metade = [&] {
        return creditoDosPlanos(falecido.idContrato, TipoOS::CreditoIntegral, tabela)
            .dividedBy(2, 2, Rounding::halfAway);
    };
    if (ContratoInadimplente(falecido))
        return {TipoOS::MeioCreditoPorInadimplencia, metade()};
    if (PossuiDispensaEmCarencia(falecido))
        return {TipoOS::MeioCreditoPorDispensa, metade()};
    return {idTipoOS, creditoDosPlanos(falecido.idContrato, idTipoOS, tabela).rounded(2, Rounding::halfAway)};
}

bool ContratoInadimplente(const Beneficiario& falecido)
{
    return db.exists(R"(
        select from cntContrato C
        join ? M on M.idContrato = C.idContrato
        where C.idContrato = ? and C.flInadimplencia
          and M.idPessoa = ? and days_between(M.dtCarencia, getdate()) <= ?)",
                     Sql(falecido.titular ? "cntContrato" : "cntDependente"), falecido.idContrato, falecido.idPessoa,
                     diasDeRigorAposACarencia);
}

bool PossuiDispensaEmCarencia(const Beneficiario& falecido)
{
    // Only a dependant included no later than the waiver's conclusion matches, and only while
    // dtCarencia lies ahead.
    return db.exists(R"(
        select from audDispensa A
        join cntDependente D on D.idPessoa = ? and D.dtCarencia > getdate() and D.dtInclusao <= A.dtConcluida
        where A.idContrato = ? and A.idStatusDispensa = ? and A.idMotivo = any(?))",
                     falecido.idPessoa, falecido.idContrato, idStatusDispensaConcedida, motivosDeMeioCredito);
}
