/*
 * Checks what the component page of a sale does with its lines: adding, removing, discounts, help
 * costs and the parts of a component. SaleLines gives the catalogue and the groups of the user a
 * known state, and the dialogs are answered by lambdas that run while the click that opened them
 * is still in progress. Results are read back from the database, through lines, history and
 * queries, besides what the form shows. Some tests make a chosen statement fail to see what stays
 * stored and what the user is told.
 */
#include "core/forms/versoes.h"
#include "sales/SaleTest.h"
#include "sales/components/linhasDaVenda.h"
#include "sales/components/ufrmConfiguraComissionamentoVenda.h"
#include "sales/components/ufrmEditaSubComponenteVenda.h"
#include "service_orders/components/ufrmEscolherComponente.h"

namespace {

// Keys of components that the demo's catalogue must contain. One insert further down writes the
// value of extra as a plain 44, so the two have to change together.
constexpr int room = 33, ceremony = 1756, extra = 44;

class SaleLines : public SaleTest {
protected:
    SaleLines()
    {
        // The whole catalogue gets the same flags, so that no test hangs on the settings of one
        // component. A test that needs another value sets it afterwards.
        db.run("update funComponente set flNotificaNAFE = false, flDescontoLiberado = true, flNaoComissionar = false");
        // Taken out of both groups, the user starts without their rights; the test of discounts
        // puts group 14 back.
        db.run("delete from segUsuarioGrupo where idPessoa = ? and idGrupo in (93, 14)", Geral.idUsuario);
        open("Componente Venda");
    }

    // Answers the chooser both for a new line and for a discount on an existing one. In the second
    // case the list of components cannot be used, and only the discount is typed.
    Answer chooses(int idComponente, const QString& discount, const QString& quantity = "1")
    {
        // Captured by value, because the lambda runs when the dialog opens, after this method has
        // returned and its parameters are gone.
        return dialog<TfrmEscolherComponente>([=, this](auto& chooser) {
            if (user.canUse(chooser, "cmbComponente")) {
                user.choose(chooser, "cmbComponente", idComponente);
                user.choose(chooser, "cmbUsuario", Geral.idUsuario);
                user.type(chooser, "edtQuantidade", quantity);
            }
            user.type(chooser, "EdtVlDesconto", discount);
            user.click(chooser, "OK");
        });
    }
    // The price is kept with the service behind the component, so other components of the same
    // service change with it.
    static void price(int idComponente, Decimal amount)
    {
        db.run(
            "update cntServico set vlServico = ? where idServico = (select idServico from funComponente where idComponente = ?)",
            amount, idComponente);
    }
    void select(int line)
    {
        // Opening anew brings a line just inserted in the table into the grid, where it can then
        // be selected.
        open("Componente Venda");
        user.select(user.grid(form), "idComponenteVenda", line);
    }
    QStringList lines(const QStringList& columns = {"vlComponente", "vlDesconto", "flUnirComponente"}) const
    {
        return rowsAsText(LeLinhasDaVenda(sale.id), columns);
    }
};

} // namespace

TEST_F(SaleLines, APriceByHandIsTypedAsTheDiscount)
{
    // For this component the 150 typed as discount becomes the price, and the stored discount is
    // 0. The page shows 2 x 150 = 300,00.
    click("Incluir Componente", {chooses(Componentes::ServicoAvulso, "150", "2")});
    EXPECT_EQ(lines(), QStringList{"150,00|0,00|Não"});
    EXPECT_TRUE(user.sees(form, "300,00"));
}

