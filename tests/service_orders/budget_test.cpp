#include "core/forms/versoes.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/budget/orcamento.h"
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/instalments/OrderToBill.h"
#include "support/FormTest.h"

namespace {

using Chooser = TfrmEscolherComponente;

enum : int {
    /// Holder 30 and dependants 31 and 32, under plan 4 and the fee that pays for embalming and facial work.
    contrato = 4,
    titular = 30,
    salaGratidao = 33,
    tanatopraxia = 41,
    reconstituicao = 48,
    /// Priced by hand.
    sepultamento = 47,
    corpoPresente = 1751,
    seller = 3,
};

const QString automatic = "Informações definidas automaticamente:\r\r- Tipo de OS:  '%1'\r- Valor do crédito:  %2";

class Budgets : public FormTest {
protected:
    Budgets()
    {
        // Two months into the waiting period, which makes type 3.
        for (const char* table : {"cntContrato", "cntAdesoesServicoCliente"})
            db.run("update ? set dtCarencia = getdate() + interval '30 days' where idContrato = ? and idPessoa = ?",
                   Sql::name(table), contrato, titular);
    }

    void beside(const QString& field, std::vector<Answer> answers, int button = 0)
    {
        user.expect(std::move(answers));
        user.clickBeside(form, field, button);
    }
    void click(const QString& button, std::vector<Answer> answers = {})
    {
        user.expect(std::move(answers));
        user.click(form, button);
    }
    Answer picksContract(const QString& number = "100004")
    {
        return dialog<TfrmLocalizaContrato>([this, number](TfrmLocalizaContrato& finder) {
            user.choose(finder, "cmbLocalizaPor", "Contrato");
            user.type(finder, "edtLocaliza", number);
            user.press(user.find<QLineEdit>(finder, "edtLocaliza"), Qt::Key_Return);
            user.doubleClick(user.grid(finder));
        });
    }
    Answer picksMember(int idPessoa)
    {
        return dialog<TfrmLocalizaCliente>([this, idPessoa](TfrmLocalizaCliente& finder) {
            user.select(user.grid(finder), "idPessoa", idPessoa);
            user.click(finder, "OK");
        });
    }
    /// A new budget for the holder, who is in the waiting period.
    void includeForTheHolder()
    {
        click("Inclui");
        beside("Contrato", {picksContract()});
        beside("Nome do Falecido", {picksMember(titular), info(automatic.arg(3).arg("R$ 5.340,00"))});
    }
    int save()
    {
        click("Grava");
        return db.value("select max(idOrcamento) from funOrcamento").integer();
    }

    /// In the person registry, which may have opened on a new person.
    Answer picksPerson(int idPessoa)
    {
        const QString name = db.value("select btrim(nmPessoa) from tbgPessoa where idPessoa = ?", idPessoa).text();
        return dialog<TfrmCadPessoaFisica>([this, name](TfrmCadPessoaFisica& registry) {
            if (registry.editando()) {
                user.click(registry, "Cancela");
                user.page(registry, "Lista");
            }
            user.pick(registry, "Nome", name);
        });
    }
    Answer chooses(int component)
    {
        return dialog<Chooser>([=, this](Chooser& chooser) {
            user.choose(chooser, "cmbComponente", component);
            if (user.canUse(chooser, "cmbUsuario"))
                user.choose(chooser, "cmbUsuario", seller);
            user.click(chooser, "OK");
        });
    }
    /// As the page shows them, "Componentes" unless the budget is being edited.
    QStringList totals(const QString& page = "Componentes")
    {
        QWidget& shownOn = user.page(form, page);
        QStringList shown;
        for (const char* name : {"LblSubTotal", "LblCredito", "lblCreditoDeTaxas", "LblTotal"})
            shown << user.find<QLabel>(shownOn, name).text();
        return shown;
    }
    void include(int component) { click("Incluir Comp.", {chooses(component)}); }
    void remove(int component)
    {
        user.select(user.grid(form, "lsvComponentes"), "idComponente", component);
        click("Excluir Comp.", {yes("Deseja realmente excluir este serviço?")});
    }
    Decimal feeCredit(int id) const { return budget(id).decimal("vlCreditoTaxaDoExequor"); }
    Record budget(int id) const { return db.first("select * from funOrcamento where idOrcamento = ?", id); }
    Record line(int id, int component) const
    {
        return db.first("select * from funComponenteOrcamento where idOrcamento = ? and idComponente = ?", id,
                        component);
    }

