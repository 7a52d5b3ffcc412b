/*
 * These tests cover ceremonials, which belong to a service order or a sale, and the registries
 * they draw on: ceremonialists, commissions by component and service regionals. The `Ceremonials`
 * fixture prepares an order with three components and opens the window, and its helpers carry out
 * the steps that the tests share. The remaining tests use the plain `FormTest` and open their own
 * windows. Expected dialogs are queued before the clicks that raise them and are used up in order,
 * sometimes over several clicks. Rows changed directly through `db` or another workstation stand
 * for changes that the open window has not seen.
 */
#include "ceremonial/ufrmCadCerimonial.h"
#include "ceremonial/ufrmCadCerimonialista.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "sales/SaleTest.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/ufrmCadOS.h"

namespace {

constexpr int wake = 1751, seventhDay = 1763, withoutCommission = 1767;

// The members with initialisers are built before the constructor's body runs, so the order exists
// and the window is already open when the body replaces the order's components. `order` is
// declared first and is built first.
class Ceremonials : public FormTest {
protected:
    Ceremonials()
    {
        // Without a commission row, this component must not be offered for a ceremonial, although
        // the order contains it.
        db.run("delete from cerComissaoComponente where idComponente = ?", withoutCommission);
        db.run("delete from funComponenteOs where idOS = ?", order.id);
        // `unnest` turns the list of keys into rows, giving the order one of each component at
        // 100.
        db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto)
                  select ?, unnest(?), 1, 100, 0)",
               order.id, QList{wake, seventhDay, withoutCommission});
    }

    void includeForTheOrder()
    {
        user.click(form, "Inclui");
        user.expect({dialog<TfrmCadOS>([&](auto& orders) { user.pick(orders, "Nº da OS", order.code); })});
        user.clickBeside(form, "EdtNumero");
    }
    // Saves with one component and answers the single dialog that follows, either a refusal or the
    // question about another ceremonial. The key 0 leaves the component unchosen.
    void save(int idComponente, Answer answer)
    {
        user.choose(form, "Componente", idComponente);
        user.expect({std::move(answer)});
        user.click(form, "Grava");
    }
    void chooseCeremonialist(int key, std::vector<Answer> answers = {})
    {
        // The chooser must come first because it opens first; further answers are for messages
        // raised once a ceremonialist has been picked.
        answers.insert(answers.begin(), dialog<TfrmCadCerimonialista>([this, key](auto& chooser) {
                           user.select(user.grid(chooser), "idCerimonialista", key);
                           user.click(chooser, "OK");
                       }));
        user.expect(answers);
        user.clickBeside(form, "Nome:");
    }
    int listedFor(const QString& login)
    {
        // The login stays changed after the call, so a test should leave this to its end. The
        // right is denied after the login, and a new window is created for the user who is now
        // logged in.
        logInAs(login);
        deny(113052130);
        auto& list = Geral.CriaForm<TfrmCadCerimonial>();
        user.search(list, "Nº da OS", order.code);
        return user.grid(list).count();
    }

    const OrderToBill order;
    TfrmCadCerimonial& form = user.open<TfrmCadCerimonial>("Cerimonial");
    // The text stops before the word that differs: "OS ?" or "Venda ?" follows, depending on the
    // ceremonial's origin.
    const QString another = "Deseja efetuar outro cadastro para essa mesma ";
};

} // namespace

