/*
 * Checks the rules for discounts, refusals and commission as plain functions, with no window or
 * database. Each table pairs an offer with what was asked for and the expected outcome, and its
 * fields are set by name so that an entry shows just what departs from the defaults. Amounts are
 * exact decimals, since several cases turn on a single cent or on how a half is rounded.
 */
#include "service_orders/rules/descontos.h"
#include "support/printing.h"

namespace {

using Oferta = OfertaDeComponente;

TEST(Discounts, TheFirstSourceThatAppliesSetsTheLimit)
{
    // An empty result means that no discount is proposed and the one already typed is left alone,
    // which is not the same as proposing 0.
    const std::optional<Decimal> asTyped;
    // Limits are for two units. With 15% as the larger of plan and package, 100 gives 2 x 15 = 30.
    // By value, 25 is an amount, so 2 x 25 = 50. At 10%, 10.25 gives 1.025, rounded to the even
    // 1.02 per unit and so 2.04, where rounding the total would not. The ceremonial 20% of 10.29
    // is 2.058, cut to 2.05, hence 4.10. A second component takes 10% of 200, twice, even with
    // flDescontoValor set.
    const struct {
        const char* name;
        Oferta oferta;
        Decimal limitOfTwo;
        std::optional<Decimal> proposed;
    } cases[] = {
        {"nothing", {.vlComponente = 100}, 0, 0},
        {"plan over package",
         {.vlComponente = 100, .prDescontoPacote = 10, .prDescontoServico = 15, .temPlano = true},
         30,
         30},
        {"package over plan",
         {.vlComponente = 100, .prDescontoPacote = 15, .prDescontoServico = 10, .temPlano = true},
         30,
         30},
        {"plan before a larger group",
         {.vlComponente = 100, .prDescontoServico = 5, .prDescontoGrupo = 20, .temPlano = true},
         10,
         10},
        {"group before partner",
         {.vlComponente = 100, .prDescontoGrupo = 5, .prDescontoEmpresaParceira = 15},
         10,
         asTyped},
        {"partner", {.vlComponente = 100, .prDescontoEmpresaParceira = 15}, 30, 30},
        {"by value", {.vlComponente = 420, .flDescontoValor = true, .prDescontoPacote = 25}, 50, 50},
        {"free", {.vlComponente = 260, .flDescontoLiberado = true, .prDescontoPacote = 25}, 520, asTyped},
        {"half to even, per unit", {.vlComponente = 10.25_dec, .prDescontoPacote = 10}, 2.04_dec, 2.04_dec},
        {"ceremonial truncates",
         {.idComponente = 1763, .vlComponente = 10.29_dec, .prDescontoCerimonialEspecial = 20, .temPlano = true},
         4.10_dec,
         4.10_dec},
        {"ceremonial needs a plan",
         {.idComponente = 1763, .vlComponente = 100, .prDescontoCerimonialEspecial = 20},
         0,
         0},
        {"second is a percentage",
         {.vlComponente = 200,
          .flDescontoValor = true,
          .prDescontoSegundoComponente = 10,
          .prDescontoServico = 50,
          .temPlano = true,
          .flSegundoComponente = true},
         40,
         40},
        {"second needs a plan",
         {.vlComponente = 200, .prDescontoSegundoComponente = 10, .flSegundoComponente = true},
         0,
         0},
        {"second 1751",
         {.idComponente = 1751,
          .vlComponente = 900,
          .prDescontoServico = 50,
          .temPlano = true,
          .flSegundoComponente = true},
         0,
         0},
    };
    for (const auto& [name, oferta, limitOfTwo, proposed] : cases) {
        EXPECT_EQ(DescontoQuantidade(oferta, {.Quantidade = 2}), limitOfTwo) << name;
        EXPECT_EQ(descontoAoEscolher(oferta, 2), proposed) << name;
    }
    // A free component is proposed at its whole value once the quantity changes, 3 x 260 = 780,
    // though choosing it proposes nothing.
    EXPECT_EQ(descontoAoMudarQuantidade({.vlComponente = 260, .flDescontoLiberado = true}, 3), 780);
    // The group's 5% sets a limit, but a change of quantity does not turn it into a proposal.
    EXPECT_EQ(descontoAoMudarQuantidade({.vlComponente = 260, .prDescontoGrupo = 5}, 3), asTyped);
    // The 50 is the value typed for the component, and it replaces the catalogue's 300: 10% of 50
    // is 5, and two units give 10, not 60.
    EXPECT_EQ(DescontoQuantidade({.vlComponente = 300, .flValorLivre = true, .prDescontoGrupo = 10}, {2, 0, 50}), 10);
}

TEST(Discounts, ChecksRefuseInOrder)
{
    // The apostrophe in the name comes out doubled in the message expected below.
    const Oferta limited{.nmComponente = "D'Água", .flLimitaTranslado = true, .nnQtdDe = 1, .nnQtdAte = 2};
    const struct {
        Oferta oferta;
        // Filled by position: quantity, discount, typed value, seller. Without a seller the sale
        // is refused, unless the component is marked flNaoComissionar.
        PedidoDeComponente pedido;
        // A part of the message, or empty when the request must pass. The pairs sit at the edges:
        // 10% of 125 is 12.50, so 12.51 is refused. Two units at a typed value of 10 are worth 20,
        // so a discount of 21 is too much, except for component 1405.
        QString refusal;
    } cases[] = {
        {{.flPlano = true, .idTipoOS = 5}, {0}, "OS Particular ou de Doação"},
        {{.flPlano = true, .idTipoOS = 6}, {0}, "menor do que 1"},
        {{}, {1, -1}, "menor do que R$ 0,00"},
        {{.vlComponente = 125, .prDescontoGrupo = 10}, {1, 12.51_dec, 0, 1}, "maior que R$ 12,5."},
        {{.vlComponente = 125, .prDescontoGrupo = 10}, {1, 12.50_dec, 0, 1}, ""},
        {{.vlComponente = 125, .flValorLivre = true, .semLimite = true}, {2, 21, 10, 1}, "valor Informado"},
        {{.vlComponente = 10, .semLimite = true}, {2, 21, 0, 1}, "valor do componente"},
        {{.idComponente = 1405, .semLimite = true}, {2, 21, 0, 1}, ""},
        {{}, {}, "Definir o Vendedor"},
        {{.flNaoComissionar = true, .QtdComponenteUnico = 1, .QtdComponenteCorpoPresente = 1}, {}, ""},
        {{.flComponenteUnico = true, .QtdComponenteUnico = 1, .flAlteracao = true}, {}, "Como Único"},
        {{.flComponenteUnico = true, .QtdComponenteCorpoPresente = 1}, {1, 0, 0, 1}, "'Corpo Presente'"},
        {limited, {3, 0, 0, 1}, "O Componente 'D''Água' possui Limite de Qtd.\rLimite De: 1 Até 2"},
        {limited, {2, 0, 0, 1}, ""},
    };
    for (const auto& [oferta, pedido, refusal] : cases) {
        // An accepted request gives no refusal, and value_or turns that into an empty message so
        // that both outcomes are compared as text.
        const QString message = recusaDe(oferta, pedido).value_or(RecusaDeComponente{}).mensagem;
        EXPECT_TRUE(refusal.isEmpty() ? message.isEmpty() : message.contains(refusal))
            << qPrintable(refusal + " / " + message);
    }
}

TEST(Discounts, CommissionBaseIsOnTheCatalogueValue)
{
    // Two units with a discount of 30, and a typed value of 999 that must not show up in any
    // result: 2 x 100 - 30 = 170. For a package the 50 passed last is taken off too, which leaves
    // 120.
    const PedidoDeComponente sold{2, 30, 999, 1};
    EXPECT_EQ(baseDaComissao({.vlComponente = 100, .flValorLivre = true}, sold, 50), 170);
    EXPECT_EQ(baseDaComissao({.vlComponente = 100, .flPacote = true}, sold, 50), 120);
    EXPECT_EQ(baseDaComissao({.vlComponente = 100, .flCustoComissao = true}, sold, 50), 0);
    EXPECT_EQ(baseDaComissao({.vlComponente = 100}, {}, 50), 0);
    // Half of 75.25 is 37.625, and here the half cent goes up to 37.63. The discounts above,
    // rounding to the even digit, would give 37.62.
    EXPECT_EQ(metadeDe(75.25_dec), 37.63_dec);
}

} // namespace
