#pragma once

// What may be put on a line of an order or a sale, and with how much discount.

#include "platform/values/Decimal.h"

namespace Componentes {
enum : int {
    /// Priced by hand.
    ServicoAvulso = 1405,
    CorpoPresente = 1751,
    /// Opens the special discount on a memorial ceremonial.
    HomenagemEspecial = 2275,
};
inline const QList<int> deCorpoPresente{CorpoPresente, 1756, 1761};
inline const QList<int> cerimoniaisDeMemoria{1763, 1764, 1767};
} // namespace Componentes

/// A component as the catalogue offers it to this user, for this order or sale.
struct OfertaDeComponente {
    int idComponente = 0;
    /// With its price, as the user reads it.
    QString nmComponente = {};
    Decimal vlComponente = 0;
    bool flDescontoLiberado = false, flDescontoValor = false, flValorLivre = false;
    bool flPlano = false, flPacote = false, flNaoComissionar = false, flCustoComissao = false;
    bool flComponenteUnico = false;
    /// The lines that the order or sale already has.
    int QtdComponenteUnico = 0, QtdComponenteCorpoPresente = 0;
    bool flLimitaTranslado = false;
    int nnQtdDe = 0, nnQtdAte = 0;

    /// Percentages.
    Decimal prDescontoCerimonialEspecial = 0, prDescontoSegundoComponente = 0;
    /// Percentages, or with flDescontoValor money per unit.
    Decimal prDescontoPacote = 0, prDescontoServico = 0, prDescontoGrupo = 0, prDescontoEmpresaParceira = 0;

    // The circumstances of the offer.
    int idTipoOS = 0;
    bool temPlano = false, flSegundoComponente = false, flAlteracao = false;
    /// The user may give any discount.
    bool semLimite = false;
};

/// What the user asks for.
struct PedidoDeComponente {
    int Quantidade = 1;
    /// For the whole quantity.
    Decimal vlDesconto = 0;
    /// Per unit.
    Decimal vlValorLivre = 0;
    /// The seller; 0 for none.
    int idUsuarioCadastro = 0;
};

struct LimiteDeDesconto {
    enum Origem {
        /// Granted to the family, and so proposed.
        Catalogo,
        /// The user's own allowance, which is never proposed.
        Grupo,
        /// Up to the whole value.
        Liberado,
        /// No discount can be typed.
        Vedado,
    };

    Origem origem = Catalogo;
    /// Money per unit.
    Decimal Desconto = 0;
    /// A fraction of the unit value; 0 when the limit is an amount.
    Decimal Porcentagem = 0;
};

LimiteDeDesconto limiteDeDesconto(const OfertaDeComponente& oferta);
/// The most that the whole quantity may get. The percentage of a free-value component is taken on the value typed.
Decimal DescontoQuantidade(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido);
bool excedeLimite(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido);

/// The discount to put before the user once the component is chosen, and once its quantity changes; nothing leaves
/// what is typed as it is.
std::optional<Decimal> descontoAoEscolher(const OfertaDeComponente& oferta, int Quantidade);
std::optional<Decimal> descontoAoMudarQuantidade(const OfertaDeComponente& oferta, int Quantidade);

struct RecusaDeComponente {
    enum Campo { Componente, Quantidade, Desconto, Vendedor };

    QString mensagem;
    Campo campo;
};

/// The first check that the request fails.
std::optional<RecusaDeComponente> recusaDe(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido);
/// Whether some quantity, discount and seller would be accepted.
bool podeSerEscolhido(const OfertaDeComponente& oferta);

/// The base of the seller's help cost, always on the catalogue's value. A package's is net of the plan's credit.
Decimal baseDaComissao(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido, Decimal vlCredito);

/// What a second component that follows the first takes of its value and of its discount.
Decimal metadeDe(Decimal valor);
