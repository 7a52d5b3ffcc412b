/*
 * Drives the order window's pages for third-party costs, auxiliary items and help costs, and
 * checks both the words the user reads and the rows left in the tables. The answers to the windows
 * that an action opens are handed over before or together with that action, because they are
 * played while it is still running. Between two user actions the tests often change rows with
 * plain SQL, on the same connection or on a second one, to set up what the dialogs would not
 * produce by themselves. The amounts are chosen one cent either side of a limit wherever a limit
 * is checked.
 */
#include "StoredOrder.h"
#include "service_orders/components/ufrmConfiguraComissionamento.h"
#include "service_orders/costs/ufrmEditaCustoComTerceiros.h"

namespace {

using CostDialog = TfrmEditaCustoComTerceiros;
using HelpCost = TfrmConfiguraComissionamento;

class OrderCosts : public StoredOrder {
protected:
    // Builds an answer and does nothing yet: the lambda runs when a click that was given it opens
    // the dialog. It copies the pointer in value, not the text, so callers must pass text that is
    // still there then, as literals are.
    Answer cost(int kind, const char* value)
    {
        return dialog<CostDialog>([=, this](CostDialog& dialog) {
            user.choose(dialog, "cmbCusto", kind);
            user.type(dialog, "edtVlCusto", value);
            user.click(dialog, "OK");
        });
    }
    // Queries the table again on each call, and the order by key makes index 0 the oldest row of
    // this order.
    Rows costs() const { return db.query("select * from funCustoOS where idOS = ? order by idCustoOS", idOS); }
};

TEST_F(OrderCosts, ACostPaidToASupplierIsKeptToTheCentAndEachActionNeedsItsRight)
{
    open("Custos com Terceiros");
    // A kind is chosen but no value typed, so OK brings the error and leaves the dialog open. The
    // answer has to reject it, or the click that opened it would not return.
    const auto refused = dialog<CostDialog>([this](CostDialog& dialog) {
        user.choose(dialog, "cmbCusto", 1);
        user.expect({error("O valor do custo deve ser maior que zero.")});
        user.click(dialog, "OK");
        dialog.reject();
    });
    click("Incluir Custo", {refused});
    // The single row counted below also shows that the refused attempt before this one stored
    // nothing.
    click("Incluir Custo", {cost(2, "150,25")});
    ASSERT_EQ(costs().size(), 1);
    EXPECT_EQ(costs()[0].decimal("vlCusto"), 150.25_dec);

    // Puts a value with a third decimal under the dialog, which will save the row with only the
    // kind touched.
    db.run("update funCustoOS set vlCusto = 150.257 where idOS = ?", idOS);
    // Rows are found by kind, so this looks for 2, stored above, and the later selection looks for
    // 3, to which the double click changes it.
    user.select(user.grid(*page, "lsvCustos"), "idCusto", 2);
    const auto keeps = dialog<CostDialog>([this](CostDialog& dialog) {
        user.choose(dialog, "cmbCusto", 3);
        user.click(dialog, "OK");
    });
    // The double click takes no answers of its own, so the dialog's answer must be queued before
    // it.
    user.expect({keeps});
    user.doubleClick(user.grid(*page, "lsvCustos"));
    EXPECT_EQ(costs()[0].integer("idCusto"), 3);

    deny(103110024);
    // The row is selected before the button is clicked, so that the denied right is what stands in
    // the way and not a missing selection.
    user.select(user.grid(*page, "lsvCustos"), "idCusto", 3);
    click("Excluir Custo", {error("Sem permissão para excluir")});
    EXPECT_EQ(costs().size(), 1);
}

// Two failed writes are played here: an insert that succeeds when tried again, and an update of a
// row that no longer exists. After each, the dialog must still be open with the typed text.
TEST_F(OrderCosts, AFailedWriteKeepsTheCostDialogOpenWithWhatWasTyped)
{
    open("Custos com Terceiros");
    click("Incluir Custo", {dialog<CostDialog>([this](CostDialog& dialog) {
              user.choose(dialog, "cmbCusto", 2);
              user.type(dialog, "edtVlCusto", "150,25");
              // The failure strikes once. The second OK, with nothing typed again, sends the same
              // value and stores it.
              failStatementWith("SPIfunCustoOS");
              user.expect({error("falha provocada")});
              user.click(dialog, "OK");
              // An ASSERT inside a lambda leaves only the lambda, so the test itself goes on to
              // the checks after the click.
              ASSERT_TRUE(dialog.isVisible());
              EXPECT_EQ(user.read(dialog, "edtVlCusto"), "150,25");
              user.click(dialog, "OK");
          })});
    ASSERT_EQ(costs().size(), 1);
    EXPECT_EQ(costs()[0].decimal("vlCusto"), 150.25_dec);

    // Another workstation removes the cost while it is being changed here.
    user.select(user.grid(*page, "lsvCustos"), "idCusto", 2);
    click("Alterar Custo", {dialog<CostDialog>([this](CostDialog& dialog) {
              user.choose(dialog, "cmbCusto", 3);
              user.type(dialog, "edtVlCusto", "99,90");
              // Runs while the dialog is open, on another connection, so the dialog still holds a
              // row that is gone by the time OK tries to update it.
              otherWorkstation()->run("delete from funCustoOS where idOS = ?", idOS);
              user.expect({error("SPUfunCustoOS")});
              user.click(dialog, "OK");
              ASSERT_TRUE(dialog.isVisible());
              EXPECT_EQ(user.read(dialog, "edtVlCusto"), "99,90");
              dialog.reject();
          })});
    // The failed update must not have put the deleted cost back as a new row.
    EXPECT_EQ(costs().size(), 0);
}

TEST_F(OrderCosts, ACostBeyondItsColumnIsRefusedWithTheFieldsNameBeforeAnyStatement)
{
    open("Custos com Terceiros");
    click("Incluir Custo", {dialog<CostDialog>([this](CostDialog& dialog) {
              user.choose(dialog, "cmbCusto", 2);
              user.type(dialog, "edtVlCusto", "9999999999999,99");
              user.expect({error("Valor acima do máximo de 999.999.999.999,99 em \"Valor\".")});
              // An empty list of statements shows that the dialog refused the value by itself,
              // without leaving it to the database to overflow.
              EXPECT_EQ(statementsSentBy([&] { user.click(dialog, "OK"); }), QStringList());
              ASSERT_TRUE(dialog.isVisible());
              // The limit itself is accepted, so the bound is inclusive and the field can be
              // corrected in the same dialog.
              user.type(dialog, "edtVlCusto", "999999999999,99");
              user.click(dialog, "OK");
          })});
    ASSERT_EQ(costs().size(), 1);
    EXPECT_EQ(costs()[0].decimal("vlCusto"), 999999999999.99_dec);
}

TEST_F(OrderCosts, AuxiliaryItemsComeAndGoWithALineOfHistoryEach)
{
    open("Itens Auxiliares");
    // The empty list of answers given to the click means that adding an item is expected to open
    // no window.
    const auto add = [this](const char* item, const char* quantity) {
        user.choose(*page, "cbbItemAux", item);
        user.type(*page, "edtqtdItemAux", quantity);
        click("Adicionar Item", {});
    };
    add("Cadeira", "20");
    // A quantity of zero still makes a row: the grid counts 2 while the sum stays at 20 + 0 = 20.
    add("Tenda", "0");
    Grid& items = user.grid(*page, "lvItensAux");
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(db.value("select sum(qtdItem) from funItemAuxiliarOS where idOS = ?", idOS).integer(), 20);

    // Nothing is ticked at this point, so the click removes nothing and asks nothing.
    click("Excluir Item", {});
    EXPECT_EQ(items.count(), 2);
    // Ticked, "Marcar/Desmarcar todos" ticks the rebuilt list too, and a delete takes every row.
    user.check(*page, "chkTodosItens");
    add("Castiçal", "2");
    click("Excluir Item", {});
    EXPECT_EQ(count("funItemAuxiliarOS where idOS = ?", idOS), 0);
    EXPECT_EQ(history(), QStringList({"INCLUIDO ITEM AUXILIAR Cadeira", "INCLUIDO ITEM AUXILIAR Tenda",
                                      "INCLUIDO ITEM AUXILIAR Castiçal", "EXCLUÍDO ITEM AUXILIAR Cadeira",
                                      "EXCLUÍDO ITEM AUXILIAR Tenda", "EXCLUÍDO ITEM AUXILIAR Castiçal"}));
}

// Another workstation removes one of the items that this clerk ticks too: the removal takes the other away, with its
// line of history, and is no error for the one that is gone already, nor a second line for it.
TEST_F(OrderCosts, AnAuxiliaryItemRemovedMeanwhileIsNoError)
{
    open("Itens Auxiliares");
    for (const char* item : {"Cadeira", "Tenda"}) {
        user.choose(*page, "cbbItemAux", item);
        user.type(*page, "edtqtdItemAux", "1");
        click("Adicionar Item", {});
    }
    user.check(*page, "chkTodosItens");
    // The page is not told of this delete, so the click below still works from a list in which
    // both items are ticked.
    otherWorkstation()->run(R"(delete from funItemAuxiliarOS
                               where idOS = ? and idItemAuxiliar = (select idItemAuxiliar from funItemAuxiliar
                                                                    where nmItemAuxiliar = 'Cadeira'))",
                            idOS);
    click("Excluir Item", {});
    EXPECT_EQ(count("funItemAuxiliarOS where idOS = ?", idOS), 0);
    EXPECT_EQ(history(), QStringList({"INCLUIDO ITEM AUXILIAR Cadeira", "INCLUIDO ITEM AUXILIAR Tenda",
                                      "EXCLUÍDO ITEM AUXILIAR Tenda"}));
}

