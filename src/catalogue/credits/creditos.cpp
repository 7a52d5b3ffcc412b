/*
 * Rules for the credit of a plan on an order type, and the write that changes one period of it.
 * The type's name gives a fraction, `creditoReduzido` turns a full credit into a reduced one, and
 * `defineCredito` stores a value in the column that `colunaDoCredito` names. Chaining these steps
 * is up to the caller.
 */
#include "catalogue/credits/creditos.h"

#include "core/forms/versoes.h"
#include "core/uDM.h"
#include "platform/values/formats.h"

QString colunaDoCredito(PeriodoDoCredito periodo)
{
    constexpr std::array colunas{"vlCreditoAntigo", "vlCredito", "vlNovoCredito"};
    // The enum's value is the index, so the array must keep the order of `PeriodoDoCredito`; `at`
    // throws outside it.
    return colunas.at(size_t(periodo));
}

bool temCreditoIntegral(const QString& nmTipoOS)
{
    return nmTipoOS.contains("100%");
}

/// Of two marks in one name, the later of this table holds.
std::optional<Decimal> fracaoDoCredito(const QString& nmTipoOS)
{
    static const std::pair<QString, Decimal> marcas[] = {{"15%", 0.15_dec}, {"30%", 0.3_dec},       {"60%", 0.6_dec},
                                                         {"80%", 0.8_dec},  {"Suspensos", 0.5_dec}, {"Doação", 1}};
    std::optional<Decimal> fracao;
    // There is no early exit: a name with both "80%" and "Suspensos" gives 0.5, not 0.8.
    for (const auto& [marca, fator] : marcas)
        if (nmTipoOS.contains(marca))
            fracao = fator;
    return fracao;
}

Decimal creditoReduzido(Decimal integral, Decimal fracao)
{
    // For example, 89.9055 at 0.5 is 44.95275, which becomes 44.9528.
    return (integral * fracao).rounded(casasDoCredito, Rounding::halfAway);
}

bool cabeNoCredito(const QString& texto)
{
    const qsizetype virgula = texto.indexOf(',');
    QStringView casas = virgula < 0 ? QStringView() : QStringView(texto).mid(virgula + 1).trimmed();
    // Trailing zeros lose nothing in rounding: "10,12300" counts three places and fits, "10,12345"
    // counts five and does not.
    while (casas.endsWith('0'))
        casas.chop(1);
    return casas.size() <= casasDoCredito;
}

void defineCredito(int idServico, int idTipoOS, PeriodoDoCredito periodo, Decimal valor)
{
    // Locked as the registry's save locks it, so that a registry altering the credit takes this write for this
    // workstation's own.
    const Record gravado = travaLinha(Sql(R"(funServicoTipoOS
                                             where idServicoTipoOS = (select min(idServicoTipoOS) from funServicoTipoOS
                                                                      where idServico = ? and idTipoOS = ?))",
                                          idServico, idTipoOS));
    Params credito{{"@idServico", idServico}, {"@idTipoOS", idTipoOS}, {"@vlCredito", gravado.decimal("vlCredito")}};
    // An existing row sends its other credits back as stored; the chosen period's value is set
    // last, over its old one.
    if (gravado)
        credito.set({{"@idServicoTipoOs", gravado["idServicoTipoOS"]},
                     {"@vlNovoCredito", gravado.decimal("vlNovoCredito")},
                     {"@vlCreditoAntigo", gravado.decimal("vlCreditoAntigo")}});
    db.call(gravado ? "SPUfunServicoTipoOS2" : "SPIfunServicoTipoOS2",
            credito.set('@' + colunaDoCredito(periodo), valor));
}

QString nomeEPreco(const Record& servico)
{
    return servico.text("dsServico").trimmed() + " - " + formatReais(servico.decimal("vlServico"));
}