    TfrmCadOrcamento& form = user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");
};

TEST_F(Budgets, AMembersBudgetFollowsItsDeceasedAndItsLines)
{
    includeForTheHolder();
    EXPECT_EQ(user.read(form, "Contrato"), "100004 - " + db.value("select btrim(nmPessoa) from tbgPessoa where "
                                                                  "idPessoa = 30")
                                                             .text());
    const int id = save();
    const Record stored = budget(id);
    EXPECT_EQ(stored.integer("idFalecido"), titular);
    EXPECT_EQ(stored.integer("idContrato"), contrato);
    EXPECT_EQ(stored.decimal("vlCredito"), Decimal(5340));
    EXPECT_EQ(stored.decimal("vlCreditoTaxaDoExequor"), Decimal(850));
    EXPECT_EQ(totals(), QStringList({"0,00", "0,00", "0,00", "0,00"}));

    // The second component 1751 goes at half the first's price.
    click("Incluir Comp.", {chooses(salaGratidao), chooses(corpoPresente)});
    EXPECT_EQ(line(id, corpoPresente).decimal("vlComponente"), Decimal(550));
    EXPECT_TRUE(line(id, corpoPresente).flag("flUnirComponente"));
    EXPECT_TRUE(line(id, salaGratidao).flag("flUnirComponente"));

    // What the contract's fee pays for raises the fee credit, and has no discount.
    click("Incluir Comp.", {chooses(tanatopraxia)});
    EXPECT_EQ(budget(id).decimal("vlCreditoTaxaDoExequor"), Decimal(1700));
    EXPECT_EQ(totals(), QStringList({"2.500,00", "5.340,00", "1.700,00", "-4.540,00"}));

    user.select(user.grid(form, "lsvComponentes"), "idComponente", tanatopraxia);
    click("Excluir Comp.", {yes("Deseja realmente excluir este serviço?")});
    EXPECT_FALSE(line(id, tanatopraxia));
    EXPECT_EQ(totals(), QStringList({"1.650,00", "5.340,00", "850,00", "-4.540,00"}));

    // A contract in default halves the plan's full credit, and the type stays the one found.
    db.run("update cntContrato set flInadimplencia = true where idContrato = ?", contrato);
    user.page(form, "Orçamento");
    click("Altera");
    beside("Nome do Falecido", {picksMember(titular), info(automatic.arg(3).arg("R$ 4.450,00"))});
    click("Grava");
    EXPECT_EQ(budget(id).decimal("vlCredito"), Decimal(4450));
    EXPECT_EQ(totals(), QStringList({"1.650,00", "4.450,00", "850,00", "-3.650,00"}));
}

TEST_F(Budgets, EveryLabelOfTheFormIsInIt)
{
    const auto loose = [] {
        QList<QWidget*> labels = QApplication::allWidgets();
        labels.removeIf([](const QWidget* widget) { return widget->parent() || !qobject_cast<const QLabel*>(widget); });
        return labels.size();
    };
    const qsizetype before = loose();
    std::make_unique<TfrmCadOrcamento>().reset();
    // A label that nothing holds is never freed.
    EXPECT_EQ(loose(), before);
}

TEST_F(Budgets, TheWaitCountsWholeDays)
{
    // 70 days and 19 hours since three months before the end of the wait: type 3, whose window ends at 70 days.
    setClock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    for (const char* table : {"cntContrato", "cntAdesoesServicoCliente"})
        db.run("update ? set dtCarencia = '2026-07-10 15:00' where idContrato = ? and idPessoa = ?", Sql::name(table),
               contrato, titular);
    includeForTheHolder();
}

TEST_F(Budgets, ARefusedPickLeavesTheBudgetAsItWas)
{
    const int budgets = count("funOrcamento");
    click("Inclui");
    click("Grava", {info("Selecione o falecido.")});
    EXPECT_EQ(count("funOrcamento"), budgets);
    click("Cancela");

    includeForTheHolder();
    const QString name = user.read(form, "Nome do Falecido");
    db.run("update tbgPessoaFisica set dtFalecimento = getdate() where idPessoa = 32");
    beside("Nome do Falecido", {picksMember(32), error("Esta Pessoa Já Está Falecida.")});
    db.run("delete from funTipoOSEmpresa where idEmpresa = 1");
    beside("Nome do Falecido",
           {picksMember(31), error("ERRO: Não foi possível carregar as informações do contrato para o falecido")});
    EXPECT_EQ(user.read(form, "Nome do Falecido"), name);
    const int id = save();
    EXPECT_EQ(budget(id).integer("idFalecido"), titular);
    EXPECT_EQ(budget(id).decimal("vlCredito"), Decimal(5340));

    // Without its contract the budget has no credits.
    click("Altera");
    beside("Contrato", {}, 1);
    click("Grava");
    EXPECT_TRUE(budget(id).isNull("idContrato"));
    EXPECT_EQ(budget(id).decimal("vlCredito"), Decimal(0));
    EXPECT_EQ(budget(id).decimal("vlCreditoTaxaDoExequor"), Decimal(0));

    // A new budget takes nothing of the last one.
    click("Inclui");
    EXPECT_EQ(user.read(form, "Nome do Falecido"), "");
    EXPECT_EQ(user.read(form, "Nome do Solicitante"), "");
}

TEST_F(Budgets, OpenFromTheToolBarOnly)
{
    form.reject();
    user.click(*mainWindow, "Orçamento");
    EXPECT_NE(dynamic_cast<TfrmCadOrcamento*>(mainWindow->MDIChildren().back()), nullptr);
    EXPECT_THROW(user.open("Orçamento para Serviço - O.S"), Error);

    deny(114000060);
    openMainWindow(TestedArea::all());
    EXPECT_FALSE(user.canUse(*mainWindow, "Orçamento"));
    EXPECT_THROW(user.openHidden("Orçamento para Serviço - O.S"), Refusal);
}

TEST_F(Budgets, APrivateBudgetTellsOfTheRequestersOpenOrders)
{
    const OrderToBill order;
    order.bill(400);
    order.bill(600, 30);
    const int requester = db.value("select idPessoaSolicitante from funOS where idOS = ?", order.id).integer();
    // What the requester owes on other orders is no longer owed once excluded.
    db.run(R"(update cntFatura set flExcluida = true
              where idFatura in (select V.idFatura from funFaturaOS V join funOS O using (idOS)
                                 where O.idPessoaSolicitante = ? and O.idOS <> ?))",
           requester, order.id);

