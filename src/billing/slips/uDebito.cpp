/*
 * Withdraws a direct debit at one of four banks, whose tables and procedures are named by one
 * pattern. The debit and its movements are locked and sorted by kind, and the counts decide what
 * follows. Once a registration has been sent, a cancellation movement is queued; otherwise the
 * unsent registrations are deleted and then the debit itself.
 */
#include "billing/slips/uDebito.h"

#include "core/uGeral.h"

namespace {

const QString movimentoDeCadastro = "0", movimentoDeCancelamento = "1";

// The stem of the bank's table and procedure names: "braDebito" leads to "braDebitoArquivoRemessa"
// and "SPDbraDebito". A new bank must follow that pattern throughout.
QString tabelaDe(BancoDebito banco)
{
    switch (banco) {
    case BancoDebito::Caixa: return "caixaDebito";
    case BancoDebito::Bradesco: return "braDebito";
    case BancoDebito::Itau: return "itauDebito";
    case BancoDebito::BancoDoBrasil: return "bbDebito";
    }
    // Reached by a number outside the enum, which a cast can produce; `CancelaDebitoAutomatico`
    // stops on the empty name.
    return {};
}

struct Movimentos {
    QList<int> cadastrosNaoEnviados;
    int cadastrosEnviados = 0, cancelamentos = 0;
};

/// Locks the debit and its movements, so that none is sent while they are being judged.
Movimentos movimentosDe(BancoDebito banco, int idDebito)
{
    const QString tabela = tabelaDe(banco);
    db.run("select from ? where idDebito = ? for update", Sql::name(tabela), idDebito);
    const Sql consulta("select * from ? where idDebito = ? for update", Sql::name(tabela + "ArquivoRemessa"), idDebito);
    if (banco == BancoDebito::Caixa)
        Geral.SalvaTextoSQL(consulta, "DebitoCaixa_Cancelar.SQL");

    Movimentos movimentos;
    for (const Record& movimento : db.query(consulta)) {
        // A registration counts as sent once it has a remittance file. Movements with other codes
        // are left out of the counts.
        const QString codigo = movimento.text("cdMovimento");
        if (codigo == movimentoDeCancelamento)
            ++movimentos.cancelamentos;
        else if (codigo == movimentoDeCadastro && movimento.isNull("idArquivoRemessa"))
            movimentos.cadastrosNaoEnviados << movimento.integer("idDebitoArquivoRemessa");
        else if (codigo == movimentoDeCadastro)
            ++movimentos.cadastrosEnviados;
    }
    return movimentos;
}

Cancelamento cancela(BancoDebito banco, int idDebito)
{
    const QString tabela = tabelaDe(banco);
    const Movimentos movimentos = movimentosDe(banco, idDebito);

    if (movimentos.cadastrosEnviados > 0) {
        // Each sent registration can take one cancellation, sent or not: with two registrations
        // and one cancellation another is queued, and with two of each nothing is.
        if (movimentos.cancelamentos >= movimentos.cadastrosEnviados)
            return Cancelamento::NadaACancelar;
        db.call("SPI" + tabela + "ArquivoRemessa", {{"@idDebito", idDebito},
                                                    {"@cdMovimento", movimentoDeCancelamento},
                                                    {"@dtMovimento", Geral.DataServidor()},
                                                    {"@idUsuarioMovimento", Geral.idUsuario}});
        return Cancelamento::Cancelado;
    }

    // Only at Caixa does a debit go that has no registration at all.
    if (movimentos.cadastrosNaoEnviados.isEmpty() && banco != BancoDebito::Caixa)
        return Cancelamento::NadaACancelar;
    // The movements go before the debit they refer to.
    for (const int idMovimento : movimentos.cadastrosNaoEnviados)
        db.call("SPD" + tabela + "ArquivoRemessa", {{"@idDebitoArquivoRemessa", idMovimento}});
    db.call("SPD" + tabela, {{"@idDebito", idDebito}});
    return Cancelamento::Cancelado;
}

} // namespace

Cancelamento CancelaDebitoAutomatico(BancoDebito banco, int idDebito)
{
    // Checked before any SQL is built, since an empty stem would name no table.
    if (tabelaDe(banco).isEmpty())
        return Cancelamento::NadaACancelar;
    return TentaCancelar([&] { return cancela(banco, idDebito); });
}