TEST_F(SaleLines, ASecondComponentFollowsTheFirstOrKeepsItsOwnPrice)
{
    // One statement sets the flag for the ceremony and clears it for all the others. Turning
    // flUnico off lets the room be sold more than once.
    db.run("update funComponente set flUnico = false, flAtualizaValorComponente = (idComponente = ?)", ceremony);
    // An odd number of cents, so that halving it needs rounding.
    price(room, 75.25_dec);
    price(1761, 40);
    // The ceremony follows the room: half of 75.25 is 37.625, stored as 37,63, and half of the
    // discount of 10 replaces the 1 typed. Component 1761 does not follow, and keeps its price of
    // 40 and its discount of 1.
    click("Incluir Componente", {chooses(room, "10"), chooses(ceremony, "1")});
    click("Incluir Componente", {chooses(room, "10"), chooses(1761, "1")});
    EXPECT_EQ(lines(), (QStringList{"75,25|10,00|Sim", "37,63|5,00|Sim", "75,25|10,00|Sim", "40,00|1,00|Sim"}));

    // The failure comes when the two lines are to be joined. The room, saved before, stays as a
    // single line marked "Não", and the second component is not stored. The history then has five
    // entries, one for each line stored.
    failStatementWith("SPUfunComponenteVendaUnir");
    click("Incluir Componente", {chooses(room, "0"), chooses(1761, "0"), error("ACONTECEU UM ERRO")});
    EXPECT_EQ(lines().mid(4), QStringList{"75,25|0,00|Não"});
    EXPECT_EQ(sale.history().size(), 5);

    // Only the chosen line goes; the one joined to it stays and becomes the first.
    select(LeLinhasDaVenda(sale.id).first().integer("idComponenteVenda"));
    click("Excluir Componente", {yes("Deseja realmente excluir este componente?")});
    EXPECT_EQ(lines().first(), "37,63|5,00|Sim");
    EXPECT_THAT(sale.history().last(), HasText("EXCLUSÃO DE COMPONENTE: "));
}