    click("Inclui");
    beside("Nome do Falecido", {picksPerson(31)});
    beside("Nome do Solicitante",
           {picksPerson(requester), info(QString("O Solicitante possui 2 Faturas Abertas da OS %1").arg(order.code))});
    const int id = save();
    EXPECT_EQ(budget(id).integer("idFalecido"), 31);
    EXPECT_EQ(budget(id).integer("idSolicitante"), requester);
    EXPECT_TRUE(budget(id).isNull("idContrato"));
    EXPECT_EQ(budget(id).decimal("vlCredito"), Decimal(0));

    click("Exclui", {yes("Deseja realmente excluir este cadastro?")});
    EXPECT_FALSE(budget(id).flag("flAtivo"));
    EXPECT_EQ(user.grid(form, "dbg").count(), 0);
}

TEST_F(Budgets, ADiscountIsGivenOnceUnlessByTheAuditors)
{
    includeForTheHolder();
    const int id = save();
    // The user's own branch, in the registry of users, is not the one logged in to.
    const int otherBranch =
        db.value("select min(idFilial) from tbgFilial where idFilial <> ?", Geral.idFilialUsuario).integer();
    db.run("update segUsuario set idFilial = ? where idPessoa = ?", otherBranch, Geral.idUsuario);
    click("Incluir Comp.", {dialog<Chooser>([this](Chooser& chooser) {
              user.choose(chooser, "cmbComponente", sepultamento);
              user.type(chooser, "EdtValorLivre", "300,00");
              user.click(chooser, "OK");
          })});
    EXPECT_EQ(line(id, sepultamento).decimal("vlComponente"), Decimal(300));
    // With no seller chosen, the line is the user's.
    EXPECT_EQ(line(id, sepultamento).integer("idUsuarioComissiona"), Geral.idUsuario);
    EXPECT_EQ(line(id, sepultamento).integer("idUsuarioVenda"), Geral.idUsuario);
    EXPECT_EQ(line(id, sepultamento).integer("idFilialVenda"), otherBranch);

    // The line's own price goes to the chooser, which would otherwise refuse any discount on it.
    const auto discount = [this](const char* amount, std::vector<Answer> then) {
        user.select(user.grid(form, "lsvComponentes"), "idComponente", sepultamento);
        then.insert(then.begin(), dialog<Chooser>([this, amount](Chooser& chooser) {
                        user.type(chooser, "EdtVlDesconto", amount);
                        user.click(chooser, "OK");
                    }));
        click("Desconto Comp.", then);
    };
    // Another workstation gives a discount after this list was read: the line is judged as it is stored.
    const QString refused = "Não é Permitido Dar um desconto num componente na qual já tem um Desconto!";
    db.run("delete from segUsuarioGrupo where idPessoa = ? and idGrupo = any(?)", Geral.idUsuario, QList<int>{93, 14});
    db.run("update funComponenteOrcamento set vlDesconto = 20 where idOrcamento = ?", id);
    discount("40,00", {info(refused)});
    EXPECT_EQ(line(id, sepultamento).decimal("vlDesconto"), Decimal(20));
    user.select(user.grid(form, "lsvComponentes"), "idComponente", sepultamento);
    click("Desconto Comp.", {info(refused)});

    db.run("insert into segUsuarioGrupo (idPessoa, idGrupo) values (?, 93)", Geral.idUsuario);
    discount("50,00", {info("Desconto Aplicado com Sucesso!")});
    EXPECT_EQ(line(id, sepultamento).decimal("vlDesconto"), Decimal(50));
}

