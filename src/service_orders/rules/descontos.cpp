/*
 * Decides how much discount a component may get and whether a requested line is accepted.
 * limiteDeDesconto picks one limit per unit from the offer's flags and rates, and the other
 * discount functions scale it to the quantity, propose it or check against it. recusaDe joins that
 * check with those on quantity, seller and uniqueness, and podeSerEscolhido runs it on a trial
 * request. Nothing here keeps state or reads the database: the caller must fill in the offer
 * beforehand.
 */
#include "service_orders/rules/descontos.h"

#include "service_orders/chaves.h"

namespace {

using Limite = LimiteDeDesconto;

// Gives both forms of the limit: 15 on a value of 200.00 yields 30.00 per unit and the fraction
// 0.15, which DescontoQuantidade needs for a typed value.
Limite percentual(const OfertaDeComponente& oferta, Decimal figura, Limite::Origem origem = Limite::Catalogo,
                  Rounding arredondamento = Rounding::halfEven)
{
    return {origem, oferta.vlComponente.percent(figura).rounded(2, arredondamento), Decimal(1).percent(figura)};
}

// An amount leaves Porcentagem at 0, and that is how the callers tell it from a percentage.
Limite valorOuPercentual(const OfertaDeComponente& oferta, Decimal figura, Limite::Origem origem = Limite::Catalogo)
{
    return oferta.flDescontoValor ? Limite{origem, figura, 0} : percentual(oferta, figura, origem);
}

} // namespace

LimiteDeDesconto limiteDeDesconto(const OfertaDeComponente& oferta)
{
    // The first match wins, so this order is the precedence: a second CorpoPresente gets no
    // discount even when flDescontoLiberado is set.
    if (oferta.flSegundoComponente && oferta.idComponente == Componentes::CorpoPresente)
        return {Limite::Vedado};
    // Truncated, unlike the other percentages: 50 on 15.55 is 7.775 and gives 7.77, where
    // half-even rounding would give 7.78.
    if (oferta.temPlano && Componentes::cerimoniaisDeMemoria.contains(oferta.idComponente))
        return percentual(oferta, oferta.prDescontoCerimonialEspecial, Limite::Catalogo, Rounding::truncate);
    if (oferta.flDescontoLiberado)
        return {Limite::Liberado, oferta.vlComponente, 1};
    if (oferta.temPlano && oferta.flSegundoComponente && oferta.prDescontoSegundoComponente > 0)
        return percentual(oferta, oferta.prDescontoSegundoComponente);

    // Package and plan rates do not add up; the larger one counts, so 10 and 15 give 15. The
    // group's rate is reached only when neither is above 0, and the partner company's only after
    // that.
    const Decimal doPlano = oferta.temPlano ? oferta.prDescontoServico : 0;
    if (const Decimal maior = std::max(oferta.prDescontoPacote, doPlano); maior > 0)
        return valorOuPercentual(oferta, maior);
    if (oferta.prDescontoGrupo > 0)
        return valorOuPercentual(oferta, oferta.prDescontoGrupo, Limite::Grupo);
    if (oferta.prDescontoEmpresaParceira > 0)
        return valorOuPercentual(oferta, oferta.prDescontoEmpresaParceira);
    // A limit of 0, so a discount above 0 is refused unless the offer has semLimite.
    return {};
}

Decimal DescontoQuantidade(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido)
{
    const Limite limite = limiteDeDesconto(oferta);
    // Rounded per unit before multiplying: a typed value of 80.00 at 0.10 for 3 units allows 8.00
    // * 3 = 24.00.
    if (oferta.flValorLivre && limite.Porcentagem > 0)
        return (limite.Porcentagem * pedido.vlValorLivre).rounded(2, Rounding::halfEven) * pedido.Quantidade;
    return limite.Desconto * pedido.Quantidade;
}

bool excedeLimite(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido)
{
    return !oferta.semLimite && pedido.vlDesconto > DescontoQuantidade(oferta, pedido);
}