TEST_F(Ceremonials, OneOfAnOrderPaysItsCeremonialistsAndIsSeenOnlyByItsRegional)
{
    enum { master = 1, celebrant = 3, receptionist = 4, deactivated = 9 };
    includeForTheOrder();
    user.type(form, "Gráfica", "12,50");
    save(wake, no(another + "OS ?"));
    EXPECT_EQ(form.QRY().decimal("Total"), 12.5_dec);

    chooseCeremonialist(master);
    EXPECT_FALSE(user.canUse(form, "Comissão:"));
    // The refused choice leaves the master chosen, so the next "Incluir" adds the master. That is
    // why the list below holds key 1 and not 9, and why adding the master again is refused.
    chooseCeremonialist(deactivated, {info("Cerimonialista com o cadastro desativado!")});
    user.click(form, "Incluir");
    chooseCeremonialist(celebrant);
    user.type(form, "Comissão:", "135");
    user.click(form, "Incluir");
    chooseCeremonialist(receptionist);
    user.click(form, "Incluir");
    chooseCeremonialist(master);
    user.expect({info("Cerimonialista já Informado!")});
    user.click(form, "Incluir");
    const Rows stored =
        db.query("select * from cerCerimonialistaCerimonial where idCerimonial = ? order by 1", form.ChaveID);
    // The master gets 70,00 with nothing typed, the celebrant the 135 typed, and the receptionist
    // nothing, with the flag for no commission set.
    EXPECT_EQ(rowsAsText(stored, {"idCerimonialista", "vlComissao", "flNaoComissionar"}),
              (QStringList{"1|70,00|Não", "3|135,00|Não", "4|0,00|Sim"}));

    user.expect({info("Nenhuma linha Selecionada")});
    user.click(form, "Excluir");
    // The row with commission 0 is the receptionist's, so two of the three remain.
    user.select(user.grid(form), "vlComissao", 0);
    user.click(form, "Excluir");
    EXPECT_EQ(user.grid(form).count(), 2);

    EXPECT_EQ(listedFor("admin"), 1) << "registered it";
    EXPECT_EQ(listedFor("fabio.lopes"), 1) << "supervises its regional";
    EXPECT_EQ(listedFor("otavio.lima"), 0) << "manages another";
}

TEST_F(Ceremonials, AnOrderHasOneForEachComponent)
{
    user.click(form, "Inclui");
    user.expect({error("Selecione uma OS ou Venda!")});
    user.click(form, "Grava");
    // The refused inclusion is still open, and it is cancelled so that the helper can start a new
    // one.
    user.click(form, "Cancela");

    includeForTheOrder();
    // `findData` gives -1 when no item has the key.
    EXPECT_EQ(user.find<KeyedCombo>(form, "Componente").findData(withoutCommission), -1);
    save(0, error("Informe o Componente!"));
    user.type(form, "Adornos", "9");
    // Answering yes starts another inclusion for the same order, which is why the order's number
    // can no longer be changed.
    save(wake, yes(another));
    EXPECT_FALSE(user.canUse(form, "EdtNumero"));
    save(wake, error("Já existe um cerimonial cadastrado para esse componente!"));
    save(seventhDay, no(another));
    // The 9 typed for the first ceremonial must not carry over to the second, which is stored with
    // 0.
    EXPECT_EQ(db.query("select vlAdornos from cerCerimonial where idOS = ? order by idCerimonial", order.id)
                  .integers("vlAdornos"),
              (QList{9, 0}));

    user.click(form, "Altera");
    // The current record is the one for `seventhDay`; moving it to a component already taken is
    // refused just as an inclusion is.
    save(wake, error("Já existe um cerimonial cadastrado para esse componente!"));
}

TEST_F(Ceremonials, TheComponentStaysWhileItHasCeremonialists)
{
    const QString refusal = "Remova todos os cerimonialistas antes de alterar o Componente!";
    includeForTheOrder();
    save(wake, no(another));
    user.click(form, "Altera");
    user.choose(form, "Componente", seventhDay);
    // The row is added after the new component was chosen, so only the save can discover it. One
    // refusal comes from "Grava" and the other from choosing the component again.
    db.run("insert into cerCerimonialistaCerimonial (idCerimonial, idCerimonialista) values (?, 1)", form.ChaveID);
    user.expect({error(refusal), error(refusal)});
    user.click(form, "Grava");
    user.choose(form, "Componente", seventhDay);

    user.type(form, "Rosalve", "30");
    user.click(form, "Grava");
    // Each refusal puts the old component back, so this save stores the 30 under `wake`.
    EXPECT_EQ(count("cerCerimonial where idOS = ? and idComponente = ? and vlRosalve = 30", order.id, wake), 1);
    user.expect({yes("Deseja realmente excluir")});
    // The ceremonial can be deleted even though a ceremonialist is still attached to it.
    user.click(form, "Exclui");
    EXPECT_EQ(count("cerCerimonial where idOS = ?", order.id), 0);
}

