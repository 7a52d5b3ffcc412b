/*
 * Walks the agreement forms of an order in default as a user would and photographs what they show,
 * including what the user is told when another workstation has acted first. Each test builds its
 * own OrderInDefault, and the answers to boxes and finders are queued with user.expect before the
 * step that raises them.
 */
#include "support/Gallery.h"
#include "agreements/debt/OrderInDefault.h"
#include "agreements/debt/ufrmPropAcordo.h"
#include "service_orders/finders/ufrmLocalizaOS.h"

TEST_F(Gallery, OrderAgreements)
{
    const OrderInDefault order;
    const Answer finding = dialog<TfrmLocalizaOS>([&](auto& finder) { user.pick(finder, "Código da OS", order.code); });
    user.expect({finding});
    auto& form = user.open("Acordo de OS");
    user.type(form, "Valor Desconto:", "50");
    user.type(form, "Observações (máximo 250 caracteres)", "Autorizado pela gerência");
    user.type(form, "Qtd. Parcelas:", "6");
    user.type(form, "Primeiro Vencimento:", digitsOf(formatDate(today())));
    user.click(form, "Lançar Faturas");
    photograph(form, "Lancado");

    // The form is built on the first agreement before the payment and the second agreement, and
    // shown after both, so it presents terms that a later agreement has followed.
    TfrmPropAcordo replaced(order.agree());
    order.pay(order.open().first().integer("idFatura"));
    order.agree();
    show(replaced);
    user.expect({finding});
    photograph(user.open("Consulta Acordo OS"), "ComAcordos");
}

TEST_F(Gallery, OrderAgreementWhoseInstalmentWasPaidMeanwhile)
{
    const OrderInDefault order;
    user.expect({dialog<TfrmLocalizaOS>([&](auto& finder) { user.pick(finder, "Código da OS", order.code); })});
    auto& form = user.open("Acordo de OS");
    const NovoAcordo staff = order.terms();
    // The branch filter is set to the executor's own branch first, so that the executor chosen
    // next is among those listed.
    user.choose(
        form, "Exibir somente executantes da Filial:",
        db.value("select idFilial from dbFolha.vwCarreiraAtiva where idFuncionario = ?", staff.idFuncionarioExecutante)
            .integer());
    user.choose(form, "Executante:", staff.idFuncionarioExecutante);
    user.choose(form, "Gerente:", staff.idUsuarioGerente);
    user.type(form, "Qtd. Parcelas:", "2");
    user.type(form, "Primeiro Vencimento:", digitsOf(formatDate(today().addDays(10))));
    user.choose(form, "Forma de Pagamento das Parcelas:", byAgreementSlips);
    user.click(form, "Lançar Faturas");

    // Another workstation takes the first instalment at the desk before its slip is issued.
    const auto other = otherWorkstation();
    // The hook fires during the click on Gravar and holds other and order by reference, so both
    // must live until then. The lowest idFatura is the first of the two instalments.
    beforeStatementWith("as dtEmissao", [&] {
        other->run(R"(update cntFatura set dtPago = getdate(), vlPago = vlFatura
                      where idFatura = (select min(idFatura) from funFaturaAcordoOS
                                        join funAcordoOS using (idAcordo) where idOS = ?))",
                   order.id);
    });
    // One instalment without a slip does not stop the save: its message comes first, then the
    // usual completion.
    user.expect({photographedMessage("não está mais em aberto", "ParcelaPagaSemBoleto"), info("Operação Concluída!")});
    user.click(form, "Gravar");
}

TEST_F(Gallery, OrderAgreementDeletedAtAnotherWorkstation)
{
    const OrderInDefault order;
    const int agreement = order.agree();
    user.expect({dialog<TfrmLocalizaOS>([&](auto& finder) { user.pick(finder, "Código da OS", order.code); })});
    auto& form = user.open("Consulta Acordo OS");
    user.select(user.grid(form), "idAcordo", agreement);
    // Deleted after the row is selected, so the form still offers it and asks for confirmation
    // before it learns of the deletion.
    otherWorkstation()->call("sssExcluiAcordoOS", {{"@idOS", order.id}, {"@idAcordo", agreement}, {"@idPessoa", 1}});
    user.expect({yes("Deseja realmente excluir este acordo?"),
                 photographedMessage("já foi excluído por outro usuário", "AcordoJaExcluido")});
    user.click(form, "Excluir Acordo");
}
