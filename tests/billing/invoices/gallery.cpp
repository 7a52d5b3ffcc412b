/*
 * Puts the billing windows and printed receipts in front of the camera, filled with fixed amounts
 * or with orders and sales made by Billed. Simple dialogs are built and shown directly, while the
 * others are driven through the simulated user first. Whatever a click or modal call will bring up
 * is queued with user.expect beforehand, because the test cannot act while that call is running.
 */
#include "support/Gallery.h"
#include "billing/history/ufrmEditaHistoricoCobranca.h"
#include "billing/history/ufrmHistoricoFaturaAdm.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolhaCartaCreditoOS.h"
#include "billing/instalments/ufrmEscolherFormaPagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"
#include "billing/invoices/Billed.h"
#include "billing/receipts/ufrmImpAjudaCustoFamilia.h"
#include "billing/writeoffs/ufrmBaixaParcelas.h"
#include "billing/writeoffs/ufrmBaixaParcelasVenda.h"
#include "billing/writeoffs/ufrmDocumentosDaBaixa.h"

TEST_F(Gallery, InstalmentDialogs)
{
    TfrmPlanoDePagamento plan(today(), 3480, true);
    TfrmPlanoDePagamento_Parcelas review(parcelasDoPlano({today(), 3480, 500, 6, {13, "BOLETO"}}));
    TfrmEditaParcelas editor(1000, today().startOfDay(), today());
    TfrmEscolherFormaPagamento forms;
    TfrmEscolhaCartaCreditoOS letters({"Plano Família", "Associado", 2150}, {"Plano Ouro", "Carência", 1400});
    TfrmDocumentosDaBaixa documents(1300);
    TfrmEditaHistoricoCobranca note(1);
    // The dialogs differ in type but share the base TfrmSimples, so one loop over pointers can
    // show them; they stay owned by the local variables above.
    for (TfrmSimples* each : std::vector<TfrmSimples*>{&plan, &review, &editor, &forms, &letters, &documents, &note})
        show(*each);
}

TEST_F(Gallery, TfrmBaixaParcelas)
{
    const Billed order = Billed::order();
    // One instalment is paid before the form opens, so the order has both paid and open ones when
    // it is looked up.
    order.pay(0);
    auto& form = Geral.CriaForm<TfrmBaixaParcelas>();
    user.click(form, "Localizar OS");
    user.select(user.grid(form), "idOS", order.key);
    photograph(form);

    TfrmHistoricoFaturaAdm history(order.invoices, "OS: " + order.code);
    show(history);
}

TEST_F(Gallery, Receipts)
{
    const Billed order = Billed::order(), sale = Billed::sale();
    order.pay(0);
    order.pay(1);
    // One expected preview for each of the two VisualizaRecibo calls below.
    user.expect({photographed(), photographed()});
    TfrmBaixaParcelas::VisualizaRecibo(TfrmBaixaParcelas::MontaQryRecibos(order.invoices.first(2)));
    TfrmBaixaParcelasVenda::VisualizaRecibo(TfrmBaixaParcelasVenda::MontaQryRecibos(sale.invoices.first(1)));

    TfrmImpAjudaCustoFamilia aid(order.key, "Joana D'Arc Ribeiro", "52998224725");
    // The handler works on aid itself and ignores its parameter. It must end with reject(), which
    // lets the ShowModal call below return.
    user.expect({dialog<TfrmImpAjudaCustoFamilia>([&](auto&) {
        user.choose(aid, "Tipo de Ajuda de Custo", db.value("select min(idTipo) from funTipoAjudaCusto").integer());
        user.type(aid, "Valor*", "1234,5");
        photograph(aid);
        user.expect({photographed()});
        user.click(aid, "Visualizar");
        aid.reject();
    })});
    aid.ShowModal();
}

TEST_F(Gallery, RetroactiveWriteOffStoppedByASlip)
{
    const Billed order = Billed::order();
    // The printed slip belongs to index 1, the instalment with reference 002, so of the two ticked
    // below only the second has one.
    db.run("insert into itauBoleto (idFatura, flImpresso) values (?, true)", order.invoices[1]);
    auto& form = user.open("Baixa Retroativa");
    user.type(form, "EdtCdOs", order.code);
    user.press(user.find<QLineEdit>(form, "EdtCdOs"), Qt::Key_Return);
    for (const char* reference : {"001", "002"})
        user.tick(user.grid(form), "cdReferencia", Value(reference));
    // The slip lookup is made to fail, so the write-off reports the error first and then that the
    // remaining instalments could not be written off.
    failStatementWith("from cntBoleto where idBanco");
    user.expect({error("ERRO: "), photographedMessage("não foi possível baixar as demais", "BoletoNaoCancelado")});
    user.click(form, "Baixar");
}
