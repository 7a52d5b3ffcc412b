#pragma once

// The catalogue as it is offered to an order or a sale, and what is taken from it.

#include "core/uGeral.h"
#include "service_orders/rules/descontos.h"

/// What a component is being chosen for.
struct EscolhaDeComponente {
    /// The order or the sale whose lines count. A change of discount names neither, or its own line would count.
    int idOS = 0, idVenda = 0;
    int idTipoOS = 0;
    /// The services of the order's contract.
    QList<int> idServicos = {};
    /// Another firm carries the funeral out, and its discounts hold.
    bool flTerceirizada = false;
    /// Only the second components of `idComponente` are offered, and one must be taken.
    bool flSegundoComponente = false;
    /// Only the discount of a line of `idComponente` can be changed. The next three are that line's.
    bool flAlteracao = false;
    int idComponente = 0;
    int idUsuarioCadastro = 0;
    int Quantidade = 0;
    Decimal vlValorLivre = 0;
    /// Taken off a package's commission base.
    Decimal vlCredito = 0;
};

struct ComponenteEscolhido : PedidoDeComponente {
    /// Its row of LeOfertas: vlComponente, vlAntigo, idServico, flNotificaNAFE, flPossuiSegundoComponente,
    /// flAtualizaValorComponente...
    Record qry;
    Decimal vlComissao;
    int idEmpresaParceira = 0;

    int idComponente() const { return qry.integer("idComponente"); }
    QString NomeComponente() const { return qry.text("NomeComponente").trimmed(); }
    /// The free value when one was typed, else the catalogue's.
    Decimal vlComponente() const { return vlValorLivre > 0 ? vlValorLivre : qry.decimal("vlComponente"); }

    /// Who has a line that was chosen with no seller: an order's or a sale's is sold by the user and credited to
    /// nobody, a budget's is the user's in both.
    enum class SemVendedor { ninguem, oUsuario };
    /// What the inserts of an order's line, a sale's and a budget's share: component, quantity, value, discount,
    /// commission and seller.
    Params parametros(SemVendedor semVendedor = SemVendedor::ninguem) const;
};

struct ValorDaLinha {
    Decimal vlComponente, vlDesconto;
};

/// The second of a pair takes half of the first's value and discount when it follows the first, and else its own
/// value and the discount chosen for it.
ValorDaLinha valorDoSegundoComponente(bool segueOPrimeiro, const ComponenteEscolhido& primeiro,
                                      const ComponenteEscolhido& segundo, Decimal vlProprio);

/// The components on offer, by name, with every discount that may apply.
Rows LeOfertas(const EscolhaDeComponente& escolha, int idEmpresaParceira);
OfertaDeComponente ofertaDe(const Record& row, const EscolhaDeComponente& escolha);

/// Refuses, in the chooser's words, a choice that the lines stored by now no longer allow. To be called once the
/// order or the sale is locked.
void ConfirmaEscolha(const EscolhaDeComponente& escolha, const ComponenteEscolhido& escolhido);
