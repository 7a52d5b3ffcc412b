/*
 * Photographs the claims windows, reaching them in three ways: by title with user.open, by
 * constructing the form directly, or by calling the check that raises the dialog itself. In the
 * last case the expectation is queued first, because the dialog is shown inside the call.
 */
#include "support/Gallery.h"
#include "claims/analyses/ufrmInformacoesAdicionaisAnalise.h"
#include "claims/area.h"
#include "claims/insurance/ufrmConfirmaEntregaCartaoSinistro.h"
#include "claims/tickets/ufrmProtocolosConcluidosOuRejeitados.h"
#include "service_orders/ufrmOpcaoAnalise.h"

const TestedArea tested(claimsArea);

TEST_F(Gallery, TfrmSolicitacaoAnaliseOS)
{
    auto& form = user.open("Solicitações de Análise OS's Fora de Atuação");
    user.choose(form, "Filtrar por:", "NÃO AUDITADAS");
    user.type(form, "Data da Solicitação (Obrigatório):", "01012000");
    user.click(form, "Atualizar Lista");
    user.click(form, "Atendimento");
    photograph(form, "Atendimento");
}

TEST_F(Gallery, TfrmInformacoesAdicionaisAnalise)
{
    // Both keys come from one row, that of the highest idOS with an analysis, so the contract
    // passed to the form belongs to the order.
    const Record order =
        db.first("select idOS, idContrato from funAnaliseOS join funOS using (idOS) order by idOS desc");
    TfrmInformacoesAdicionaisAnalise form(order.integer("idOS"), order.integer("idContrato"));
    show(form);
}

TEST_F(Gallery, ReciboOSForaAtuacao)
{
    auto& form = user.open("Solicitações de Análise OS's do Usuário");
    user.choose(form, "Filtrar por:", "ATENDIDAS");
    // There is no where clause, so whichever request with idStatus 3 is selected next also has
    // idStatusFinanceiro 3.
    db.run("update funAnaliseOS set idStatusFinanceiro = 3");
    user.select(user.grid(form), "idStatus", 3);
    photograph(form, "Atendidas");
    user.expect({dialog<TfrmOpcaoAnalise>([this](auto& option) {
                     photograph(option);
                     user.click(option, "Ok");
                 }),
                 photographed()});
    user.doubleClick(user.grid(form));
}

TEST_F(Gallery, TfrmAnaliseSinistro)
{
    auto& form = user.open("Monitoramento de OS Seguradas");
    user.grid(form).selectFirst();
    user.click(form, "Atendimento");
    photograph(form, "Atendimento");
}

TEST_F(Gallery, TfrmConfirmaEntregaCartaoSinistro)
{
    user.expect({photographed()});
    VerificaOSSinstroConfirmacaoCartao();
}

TEST_F(Gallery, TfrmProtocolosConcluidosOuRejeitados)
{
    user.expect({dialog<TfrmProtocolosConcluidosOuRejeitados>([this](auto& window) {
        user.grid(window, "lsvProtocolo").selectFirst();
        photograph(window);
        // Rejecting ends the dialog, so that the call below can return.
        window.reject();
    })});
    VerificaProtocolosConcluidosOuRejeitados();
}