std::optional<Decimal> descontoAoEscolher(const OfertaDeComponente& oferta, int Quantidade)
{
    const Limite limite = limiteDeDesconto(oferta);
    // Nothing is returned rather than 0, because 0 would overwrite what the user has typed.
    if (limite.origem == Limite::Grupo || limite.origem == Limite::Liberado)
        return {};
    return limite.Desconto * Quantidade;
}

std::optional<Decimal> descontoAoMudarQuantidade(const OfertaDeComponente& oferta, int Quantidade)
{
    const Limite limite = limiteDeDesconto(oferta);
    // With no percentage to apply, the discount is worked out again only for components whose
    // discount is an amount per unit.
    if (limite.origem == Limite::Grupo || (limite.Porcentagem == 0 && !oferta.flDescontoValor))
        return {};
    return limite.Desconto * Quantidade;
}

std::optional<RecusaDeComponente> recusaDe(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido)
{
    using enum RecusaDeComponente::Campo;
    const int q = pedido.Quantidade;
    const Decimal desconto = pedido.vlDesconto;
    // The whole table is evaluated before the loop, and the first true row supplies the message,
    // so moving a row changes what the user reads when several checks fail.
    const struct {
        bool recusa;
        RecusaDeComponente::Campo campo;
        QString mensagem;
    } checks[] = {
        {oferta.flPlano && (oferta.idTipoOS == TipoOS::Particular || oferta.idTipoOS == TipoOS::Doacao), Componente,
         "Este componente não pode ser adicionado em OS Particular ou de Doação"},
        {q < 1, Quantidade, "A quantidade não pode ser menor do que 1"},
        {desconto < 0, Desconto, "O valor do desconto não pode ser menor do que R$ 0,00"},
        {excedeLimite(oferta, pedido), Desconto,
         "O valor do desconto não pode ser maior que R$ " +
             DescontoQuantidade(oferta, pedido).toString().replace('.', ',') + '.'},
        {oferta.flValorLivre && desconto > pedido.vlValorLivre * q, Desconto,
         "O valor do desconto não pode ser maior que o valor Informado nesta quantidade."},
        {!oferta.flValorLivre && desconto > oferta.vlComponente * q &&
             oferta.idComponente != Componentes::ServicoAvulso,
         Desconto, "O valor do desconto não pode ser maior que o valor do componente nesta quantidade."},
        {!oferta.flNaoComissionar && !oferta.flAlteracao && pedido.idUsuarioCadastro < 1, Vendedor,
         "Obrigatório Definir o Vendedor do Componente."},
        {oferta.flComponenteUnico && oferta.QtdComponenteUnico > 0, Componente,
         "Componente Definido Como Único e Já incluso na Os/Venda."},
        {oferta.flComponenteUnico && oferta.QtdComponenteCorpoPresente > 0, Componente,
         "Componente 'Corpo Presente' Já incluso na Os/Venda."},
        {oferta.flLimitaTranslado && (q < oferta.nnQtdDe || q > oferta.nnQtdAte), Componente,
         QString("O Componente '%1' possui Limite de Qtd.\rLimite De: %2 Até %3")
             .arg(QString(oferta.nmComponente).replace("'", "''"), QString::number(oferta.nnQtdDe),
                  QString::number(oferta.nnQtdAte))},
    };
    for (const auto& check : checks)
        if (check.recusa)
            return RecusaDeComponente{check.mensagem, check.campo};
    return {};
}

bool podeSerEscolhido(const OfertaDeComponente& oferta)
{
    return !recusaDe(oferta, {.Quantidade = std::max(oferta.nnQtdDe, 1), .idUsuarioCadastro = 1});
}

Decimal baseDaComissao(const OfertaDeComponente& oferta, const PedidoDeComponente& pedido, Decimal vlCredito)
{
    if (pedido.idUsuarioCadastro < 1 || oferta.flCustoComissao)
        return 0;
    // Two units of 500 with a discount of 100 give 900; for a package with a credit of 300 the
    // base is 600.
    return oferta.vlComponente * pedido.Quantidade - pedido.vlDesconto - (oferta.flPacote ? vlCredito : 0);
}

Decimal metadeDe(Decimal valor)
{
    // Half a cent goes away from zero, so half of 0.05 is 0.03.
    return valor.dividedBy(2, 2, Rounding::halfAway);
}