TEST_F(Budgets, RemovingALineGivesBackWhatItsAddingRaisedAndNothingMore)
{
    const auto feeWaits = [&](bool waits) {
        db.run("update cntServicoContrato set dtCarencia = ? where idContrato = ? and idServico = 6",
               Sql(waits ? "getdate() + interval '2 months'" : "timestamp '2019-11-21'"), contrato);
    };
    includeForTheHolder();
    const int id = save();
    feeWaits(true);
    include(tanatopraxia);
    feeWaits(false);
    include(reconstituicao);
    EXPECT_EQ(feeCredit(id), 1700);
    EXPECT_EQ(line(id, tanatopraxia).decimal("vlCreditoTaxaConcedido"), 0);

    remove(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 1700) << "its adding raised nothing, though the fee pays now";
    feeWaits(true);
    remove(reconstituicao);
    EXPECT_EQ(feeCredit(id), 850) << "its adding raised 850, though the fee pays nothing now";
}

TEST_F(Budgets, ADependantsLinesLeaveTheFeeCreditOfTheContractAsItWas)
{
    click("Inclui");
    beside("Contrato", {picksContract()});
    beside("Nome do Falecido", {picksMember(31), info("Informações definidas automaticamente")});
    const int id = save();
    EXPECT_EQ(feeCredit(id), 850);
    const QStringList before = totals();

    include(sepultamento);
    const QStringList withALine = totals();
    include(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 850) << "a dependant's lines raise nothing";
    remove(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 850);
    EXPECT_EQ(totals(), withALine);
    remove(sepultamento);
    EXPECT_EQ(totals(), before);
}

