/*
 * Finds what a contract's fee service grants for a plan service and keeps the fee credit of an
 * order or budget in step as lines come and go. CreditoDaTaxa supplies the grant, creditoAoIncluir
 * turns it into a new total and the amount raised, and creditoAoExcluir takes that amount off
 * again. Only the first reads the database.
 */
#include "service_orders/rules/taxas.h"

#include "core/uGeral.h"
#include "service_orders/chaves.h"

std::optional<Decimal> CreditoDaTaxa(const TaxaDoFalecido& taxa, const Value& idServico, const QString& trace)
{
    const bool daAdesao = taxa.carencia == CarenciaDaTaxa::DaAdesao;
    Sql query(R"(
        select STO.vlCredito
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flTaxaDoExequor
        join cntServicoTaxaDoExequor ST on ST.idServicoTaxa = S.idServico
        join funServicoTipoOS STO on STO.idServico = S.idServico
        join funTipoOS T on T.idTipoOS = STO.idTipoOS and not T.flDesativado)");
    // This join has to come before the where clause, and its parameter before those of that
    // clause, because the placeholders are filled by position.
    query.addIf(daAdesao, R"(
        join cntAdesoesServicoCliente A on A.idServicoContrato = SC.idServicoContrato
                                       and A.idPessoa = ? and not A.flExcluido)",
                taxa.idPessoaFalecida);
    query.add("where SC.idContrato = ? and ST.idServico = ?", taxa.idContrato, idServico);
    if (taxa.morteNatural)
        query.add(
            "and days_between(? - interval '3 months', getdate()) between T.qtDiasCarenciaDe and T.qtDiasCarenciaAte",
            Sql(daAdesao ? "A.dtCarencia" : "SC.dtCarencia"));
    else
        query.add("and T.idTipoOS = ?", TipoOS::CreditoIntegral);
    // When several fees cover the service, the lowest idServicoContrato decides; their credits are
    // not added together.
    query.add("order by SC.idServicoContrato, STO.idServicoTipoOS limit 1");

    const Record row = db.first(Geral.SalvaTextoSQL(query, trace));
    return row ? std::optional(row.decimal("vlCredito")) : std::nullopt;
}

CreditoDaLinha creditoAoIncluir(Decimal atual, std::optional<Decimal> daTaxa)
{
    if (!daTaxa)
        return {.vlCreditoTaxaDoExequor = atual};
    // The line keeps the real change, not the grant: 20 with a grant of -50 stops at 0 and records
    // -20, so removing it restores 20.
    const Decimal novo = std::max<Decimal>(atual + *daTaxa, 0);
    return {.pagaPelaTaxa = true, .vlCreditoTaxaDoExequor = novo, .vlCreditoTaxaConcedido = novo - atual};
}

Decimal creditoAoExcluir(Decimal atual, Decimal concedidoPelasLinhas)
{
    return std::max<Decimal>(atual - concedidoPelasLinhas, 0);
}