TEST_F(Ceremonials, OneOfASaleTakesItsBranchAndDate)
{
    const Sale sale;
    sale.sell(wake, 100);
    // The sale is moved to branch 2 before it is picked, and the ceremonial must be stored with
    // that branch.
    db.run("update funVenda set idFilialVende = 2 where idVenda = ?", sale.id);
    user.click(form, "Inclui");
    user.choose(form, "Tipo", "Venda");
    user.expect(
        {dialog<TfrmCadVenda>([&](auto& sales) { user.pick(sales, "Cód. da Venda", QString::number(sale.id)); })});
    user.clickBeside(form, "EdtNumero");
    save(wake, yes(another + "Venda ?"));
    // Cancelling the inclusion opened by the yes returns the window to the stored ceremonial.
    user.click(form, "Cancela");
    EXPECT_EQ(user.read(form, "Número da Venda"), sale.code);
    EXPECT_EQ(count("cerCerimonial where idVenda = ? and idOS is null and idFilial = 2 and dtCerimonial = ?", sale.id,
                    today()),
              1);
}

using CeremonialRegistries = FormTest;

TEST_F(CeremonialRegistries, APersonHoldsAFunctionOnce)
{
    const Record person =
        db.first("select * from cerCerimonialista join vwPessoa using (idPessoa) where idCerimonialista = 1");
    auto& form = user.open<TfrmCadCerimonialista>("Cerimonialista");
    user.click(form, "Inclui");
    // The four answers are spread over the steps below: the first save, the choice of a person,
    // the save with function 0, which is none, and the save with function 1, which this person
    // already holds. Function 2 is saved without a message.
    user.expect({error("Selecione uma Pessoa!"),
                 dialog<TfrmCadPessoaFisica>([&](auto& people) { user.pick(people, "CPF", person.text("cdCPF")); }),
                 error("Selecione a Função!"), error("Já existe um Cadastro para Pessoa Selecionada")});
    user.click(form, "Grava");
    user.clickBeside(form, "Nome");
    for (const int function : {0, 1, 2}) {
        user.choose(form, "Função", function);
        user.click(form, "Grava");
    }
    EXPECT_TRUE(form.QRY().flag("flAtivo"));
    user.click(form, "Altera");
    user.check(form, "Desativado");
    user.click(form, "Grava");
    user.search(form, "CPF", person.text("cdCPF"));
    // Only the new registration was deactivated, so the person's first one must still be active.
    EXPECT_EQ(user.grid(form).rows().texts("flAtivo"), (QStringList{"Sim", "Não"}));
}

TEST_F(CeremonialRegistries, AComponentPaysAFunctionOneCommission)
{
    auto& form = user.open("Comissão Componente Cerimonial");
    user.click(form, "Inclui");
    user.expect({error("Informe o Componente!"), error("Selecione a Função!"), error("Já existe uma comissão")});
    user.click(form, "Grava");
    user.choose(form, "Componente:", wake);
    // The letter is dropped, and 45.5 is stored.
    user.type(form, "Valor Comissão:", "x45,5");
    // Function 0 is none and function 1 already has a commission for this component, so only 4 is
    // stored.
    for (const int function : {0, 1, 4}) {
        user.choose(form, "Tipo Função:", function);
        user.click(form, "Grava");
    }
    EXPECT_EQ(count("cerComissaoComponente where idComponente = ? and idTipoFuncao = 4 and vlComissao = 45.5", wake),
              1);
}