TEST_F(Budgets, AReopenedBudgetGivesBackWhatItsLinesRaised)
{
    includeForTheHolder();
    const int id = save();
    include(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 1700);

    // Shown anew, the budget does not know that its deceased is a member until the deceased is picked again.
    const int other =
        db.value("insert into funOrcamento (idFalecido, idUsuario, idFilial) values (31, 1, 1) returning idOrcamento")
            .integer();
    for (const int shown : {other, id}) {
        form.Localiza(shown);
        user.page(form, "Componentes");
    }
    ASSERT_EQ(user.grid(form, "lsvComponentes").count(), 1);
    include(reconstituicao);
    EXPECT_EQ(feeCredit(id), 1700);
    remove(reconstituicao);
    EXPECT_EQ(feeCredit(id), 1700) << "its adding raised nothing";
    remove(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 850);
}

TEST_F(Budgets, PickingTheDeceasedAgainKeepsWhatTheLinesRaised)
{
    includeForTheHolder();
    const int id = save();
    include(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 1700);

    // Reopened, the budget knows the member again only by a new pick, which works out the contract's fees anew.
    form.Localiza(id);
    click("Altera");
    beside("Nome do Falecido", {picksMember(titular), info(automatic.arg(3).arg("R$ 5.340,00"))});
    click("Grava");
    EXPECT_EQ(feeCredit(id), 1700) << "the contract's fees and what the line raised";
    EXPECT_EQ(totals()[2], "1.700,00");
    remove(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 850);
    EXPECT_EQ(totals(), QStringList({"0,00", "0,00", "0,00", "0,00"}));
}

TEST_F(Budgets, AnotherContractTakesNoCreditThatTheLinesRaisedUnderTheFirst)
{
    includeForTheHolder();
    const int id = save();
    include(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 1700);

    // Contract 9 holds the same fee, which its holder 45 has long paid: 850 of its own.
    click("Altera");
    beside("Contrato", {picksContract("100009")});
    beside("Nome do Falecido", {picksMember(45), info("Informações definidas automaticamente")});
    click("Grava");
    EXPECT_EQ(feeCredit(id), 850) << "the new contract's part, and nothing of what the line raised under the first";
    EXPECT_EQ(line(id, tanatopraxia).decimal("vlCreditoTaxaConcedido"), 0);
    EXPECT_EQ(totals()[2], "850,00");
    remove(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 850);
}

