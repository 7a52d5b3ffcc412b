/*
 * Works out the credit of an order whose deceased had changed plans, and applies it to the order.
 * LeUpgradePlano only reads: it checks the order, finds the change through migracaoDoFalecido and
 * calculates the amount with creditoSomado. AplicaUpgradePlano repeats that reading on the locked
 * order, so what it writes does not rest on figures read earlier. The update and its history entry
 * share one transaction.
 */
#include "service_orders/components/upgrade.h"

#include "service_orders/components/linhas.h"
#include "service_orders/ordem.h"

namespace {

/// A plan that is replaced within these days was entered by mistake, and is no change of plan.
constexpr int diasParaCorrigirPlano = 5;

// Works by exclusion: orders without a contract, of the full credit or donation types, or no
// longer open are refused. The dates of the waiting period are only compared later, in
// migracaoDoFalecido.
void exigeOSEmCarencia(const Record& os)
{
    exigeNotaNaoEmitida(os);
    require(os.integer("idContrato") > 0, "Somente OS Associado pode se Aplicar Upgrade Plano em Carência!",
            Refusal::information);
    require(os.integer("idTipoOS") != TipoOS::CreditoIntegral && os.integer("idTipoOS") != TipoOS::Doacao,
            "OS Doação E/OU OS 100%!\rSomente OS em Carência pode se Aplicar a Regra", Refusal::information);
    require(
        os.integer("idStatusOS") == StatusOS::Aberta,
        "Não é possível Alterar Carta de Crédito quando a OS está com o status definido como EXECUTADA / CONCLUÍDA.",
        Refusal::information);
}

/// SA is the plan that the deceased left last, RA the inclusion of the present one (its adhesion date while it has no
/// history), and CCTO the order type that SA gave on the day that it was left, which must be the full credit.
Record migracaoDoFalecido(int idOS)
{
    // Gives an empty record unless every part is found. CCTO adds the days from dtCarencia to
    // dtRemocao to qtDiasCarencia: 100 and 30 give 130, which must lie within a band's limits,
    // both included. Only the first matching band counts, since the full credit is tested after
    // its limit 1. RA is an aggregate and always gives a row, but a null date fails the last
    // comparison. A gap of exactly 5 days between the inclusions is dropped, and one of 6 passes.
    // A missing package line leaves idComponenteOS null without losing the row.
    return db.first(R"(
        select SA.idServico, SA.dsServico, CCTO.nmTipoOS, T.prcTaxa,
               CCA.vlCredito as vlCreditoPlanoAnterior, ATUAL.vlCredito as vlCreditoPlanoAtual,
               (select min(L.idComponenteOS)
                from funComponenteOs L
                join funComponente C on C.idComponente = L.idComponente and C.flPacote
                where L.idOS = OS.idOS) as idComponenteOS
        from funOS OS
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        cross join lateral (
            select S.idServico, S.dsServico, H.dtInclusao, H.dtRemocao, A.idCarencia, A.dtCarencia
            from cntAdesoesServicoCliente A
            join cntHistoricoServicoContrato H on H.idServicoContrato = A.idServicoContrato
            join cntServico S on S.idServico = H.idServico and S.flUnico
            where A.idContrato = OS.idContrato and A.idPessoa = OS.idPessoaFalecida and A.flExcluido
              and S.idServico <> OS.idServico
            order by H.dtRemocao desc nulls last, A.idRegistro limit 1) SA
        cross join lateral (
            select max(coalesce(H.dtInclusao, SC.dtAdesao)) as dtInclusao
            from cntAdesoesServicoCliente A
            join cntServicoContrato SC on SC.idServicoContrato = A.idServicoContrato
            left join cntHistoricoServicoContrato H on H.idServicoContrato = A.idServicoContrato
            where A.idContrato = OS.idContrato and A.idPessoa = OS.idPessoaFalecida and not A.flExcluido
              and SC.idServico = OS.idServico) RA
        cross join lateral (
            select CT.idTipoOS, TT.nmTipoOS
            from cntCarenciaTipoOS CT
            join cntCarencia CA on CA.idCarencia = CT.idCarencia
            join funTipoOS TT on TT.idTipoOS = CT.idTipoOS
            where CT.idCarencia = coalesce(SA.idCarencia, CT.idCarencia)
              and days_between(SA.dtCarencia, SA.dtRemocao) + CA.qtDiasCarencia
                  between CT.qtDiasCarenciaDe and CT.qtDiasCarenciaAte
            order by CT.idCarenciaTipoOS limit 1) CCTO
        join funServicoTipoOS CCA on CCA.idServico = SA.idServico and CCA.idTipoOS = CCTO.idTipoOS
        join funServicoTipoOS ATUAL on ATUAL.idServico = OS.idServico and ATUAL.idTipoOS = CCTO.idTipoOS
        where OS.idOS = ? and CCTO.idTipoOS = ? and days_between(SA.dtInclusao, RA.dtInclusao) > ?
        order by CCA.idServicoTipoOS, ATUAL.idServicoTipoOS)",
                    idOS, TipoOS::CreditoIntegral, diasParaCorrigirPlano);
}

} // namespace