// Checks the limits of a help cost from both ends on an ordinary component line: a cent too much,
// a negative value, and the exact maximum.
TEST_F(OrderCosts, AHelpCostStaysWithinTheLineAndTheOrder)
{
    // Takes the first component that is no package, carries no cost for commission and may be
    // commissioned, as those kinds follow other rules. Its line is worth 2 x 150 - 20 = 280.
    const int line = db.value(R"(
        insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto)
        select ?, idComponente, 2, 150, 20 from vwComponente
        where not flPacote and not flCustoComissao and not flNaoComissionar order by idComponente limit 1
        returning idComponenteOS)",
                              idOS)
                         .integer();
    change("vlCredito = 0");
    open("Componentes");
    // Returns an answer to be given to a click later. A refusal leaves the dialog open and it must
    // then be rejected, while a success closes it, hence the test on isVisible().
    const auto helpCost = [this](const char* value, std::vector<Answer> then) {
        return dialog<HelpCost>([=, this](HelpCost& dialog) {
            user.choose(dialog, "cmbUsuario", 3);
            user.type(dialog, "edtValor", value);
            user.expect(then);
            user.click(dialog, "Confirmar");
            if (dialog.isVisible())
                dialog.reject();
        });
    };
    // No line is selected yet, so a message comes instead of the dialog.
    click("Ajuda de Custo", {info("VOCÊ DEVE SELECIONAR UM COMPONENTE")});
    user.select(user.grid(*page, "lsvComponentes"), "idComponenteOS", line);
    // The line is worth 280,00; with the order's credit of 200,00 the order is worth 80,00.
    change("vlCredito = 200");
    // The credit changed after the page was opened, and it counts: 280 - 200 = 80, so 80,01 is
    // refused, though with the earlier credit of 0 it would have fitted within the 280.
    click("Ajuda de Custo",
          {helpCost("80,01", {info("O VALOR DO ITEM NÃO PODER SER MAIOR QUE O VALOR TOTAL DA OS!")})});
    click("Ajuda de Custo", {helpCost("-1", {error("O valor digitado não pode ser negativo.")})});
    click("Ajuda de Custo", {helpCost("80", {info("Ajuda de custo efetuada para o componente: ")})});
    const Record stored = db.first("select * from funComponenteOs where idComponenteOS = ?", line);
    // An ordinary line keeps the typed value as its commission and leaves vlCusto null. The single
    // line of history shows that the refused attempts recorded none.
    EXPECT_EQ(stored.decimal("vlComissao"), 80);
    EXPECT_EQ(stored.integer("idUsuarioComissiona"), 3);
    EXPECT_TRUE(stored.isNull("vlCusto"));
    EXPECT_EQ(history().size(), 1);
}