TEST_F(CeremonialRegistries, ABranchHasOneServiceRegional)
{
    const auto branchesOf = [](int key) {
        return db.query("select idFilial from cerGerenteServicoFilial where idGerenteServico = ? order by 1", key)
            .integers("idFilial");
    };
    const auto nameOf = [](int key) {
        return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text();
    };
    auto& form = user.open<TfrmCad_SP>("Regional de Serviço");
    form.Localiza(2);
    user.click(form, "Altera");
    user.check(form, "Mostrar todas");
    // The three are branches 4 and 5, which the regional serves, and 6, which is still free.
    EXPECT_EQ(user.find<CheckList>(form, "Filiais:").count(), 3);
    user.tick(form, "Filiais:", nameOf(5));
    user.tick(form, "Filiais:", nameOf(6));
    // Branch 6 goes to another regional after it was ticked here. The whole save must then fail,
    // so branch 5, unticked in the same edit, is still served afterwards.
    db.run("insert into cerGerenteServicoFilial (idGerenteServico, idFilial) values (1, 6)");
    user.expect({error("já pertence a outra Regional de Serviço")});
    user.click(form, "Grava");
    EXPECT_EQ(branchesOf(2), (QList{4, 5}));
    // `tick` reverses a box, so this second call takes the tick off branch 6 again.
    user.tick(form, "Filiais:", nameOf(6));
    user.click(form, "Grava");
    EXPECT_EQ(branchesOf(2), QList{4});

    user.click(form, "Inclui");
    EXPECT_EQ(user.find<KeyedCombo>(form, "Regional:").count(), 2);
    user.choose(form, "Regional:", 3);
    user.expect({error("Informe as Filiais!")});
    user.click(form, "Grava");
    user.check(form, "Mostrar todas");
    // Branch 5 was released by the save above and is free for the new regional.
    user.tick(form, "Filiais:", nameOf(5));
    // Each save names the first field still missing, so the pairs must follow the order in which
    // the window checks them.
    for (const auto& [field, missing] :
         {std::pair{"idUsuario", "Gerente"}, {"idSupervisor", "Supervisor"}, {"idCoordenador", "Coordenador"}}) {
        user.expect({error(QString("Informe o %1!").arg(missing))});
        user.click(form, "Grava");
        user.choose(form, field, 3);
    }
    user.click(form, "Grava");
    EXPECT_EQ(branchesOf(form.ChaveID), QList{5});
}

// While the regional is altered here, another workstation gives it a branch that nobody served, and takes from it one
// of the two that it showed: the clerk who unticks that one too is told nothing, and the new branch stays.
TEST_F(CeremonialRegistries, AServiceRegionalSavesOnlyTheBranchesThatTheClerkChanged)
{
    const auto nameOf = [](int key) {
        return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text();
    };
    auto& form = user.open<TfrmCad_SP>("Regional de Serviço");
    form.Localiza(2);
    user.click(form, "Altera");
    const auto other = otherWorkstation();
    other->run("insert into cerGerenteServicoFilial (idGerenteServico, idFilial) values (2, 6)");
    other->run("delete from cerGerenteServicoFilial where idFilial = 4");
    // The window still shows 4 and 5, while the table now holds 5 and 6. Removing 4 finds nothing
    // to delete and is no error; writing back the whole list, just 5, would have lost 6.
    user.tick(form, "Filiais:", nameOf(4));
    user.click(form, "Grava");
    EXPECT_EQ(db.query("select idFilial from cerGerenteServicoFilial where idGerenteServico = 2 order by 1")
                  .integers("idFilial"),
              (QList{5, 6}));
}

TEST_F(CeremonialRegistries, TheDatabaseChecksHoldOnceABranchIsLeftWithoutAServiceRegional)
{
    auto& form = user.open<TfrmCad_SP>("Regional de Serviço");
    form.Localiza(db.value("select idGerenteServico from cerGerenteServicoFilial where idFilial = 1").integer());
    user.expect({yes("Deseja realmente excluir")});
    user.click(form, "Exclui");
    // The checks would prove nothing if the branch were still served, so the test stops here in
    // that case.
    ASSERT_EQ(count("cerGerenteServicoFilial where idFilial = 1"), 0);
    EXPECT_EQ(failingCheck("80_ceremonial.sql"), "");
}

TEST_F(CeremonialRegistries, TheDemoHasCeremonialsSoldInTheFirstBranch)
{
    EXPECT_GT(count("vwCerimonial where idFilial = 1 and total > 0"), 0);
}