// With credits of 3000 and 5000 and a fraction of 0.4, the result is 3000 + 2000 * 0.4 = 3800. If
// the present plan is worth less, the difference is negative: 5000 and 3000 give 4200.
Decimal creditoSomado(Decimal vlCreditoPlanoAnterior, Decimal vlCreditoPlanoAtual, Decimal prcTaxa)
{
    // Rounded once, at the end, so that the product keeps its full precision until then. Halves
    // move away from zero: 0.125 becomes 0.13.
    return (vlCreditoPlanoAnterior + (vlCreditoPlanoAtual - vlCreditoPlanoAnterior) * prcTaxa)
        .rounded(2, Rounding::halfAway);
}

UpgradeDePlano LeUpgradePlano(const Record& os)
{
    exigeOSEmCarencia(os);
    const Record row = migracaoDoFalecido(os.integer("idOS"));
    require(bool(row), "Cliente Sem Histórico de Migração de Plano.", Refusal::information);
    // The query returns the change of plan even without a package line, so this case gets a reason
    // of its own.
    require(!row.isNull("idComponenteOS"), "Não Identificado na OS o Componente referente ao Pacote",
            Refusal::information);
    return {row.integer("idServico"), row.text("dsServico"), row.text("nmTipoOS"),
            creditoSomado(row.decimal("vlCreditoPlanoAnterior"), row.decimal("vlCreditoPlanoAtual"),
                          row.decimal("prcTaxa")),
            row.integer("idComponenteOS")};
}

void AplicaUpgradePlano(int idOS)
{
    try {
        Transaction transaction(db);
        // The lock comes before the reading, so that the checks and the amount refer to the order
        // as it is being changed.
        const Record os = TravaOS(idOS);
        const UpgradeDePlano upgrade = LeUpgradePlano(os);
        // The order becomes one of full credit under the former plan, with the summed credit in
        // place of the full amount of either plan.
        db.call("SPUfunOS_UpgradePlano", {{"@idOS", idOS},
                                          {"@nmLogin", Geral.nmLogin},
                                          {"@vlCredito", upgrade.vlCreditoSomado},
                                          {"@idTipoOS", TipoOS::CreditoIntegral},
                                          {"@idServicoUnico", upgrade.idServico},
                                          {"@idUsuario", Geral.idUsuario},
                                          {"@idComponenteOS", upgrade.idComponenteOS}});
        // Written before the commit, so the history entry and the change stand or fall together.
        InsereHistoricoOS(idOS,
                          "ALTERADA OS: " + os.text("cdOS") + " CAMPO(S): Valor Crédito. Tipo de OS. Serviço Único.");
        transaction.commit();
    } catch (const DatabaseError&) {
        // Only a DatabaseError gets this general text. The transaction belongs to the try block
        // and has already ended here.
        throw Refusal("Erro ao Migrar Dados");
    }
}
