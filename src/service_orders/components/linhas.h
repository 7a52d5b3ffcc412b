#pragma once

// The lines of a stored order. Each write is one transaction, which locks the order and checks it again.

#include "service_orders/components/ofertas.h"

/// With nmComponente, idServico, vlTotal, nmUsuarioComissiona, nmServicoTaxaDoExequor and Presente: the package's
/// line that this one came with, if any.
Rows LeLinhasDaOS(int idOS);

/// The key of the package line, among the lines of the same order or budget, whose discount brought the line `L`
/// in; null when none did. Removing a package removes such lines too.
Sql pacoteDaLinha(const char* linhas, const char* chave, const char* dono);
/// A line, as a removal takes it: with the lines that came with it (`Presente`), and what their adding raised the fee
/// credit by.
struct LinhasDaExclusao {
    /// The empty record when the line is no longer there.
    Record linha;
    QList<int> keys;
    Decimal vlCreditoTaxaConcedido = 0;
};
LinhasDaExclusao linhasDaExclusao(const Rows& linhas, const char* chave, int id);
/// What the lines of an order or a budget raised its fee credit by was granted by the fees of the contract that they
/// were added under. Another contract, or none, takes that back as removing them would, and the lines hold nothing
/// raised: gives the fee credit that is left, or nothing when the lines raised nothing. `dono` is the order or the
/// budget, locked in the caller's transaction; `linhas` its table of lines.
std::optional<Decimal> devolveCreditoDasLinhas(const char* linhas, const char* chave, const Record& dono);
/// The full credit of the single plan among the contract's services, which a package's commission base leaves out.
Decimal creditoDoPacote(const QList<int>& idServicos);

// These refuse for a row of LeOS.
void exigeNotaNaoEmitida(const Record& os);
void exigeInclusaoPermitida(const Record& os);
void exigeExclusaoPermitida(const Record& os);
void exigeSubComponentesEditaveis(const Record& os);

EscolhaDeComponente escolhaDeInclusao(const Record& os);
EscolhaDeComponente escolhaDeSegundoComponente(const Record& os, const ComponenteEscolhido& primeiro);
EscolhaDeComponente escolhaDeDesconto(const Record& os, const Record& linha);

/// Gives the choice as it was stored: what a fee of the contract pays for has no discount.
ComponenteEscolhido IncluiComponenteOS(int idOS, ComponenteEscolhido escolhido);
void IncluiSegundoComponenteOS(int idOS, const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo);
/// The lines that came with it go too, and the fee credit that their adding raised is given back.
void ExcluiComponenteOS(int idOS, int idComponenteOS);
void AlteraComponenteOSDesconto(int idOS, const Record& linha, Decimal vlDesconto);
/// In the transaction of the order's save, before it writes the contract: when the contract is another than the stored
/// one, gives back what the lines raised under that one.
void TrocaContratoDaOS(int idOS, int idContrato);
