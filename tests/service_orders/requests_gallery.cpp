/*
 * Takes pictures of the windows for deletion requests, payment reversals and budgets, once they
 * hold real content. The tests find a suitable row by query, or bill and pay an order of their
 * own, bring the window to the wanted state and photograph it under a suffix. Where a finder opens
 * along with the form, its answer is queued before the form is created.
 */
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/requests/ufrmExclusaoOS.h"
#include "service_orders/requests/ufrmExibeSolicitacao.h"
#include "service_orders/reversal/ufrmEstornoParcelamento.h"
#include "support/Gallery.h"

TEST_F(Gallery, DeletionRequests)
{
    // A pending request with a null dsAtendimento is not matched, since comparing null with <> is
    // not true in SQL.
    const int refused = db.value("select idOS from funSolicitacao where dsAtendimento <> 'OS REMOVIDA'").integer();
    TfrmExibeSolicitacao answer(refused, 0);
    show(answer);

    auto& registry = Geral.CriaForm<TfrmExclusaoOS>();
    user.doubleClick(user.grid(registry, "dbg"));
    user.choose(registry, "rgDeferir", "Indeferir");
    photograph(registry, "-indeferir");
}

TEST_F(Gallery, ReversalOfAnOrder)
{
    // Takes the order with the most paid instalments, and the lowest code among equals, so the
    // picture stays the same on unchanged data.
    const QString order = db.value(R"(
        select O.cdOS from funOS O join funFaturaOS V using (idOS) join cntFatura F using (idFatura)
        where F.dtPago is not null and not F.flExcluida
        group by O.cdOS order by count(*) desc, O.cdOS limit 1)")
                              .text();
    user.expect(
        {dialog<TfrmLocalizaOS>([&](TfrmLocalizaOS& finder) { user.pick(finder, "Código da OS/Venda", order); })});
    auto& form = Geral.CriaForm<TfrmEstornoParcelamento>();
    photograph(form, "-os");
}

/// The connection is lost just after the reversal has been stored, as its list is read again.
TEST_F(Gallery, AReversalStoredWhoseListCannotBeReadAgain)
{
    const OrderToBill order;
    order.pay(order.bill(500));
    user.expect(
        {dialog<TfrmLocalizaOS>([&](TfrmLocalizaOS& finder) { user.pick(finder, "Código da OS/Venda", order.code); })});
    auto& form = Geral.CriaForm<TfrmEstornoParcelamento>();
    user.select(user.grid(form, "LsvParcelamento"), "cdReferencia", Value("001"));
    user.type(form, "edtMotivoEstorno", "Baixada na OS errada, por engano");
    // Ends the database session that db itself is using, just before the list is read.
    beforeStatementWith("vwBoletoUnificado", [] { db.run("select pg_terminate_backend(pg_backend_pid())"); });
    user.expect(
        {info("Estorno efetivado!"), photographedMessage("A alteração foi gravada.", "estornada-sem-atualizar")});
    user.click(form, "Estornar Parcela");
    // An instalment without a payment date shows that the reversal was stored.
    EXPECT_TRUE(db.exists("select from cntFatura F join funFaturaOS using (idFatura) where idOS = ? and dtPago is null",
                          order.id));
}

TEST_F(Gallery, BudgetWithLines)
{
    auto& form = Geral.CriaForm<TfrmCadOrcamento>();
    user.search(form, "Nº Contrato",
                db.value("select min(cdContrato) from funOrcamento join cntContrato using (idContrato)").text());
    user.doubleClick(user.grid(form, "dbg"));
    photograph(form, "-contrato");
}
