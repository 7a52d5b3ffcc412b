#pragma once

// Budgets: what a funeral would cost a family, less what its plan grants. A budget is never turned into an order,
// but it follows the order's rules of credits, discounts and fees, in the ways noted here. Each write of its lines is
// one transaction, which locks the budget and decides on what is stored.

#include "service_orders/components/ofertas.h"
#include "service_orders/rules/TotaisOS.h"
#include "service_orders/rules/credito.h"

/// The budgets that are not deleted, with the names of their people, contract, user and branch, ending in a where
/// clause.
Sql orcamentos();
/// One row of orcamentos(); the empty record when there is none.
Record LeOrcamento(int idOrcamento);
/// The budget's own lines, with nmComponente, idServico, vlTotal, nmUsuarioComissiona, nmServicoTaxaDoExequor and
/// Presente: the package line of this budget that brought the line in.
Rows LeLinhasDoOrcamento(int idOrcamento);

/// What the form knows of the budget it shows. The type and the member's standing are not stored: they are known
/// only once the deceased has been picked from the contract.
struct EstadoDoOrcamento {
    int idPessoaFalecida = 0, idPessoaSolicitante = 0, idContrato = 0;
    QString cdContrato;
    QList<int> idServicos;
    int idTipoOS = 0;
    bool titularFalecido = false, flAssociado = false;
    Decimal vlCredito = 0, vlCreditoTaxaDoExequor = 0;
    /// The plan's credit has been worked out anew since the budget was read, and so is saved; else the stored one
    /// stands, which another workstation may have worked out meanwhile.
    bool creditoRecalculado = false;
    /// The deceased has been picked since the budget was read, and so the stored credits are no longer theirs.
    bool falecidoEscolhido = false;
    /// What the contract's fees grant, when worked out anew since the budget was read: by a pick of the deceased or a
    /// change of contract. The budget's fee credit is then that and what its lines raised under the same contract.
    /// Else the stored one stands, as the writes of the lines have moved it.
    std::optional<Decimal> creditoDeTaxasDoContrato;

    /// Another contract, or none: its credits and the type that they were worked out for go.
    void trocaContrato(int idContrato, const QString& cdContrato);
    Beneficiario falecido() const { return {idContrato, idPessoaFalecida, titularFalecido}; }
};

/// The contract's plan services.
QList<int> ServicosDoContrato(int idContrato);

/// The type that a member's time in the plan gives, reckoned from three months before the end of the waiting period
/// (six for a brand with a 180-day wait), among the types of the user's company; 0 when none.
int TipoOSDoOrcamento(const Beneficiario& falecido, const QDateTime& dtCarencia, bool flCarenciaVelurna);
/// The budget always takes the current year's credit, and a halved credit leaves its type as it was.
Decimal CreditoDoOrcamento(const Beneficiario& falecido, int idTipoOS);
/// What the contract's fees joined more than 30 days ago grant.
Decimal CalculaCreditoTaxa(int idContrato);

/// What the adding of the budget's lines raised its fee credit by.
Decimal CreditoConcedidoPelasLinhas(int idOrcamento);

/// Writes the budget, with its credit and its fee credit when new or worked out anew, and gives its key. A fee
/// credit worked out anew keeps what the lines raised, which their removal gives back. Another contract gives back
/// what they raised under the last one, and they hold nothing more.
int GravaOrcamento(int idOrcamento, const EstadoDoOrcamento& estado);

TotaisOS totaisDoOrcamento(const Rows& linhas, const EstadoDoOrcamento& estado);

EscolhaDeComponente escolhaDeInclusao(const EstadoDoOrcamento& estado);
EscolhaDeComponente escolhaDeSegundoComponente(const EstadoDoOrcamento& estado, const ComponenteEscolhido& primeiro);
EscolhaDeComponente escolhaDeDesconto(const EstadoDoOrcamento& estado, const Record& linha);

/// Gives the choice as it was stored: what a fee of the contract pays for has no discount. `estado` says whether the
/// deceased is a member of the contract.
ComponenteEscolhido IncluiComponenteOrcamento(int idOrcamento, const EstadoDoOrcamento& estado,
                                              ComponenteEscolhido escolhido);
/// A second component 1751 takes half of the first's value and discount.
void IncluiSegundoComponenteOrcamento(int idOrcamento, const EstadoDoOrcamento& estado,
                                      const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo);
/// The lines that came with it go too, and the fee credit that their adding raised is given back.
void ExcluiComponenteOrcamento(int idOrcamento, int idComponenteOrcamento);
/// Only the auditors change a discount that has been given. Asked before the chooser opens, on the line as listed,
/// and again as it is stored once the budget is locked.
void ExigePodeDarDesconto(const Record& linha);
void AlteraComponenteOrcamentoDesconto(int idOrcamento, int idComponenteOrcamento, Decimal vlDesconto);