TEST_F(SaleLines, ARemovalWhoseSaleCannotBeReadAgainIsToldAsDone)
{
    select(sale.sell(extra, 100));
    // The statement is recognised by a piece of its text and fails only after a commit. The
    // removal is stored by then, and it is the reading of the sale for the screen that breaks.
    failStatementAfterCommitWith("nmPessoaOriginal as Cliente");
    click("Excluir Componente",
          {yes("Deseja realmente excluir este componente?"),
           error("A alteração foi gravada.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(SaleLines, OnlyTheAuditChangesADiscount)
{
    select(sale.sell(extra, 100));
    // A line without a discount may be given one by this user. Once it has its 5, changing it is
    // refused before the chooser opens.
    click("Desconto Comp.", {chooses(extra, "5"), info("Desconto Aplicado com Sucesso!")});
    click("Desconto Comp.", {info("Somente a Auditoria pode Aplicar o Desconto!")});
    // The form is not opened again, so the membership has to be looked up at the click.
    db.run("insert into segUsuarioGrupo (idPessoa, idGrupo) values (?, 14)", Geral.idUsuario);
    click("Desconto Comp.", {chooses(extra, "7"), info("Desconto Aplicado com Sucesso!")});

    // A row trigger that returns null before an update makes PostgreSQL skip the row without an
    // error. The statement succeeds with nothing changed, and the form must still report a
    // failure.
    db.run("create function skip() returns trigger language plpgsql as 'begin return null; end'");
    db.run("create trigger skip before update on funComponenteVenda for each row execute function skip()");
    click("Desconto Comp.", {chooses(extra, "9"), error("Tentativa de Dar Desconto falhou!")});
    EXPECT_EQ(lines({"vlDesconto"}), QStringList{"7,00"});
    // One entry for the 5 and one for the 7; the refused and the failed attempts leave none.
    EXPECT_EQ(sale.history().size(), 2);
}

TEST_F(SaleLines, AnIssuedInvoiceFreezesThem)
{
    const int line = sale.sell(extra, 100);
    // Selected before the invoice is marked as issued, so the form was loaded in the earlier state
    // and each button has to look at the database again.
    select(line);
    db.run("update fisDestinatarioNFSe set flEmitida = true where idVenda = ?", sale.id);
    for (const char* button : {"Incluir Componente", "Excluir Componente", "Desconto Comp."})
        click(button, {error("Nota Fiscal de Serviço Já emitida pra Venda!")});
    // The rule holds below the form too: the function refuses when called directly.
    EXPECT_THROW(ExcluiComponenteVenda(sale.id, line), Refusal);
}

TEST_F(SaleLines, HelpCostGoesToTheChosenUserByValueOrByCost)
{
    // From a branch other than 1, so that the branch stored can be recognised as the seller's and
    // not that of the sale.
    const Record seller = db.first("select * from segUsuario where idFilial <> 1 and dtInativo is null");
    // Makes one visit to the dialog with several attempts, each an amount and the message that it
    // brings. The list is copied into the inner lambda, which runs only when the dialog opens.
    const auto tries = [&](std::vector<std::pair<QString, Answer>> attempts) {
        return dialog<TfrmConfiguraComissionamentoVenda>([=, this](auto& box) {
            user.choose(box, "cmbUsuario", seller.integer("idPessoa"));
            for (const auto& [amount, answer] : attempts) {
                user.type(box, "edtValor", amount);
                user.expect({answer});
                user.click(box, "Confirmar");
            }
        });
    };
    const QStringList columns{"vlComissao", "vlCusto", "idUsuarioCusto", "idUsuarioVenda", "idFilialVenda"};
    const QString owner = seller.text("idPessoa") + '|' + seller.text("idFilial");

    // The line is worth 110 - 10 = 100, so 100,01 is one cent too much and 100 is just accepted.
    select(sale.sell(extra, 110, 10));
    click("Ajuda de Custo", {tries({{"100,01", error("TOTAL DO COMPONENTE!")}, {"100", info("Comissão efetuada")}})});
    EXPECT_EQ(lines(columns), QStringList{"100,00|||" + owner});
    click("Ajuda de Custo", {no("JÁ FOI COMISSIONADO")});

    // From here on the amount typed is the cost, and the commission is what remains: 100 - 30 =
    // 70. The cost is put down to the user at work, the sale to the chosen seller, and a cost of 0
    // is refused.
    db.run("update funComponente set flCustoComissao = true");
    click("Ajuda de Custo", {yes("JÁ FOI COMISSIONADO"),
                             tries({{"0", error("INFORME O VALOR DE CUSTO")}, {"30", info("Comissão efetuada")}})});
    EXPECT_EQ(lines(columns), QStringList{QString("70,00|30,00|%1|").arg(Geral.idUsuario) + owner});
}

TEST_F(SaleLines, AHelpCostChangedAtAnotherWorkstationIsNotWrittenOver)
{
    const int line = sale.sell(extra, 110, 10);
    select(line);
    click("Ajuda de Custo", {dialog<TfrmConfiguraComissionamentoVenda>([&](auto& box) {
              user.choose(box, "cmbUsuario", 3);
              user.type(box, "edtValor", "50");
              // The change falls between the opening of the dialog, which has read the line, and
              // the confirmation, which must notice that the line is no longer the one read.
              otherWorkstation()->run(
                  "update funComponenteVenda set vlComissao = 20, idUsuarioComissiona = 2 where idComponenteVenda = ?",
                  line);
              user.expect({error(VersoesLidas::alteradoPorOutro)});
              user.click(box, "Confirmar");
              // A refusal leaves the dialog open, so it has to be closed by hand for the click
              // that opened it to return.
              EXPECT_TRUE(box.isVisible());
              box.reject();
          })});
    // The other workstation's 20 and user 2 must both stand, with neither the 50 nor user 3
    // written.
    EXPECT_EQ(
        count("funComponenteVenda where idComponenteVenda = ? and vlComissao = 20 and idUsuarioComissiona = 2", line),
        1);
}

TEST_F(SaleLines, PartsAreTakenWithinTheCatalogueAndKeepTheirStockLink)
{
    db.run("delete from funSubComponente where idComponente = ?", extra);
    select(sale.sell(extra, 100));
    user.expect({info("Este Componente não possui SubComponentes.")});
    user.doubleClick(user.grid(form));

    // Part 41 belongs to no group and comes as 3 units; 31 and 32 share group 1, with 1 unit each.
    db.run(
        R"(insert into funSubComponente (idComponente, idSubComponente, idGrupoComponente, flObrigatorio, qtSubComponente)
              values (44, 41, null, true, 3), (44, 31, 1, true, 1), (44, 32, 1, true, 1))");
    // A part without a stock movement shows nothing in the last column, since comparing null gives
    // null; a linked one shows "Sim".
    const auto parts = [&] {
        return rowsAsText(db.query(R"(select idSubComponente, qtSubComponenteVenda as qt, P.idMovimento > 0 as moved
                                      from funSubComponenteVenda P join funComponenteVenda using (idComponenteVenda)
                                      where idVenda = ? order by 1)",
                                   sale.id),
                          {"idSubComponente", "qt", "moved"});
    };
    user.expect({dialog<TfrmEditaSubComponenteVenda>([&](auto& box) {
        const auto act = [&](const char* list, const char* edit, const QString& quantity, const char* button,
                             std::vector<Answer> answers = {}) {
            // Takes the last row of the list, whichever part it holds, and queues the answers
            // before pressing the button.
            Grid& grid = user.grid(box, list);
            grid.select(grid.rows()[grid.count() - 1]);
            user.type(box, edit, quantity);
            user.expect(answers);
            user.click(box, button);
        };
        // Opening the editor has already stored part 41 with its 3 units. Nothing of group 1 is
        // there, although both of its parts are marked as mandatory.
        EXPECT_EQ(parts(), QStringList{"41|3|"});
        // With 1 of the 3 units removed there is room for 1 again, which is why inserting 2 is
        // refused below and inserting 1 is accepted.
        act("lsvGravados", "edtQtRemove", "1", "Remover");
        EXPECT_EQ(user.read(box, "edtQtInsere"), "0");
        // The link is set behind the editor's back, while 2 units are stored. Inserting the third
        // must add to that row and keep the link, as "41|3|Sim" shows further down.
        db.run("update funSubComponenteVenda set idMovimento = (select min(idMovimento) from estMovimento)");
        act("lsvSubComponente", "edtQtInsere", "0", "Inserir", {error("Informe um valor maior que 0.")});
        act("lsvSubComponente", "edtQtInsere", "2", "Inserir", {info("Informe um valor menor ou igual a 1.")});
        act("lsvSubComponente", "edtQtInsere", "1", "Inserir");
        // Once linked to a stock movement, the part can no longer be removed by this button.
        act("lsvGravados", "edtQtRemove", "1", "Remover", {error("sistema Tramonte")});

        user.clickBeside(box, "edtQtInsere", 1);
        user.choose(
            box, db.value("select nmGrupoComponente from funGrupoComponente where idGrupoComponente = 1").text(), 32);
        // Return in the quantity field inserts the part, as the button does.
        user.press(user.find<QLineEdit>(box, "edtQtInsere"), Qt::Key_Return);
        EXPECT_EQ(parts(), (QStringList{"32|1|", "41|3|Sim"}));
        EXPECT_EQ(user.grid(box, "lsvSubComponente").count(), 1);
        // Clearing takes away all the parts at once, the linked one included.
        user.click(box, "Limpar");
        EXPECT_EQ(parts(), QStringList{});
        box.reject();
    })});
    user.doubleClick(user.grid(form));
}

/// The parts that a line must have are stored as the editor opens, before it lists them: a list that cannot be read
/// then is told with the parts as stored, and the editor opens again.
TEST_F(SaleLines, MandatoryPartsStoredButNotListedAreToldAsStored)
{
    db.run("delete from funSubComponente where idComponente = ?", extra);
    db.run("insert into funSubComponente (idComponente, idSubComponente, flObrigatorio, qtSubComponente) "
           "values (?, 41, true, 3)",
           extra);
    select(sale.sell(extra, 100));
    // Counts rows and not units: part 41 with its 3 units makes 1.
    const auto parts = [&] {
        return count("funSubComponenteVenda join funComponenteVenda using (idComponenteVenda) where idVenda = ?",
                     sale.id);
    };
    failStatementAfterCommitWith("SC.idSubComponente");
    user.expect({error("Os sub-componentes obrigatórios foram incluídos.\r\rPorém, não foi possível mostrar os "
                       "sub-componentes:\rfalha provocada")});
    user.doubleClick(user.grid(form));
    // Makes sure that the provoked failure really took place, so that the message is known to come
    // from it.
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(parts(), 1);

    // And a part removed, whose list cannot be read again after it.
    user.expect({dialog<TfrmEditaSubComponenteVenda>([&](auto& box) {
        Grid& stored = user.grid(box, "lsvGravados");
        ASSERT_EQ(stored.count(), 1);
        stored.selectFirst();
        // Removing all 3 units deletes the row itself, so the count falls to 0 at the end.
        user.type(box, "edtQtRemove", "3");
        // Set only now that the editor has listed its parts; any earlier, the failure would hit
        // the opening again instead of the reading after the removal.
        failStatementAfterCommitWith("SC.idSubComponente");
        user.expect({error("A alteração foi gravada.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
        user.click(box, "Remover");
        EXPECT_TRUE(failureHappened());
        EXPECT_TRUE(box.isVisible());
        box.reject();
    })});
    user.doubleClick(user.grid(form));
    EXPECT_EQ(parts(), 0);
}