// Covers the two kinds of line that the ordinary limit does not fit. An award line takes a cost
// and derives the commission from it, and a package is limited by its own value less the credit of
// the plan.
TEST_F(OrderCosts, ACostAwardLineKeepsItsCostAndAPackageIsLimitedByThePlansCredit)
{
    // Each line has one unit and a discount of 10. The value travels as text and is cast to
    // numeric in SQL, so no floating-point number is involved.
    const auto lineOf = [this](int component, const char* value) {
        return db
            .value(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto)
                           values (?, ?, 1, ?::numeric, 10) returning idComponenteOS)",
                   idOS, component, value)
            .integer();
    };
    const int award = lineOf(48, "510");
    const int package = lineOf(24, "9000");
    change("vlCredito = 0");
    // Reads the credit for order type 6 from the contract's service marked flUnico. The ordering
    // with limit 1 settles which row counts if several match.
    const Decimal credit = db.value(R"(
        select STO.vlCredito from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flUnico
        join funServicoTipoOS STO on STO.idServico = S.idServico and STO.idTipoOS = 6
        where SC.idContrato = ? order by SC.idServicoContrato, STO.idServicoTipoOS limit 1)",
                                    idContrato)
                               .decimal();
    // With a credit of zero the limit would equal the package's value, and the test would no
    // longer show that the credit is taken off.
    ASSERT_GT(credit, 0);
    open("Componentes");
    // Unlike the helper of the same name in the previous test, this one acts at once: it selects
    // the line, opens the dialog and plays it through.
    const auto helpCost = [this](int line, const QString& value, Answer then) {
        user.select(user.grid(*page, "lsvComponentes"), "idComponenteOS", line);
        click("Ajuda de Custo", {dialog<HelpCost>([=, this](HelpCost& dialog) {
                  user.choose(dialog, "cmbUsuario", 3);
                  user.type(dialog, "edtValor", value);
                  user.expect({then});
                  user.click(dialog, "Confirmar");
                  if (dialog.isVisible())
                      dialog.reject();
              })});
    };
    helpCost(award, "0", info("INFORME O VALOR DE CUSTO DO COMPONENTE!"));
    helpCost(award, "300", info("Ajuda de custo efetuada"));
    const Record stored = db.first("select * from funComponenteOs where idComponenteOS = ?", award);
    // The commission is what is left of the line after discount and cost: 510 - 10 - 300 = 200.
    EXPECT_EQ(stored.decimal("vlCusto"), 300);
    EXPECT_EQ(stored.decimal("vlComissao"), 200);
    EXPECT_EQ(stored.integer("idUsuarioCusto"), Geral.idUsuario);
    // Worth 100,00 more since: the commission shown on opening is the stored one, until the cost is typed.
    db.run("update funComponenteOs set vlComponente = 610 where idComponenteOS = ?", award);
    user.select(user.grid(*page, "lsvComponentes"), "idComponenteOS", award);
    // A line that already has a help cost asks first, and the dialog opens only after the yes, so
    // the two answers stand in that order.
    click("Ajuda de Custo", {yes("ESTE COMPONENTE JÁ POSSUI AJUDA DE CUSTO! DESEJA CADASTRAR NOVAMENTE?"),
                             dialog<HelpCost>([this](HelpCost& dialog) {
                                 EXPECT_EQ(user.read(dialog, "edtValor"), "300,00");
                                 EXPECT_EQ(user.read(dialog, "edtComissao"), "200,00");
                                 // Typing the cost computes the commission afresh from the line as
                                 // it is now: 610 - 10 - 250 = 350.
                                 user.type(dialog, "edtValor", "250");
                                 EXPECT_EQ(user.read(dialog, "edtComissao"), "350,00");
                                 dialog.reject();
                             })});

    // The package's discount of 10 plays no part in its limit.
    const Decimal limit = 9000 - credit;
    // One cent above the limit is refused and the limit itself is accepted and stored as the
    // commission.
    helpCost(package, formatMoney(limit + 0.01_dec),
             info("O VALOR DO ITEM NÃO PODER SER MAIOR QUE O VALOR TOTAL DO COMPONENTE!"));
    helpCost(package, formatMoney(limit), info("Ajuda de custo efetuada"));
    EXPECT_EQ(db.value("select vlComissao from funComponenteOs where idComponenteOS = ?", package).decimal(), limit);
}

// The refusal comes inside the open cost dialog: the dialog can be used without this right, and
// only the button for the registry needs it. The error is therefore expected from within the
// dialog's own answer, which then closes it.
TEST_F(OrderCosts, TheRegistryOfKindsHasItsOwnRight)
{
    deny(113052350);
    open("Custos com Terceiros");
    click("Incluir Custo", {dialog<CostDialog>([this](CostDialog& dialog) {
              user.expect({error("Sem permissão para abrir o cadastro de Custos com Terceiros.")});
              user.click(dialog, "SpeedButton1");
              dialog.reject();
          })});
}

} // namespace
