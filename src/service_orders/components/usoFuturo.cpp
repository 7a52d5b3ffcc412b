/*
 * Lists, adds and removes the credits that future-use sales give to an order, and keeps the
 * order's vlDesconto in step with them. Adding and removing both go through moveDesconto, which
 * locks and checks the order, lets the callback write its row and then saves the new discount, all
 * in one transaction.
 */
#include "service_orders/components/usoFuturo.h"

#include "service_orders/components/linhas.h"
#include "service_orders/ordem.h"

namespace {

/// Also when another order has just taken the sale.
constexpr char falha[] = "Erro Ao Incluir Crédito";

/// `grava` writes the credit's row and gives what the discount moves by.
void moveDesconto(int idOS, const std::function<Decimal(const Record& os)>& grava)
{
    try {
        Transaction transaction(db);
        const Record os = TravaOS(idOS);
        exigeInclusaoPermitida(os);
        // The callback returns a signed amount: on a discount of 200, adding a credit of 150 gives
        // 350, and removing it gives 200 again.
        const Decimal vlDesconto = os.decimal("vlDesconto") + grava(os);
        db.call("SPUfunOs_vlDesconto",
                {{"@idOs", idOS}, {"@idUsuarioDesconto", Geral.idUsuario}, {"@vlDesconto", vlDesconto}});
        transaction.commit();
    } catch (const DatabaseError&) {
        throw Refusal(falha);
    }
}

} // namespace

Rows CreditosUsoFuturo(int idOS)
{
    return db.query(R"(
        select R.idRegistro, V.cdVenda, V.dtVenda, R.vlCredito, R.dtRegistro, U.nmPessoa as nmUsuario
        from funVendaOSCreditoFuturo R
        join funVenda V on V.idVenda = R.idVenda
        join tbgPessoa U on U.idPessoa = R.idUsuarioRegistro
        where R.idOS = ?
        order by V.dtVenda, V.idVenda)",
                    idOS);
}

Rows VendasUsoFuturo(const Record& os)
{
    // Only paid invoices that are not excluded count towards vlCredito. A sale without any is
    // still listed, with 0. A sale already credited to some order is left out.
    const Sql query(R"(
        select V.idVenda, P.nmPessoa as nmCliente, V.cdVenda, V.dtVenda,
               (select coalesce(sum(F.vlPago), 0)
                from funFaturaVenda FV
                join cntFatura F on F.idFatura = FV.idFatura
                where FV.idVenda = V.idVenda and not F.flExcluida and F.dtPago is not null) as vlCredito
        from funVenda V
        join vwPessoa P on P.idPessoa = V.idPessoa
        where V.flVendaUsoFuturo
          and not exists (select from funVendaOSCreditoFuturo where idVenda = V.idVenda)
          and (V.idOS = ? or V.idContrato = ? or V.idPessoa = ?)
        order by V.dtVenda, V.idVenda)",
                    os["idOS"], os["idContrato"], os["idPessoaSolicitante"]);
    return db.query(Geral.SalvaTextoSQL(query, "CadOS_AddCredito.sql"));
}

void IncluiCreditoUsoFuturo(int idOS, int idVenda)
{
    moveDesconto(idOS, [=](const Record& os) {
        // The sales are read again under the order's lock, since the list the user chose from may
        // be out of date. A sale that is gone gives index -1, which must lead to an empty record
        // for the check below.
        const Rows vendas = VendasUsoFuturo(os);
        const Record venda = vendas[int(vendas.integers("idVenda").indexOf(idVenda))];
        require(bool(venda), falha);
        const Decimal vlCredito = venda.decimal("vlCredito");
        // A listed sale may have no payment yet, and its credit of 0 is refused here.
        require(vlCredito > 0, "Não há Crédito a ser Adicionado no Item Selecionado!", Refusal::information);
        db.call("SPIfunVendaOSCreditoFuturo", {{"@idVenda", idVenda},
                                               {"@idOS", idOS},
                                               {"@vlCredito", vlCredito},
                                               {"@idUsuarioRegistro", Geral.idUsuario}});
        return vlCredito;
    });
}

void RemoveCreditoUsoFuturo(int idOS, int idRegistro)
{
    moveDesconto(idOS, [=](const Record&) {
        // Read before the delete, while the row still exists. The recorded amount is what was
        // added to the discount, whatever has been paid on the sale since.
        const Value vlCredito =
            db.value("select vlCredito from funVendaOSCreditoFuturo where idRegistro = ?", idRegistro);
        db.call("SPDfunVendaOSCreditoFuturo", {{"@idRegistro", idRegistro}});
        return -vlCredito.decimal();
    });
}