// The credits were worked out for the stored contract, and its lines raised their part under it: back at that
// contract, the budget holds them as they are stored, unless its deceased is picked again.
TEST_F(Budgets, PickingTheStoredContractAgainKeepsItsCredits)
{
    includeForTheHolder();
    const int id = save();
    include(tanatopraxia);
    const QStringList stored{"850,00", "5.340,00", "1.700,00", "-6.190,00"};
    ASSERT_EQ(totals(), stored);

    const std::vector<std::vector<std::pair<QString, int>>> ways = {
        {{"100004", 0}}, {{"100009", 0}, {"100004", 0}}, {{"", 1}, {"100004", 0}}};
    for (const auto& picks : ways) {
        SCOPED_TRACE(QString("%1 picks, the first %2").arg(picks.size()).arg(picks[0].first).toStdString());
        click("Altera");
        for (const auto& [number, button] : picks)
            beside("Contrato", button == 0 ? std::vector{picksContract(number)} : std::vector<Answer>{}, button);
        EXPECT_EQ(totals("Orçamento"), stored);
        click("Grava");
        EXPECT_EQ(budget(id).decimal("vlCredito"), 5340);
        EXPECT_EQ(feeCredit(id), 1700);
        EXPECT_EQ(line(id, tanatopraxia).decimal("vlCreditoTaxaConcedido"), 850);
        EXPECT_EQ(totals(), stored);
    }

    // Away and back, the deceased picked again works the credits out anew, and the line keeps what it raised.
    db.run("update cntContrato set flInadimplencia = true where idContrato = ?", contrato);
    click("Altera");
    beside("Contrato", {picksContract("100009")});
    beside("Contrato", {picksContract("100004")});
    beside("Nome do Falecido", {picksMember(titular), info(automatic.arg(3).arg("R$ 4.450,00"))});
    click("Grava");
    EXPECT_EQ(totals(), QStringList({"850,00", "4.450,00", "1.700,00", "-5.300,00"}));
    remove(tanatopraxia);
    EXPECT_EQ(feeCredit(id), 850);
}

TEST_F(Budgets, TwoWorkstationsAddingLinesKeepTheFeeCreditExact)
{
    includeForTheHolder();
    const int id = save();

    // Another workstation adds a line that the fee pays for while this one edits the budget, and then shows it.
    click("Altera");
    EstadoDoOrcamento other;
    other.trocaContrato(contrato, "100004");
    other.idPessoaFalecida = titular;
    other.flAssociado = true;
    ComponenteEscolhido facial;
    const Rows offers = LeOfertas(escolhaDeInclusao(other), 0);
    facial.qry = offers[int(offers.integers("idComponente").indexOf(reconstituicao))];
    facial.idUsuarioCadastro = seller;
    IncluiComponenteOrcamento(id, other, facial);
    click("Grava");
    EXPECT_EQ(budget(id).decimal("vlCreditoTaxaDoExequor"), Decimal(850 * 2));

    user.page(form, "Componentes");
    click("Incluir Comp.", {chooses(tanatopraxia)});
    EXPECT_EQ(budget(id).decimal("vlCreditoTaxaDoExequor"), Decimal(850 * 3));
    EXPECT_EQ(totals()[2], "2.550,00");

    // Taking both away gives both credits back, and never goes below 0.
    db.run("update funOrcamento set vlCreditoTaxaDoExequor = 900 where idOrcamento = ?", id);
    for (const int component : {tanatopraxia, reconstituicao}) {
        user.select(user.grid(form, "lsvComponentes"), "idComponente", component);
        click("Excluir Comp.", {yes("Deseja realmente excluir este serviço?")});
    }
    EXPECT_EQ(budget(id).decimal("vlCreditoTaxaDoExequor"), Decimal(0));
    EXPECT_EQ(count("funComponenteOrcamento where idOrcamento = ?", id), 0);
}

} // namespace

// Another workstation works out the plan's credit anew, after the contract fell into default, while the budget is
// altered here: the save writes back neither the credit that was read nor anything else.
TEST_F(Budgets, ASaveLeavesThePlanCreditAnotherWorkstationWorkedOutMeanwhile)
{
    includeForTheHolder();
    const int id = save();
    EXPECT_EQ(budget(id).decimal("vlCredito"), 5340);

    click("Altera");
    otherWorkstation()->run("update funOrcamento set vlCredito = 4450 where idOrcamento = ?", id);
    click("Grava", {error(VersoesLidas::alteradoPorOutro)});
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(budget(id).decimal("vlCredito"), 4450);

    // Read again, the budget is saved with the credit as it is stored, unless the deceased is picked anew here.
    click("Cancela");
    click("Altera");
    click("Grava");
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(budget(id).decimal("vlCredito"), 4450);
}
