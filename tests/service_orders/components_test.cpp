/*
 * Works the components page of an order: adding and removing lines, their discounts and fee
 * credits, the parts of a package, prepaid sales and plan upgrades. Helpers build the answers to
 * dialogs, which are queued before the click that opens them; afterwards labels, stored rows and
 * the history are compared. Some answers write to the database while their dialog is open,
 * standing for another user, so the form must decide on what is stored when OK is pressed. Changes
 * made behind an open page show only once something makes it read the order again.
 */
#include "StoredOrder.h"
#include "billing/instalments/ufrmEscolhaCartaCreditoOS.h"
#include "catalogue/coverages/ufrmCobertura.h"
#include "core/forms/ufrmEscolherItens.h"
#include "service_orders/components/ufrmEditaSubComponente.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/components/ufrmMontaListBox.h"

namespace {

using Chooser = TfrmEscolherComponente;

// Keys of rows the database must already hold. All are components except seller, which is the
// entry picked in cmbUsuario.
enum : int {
    pacoteOuro = 23,
    pacoteDiamante = 24,
    salaEsperanca = 32,
    salaGratidao = 33,
    tanatopraxia = 41,
    cremacao = 43,
    cortejo = 46,
    sepultamento = 47,
    reconstituicao = 48,
    urnaLuxo = 104,
    vela = 115,
    seller = 3,
};

class OrderComponents : public StoredOrder {
protected:
    using Steps = std::function<void(Chooser&)>;

    // Called by each test and not by a constructor, so that a test can alter the order before the
    // page first reads it. The name hides the base's open, hence the qualified call.
    void open() { StoredOrder::open("Componentes"); }

    // Builds the answer to one chooser: component first, then the seller if that field can be
    // used, then the extra steps, then OK. Steps run last so that they can read what the choice
    // filled in, overwrite it, or change the database just before OK.
    Answer chooses(int component, Steps steps = {})
    {
        // The handler runs after this function has returned, so it takes copies; references to
        // component or steps would dangle.
        return dialog<Chooser>([=, this](Chooser& chooser) {
            user.choose(chooser, "cmbComponente", component);
            if (user.canUse(chooser, "cmbUsuario"))
                user.choose(chooser, "cmbUsuario", seller);
            if (steps)
                steps(chooser);
            user.click(chooser, "OK");
        });
    }
    // Only the pointers are copied, so field and text must outlive the queued answer, as string
    // literals do.
    Steps types(const char* field, const char* text)
    {
        return [=, this](Chooser& chooser) { user.type(chooser, field, text); };
    }
    void include(int component, Steps steps = {}) { click("Incluir Comp.", {chooses(component, steps)}); }
    Grid& lines() { return user.grid(*page, "lsvComponentes"); }
    // The confirmation is always the first answer; whatever is passed in then, such as a refusal,
    // is expected after it.
    void remove(int component, std::vector<Answer> then = {})
    {
        user.select(lines(), "idComponente", component);
        then.insert(then.begin(), yes("Deseja realmente excluir este serviço?"));
        click("Excluir Comp.", then);
    }
    // The dialog is left by reject, yet what was done in it stays: the parts test finds its
    // changes in the rows and the history. Each button therefore stores its change at once. The
    // captured references last only as long as this call.
    void editParts(int component, std::function<void(QWidget&)> steps)
    {
        user.select(lines(), "idComponente", component);
        user.expect({dialog<TfrmEditaSubComponente>([&](auto& parts) {
            steps(parts);
            parts.reject();
        })});
        user.doubleClick(lines());
    }

    // Queries the table at each call, so it shows what is stored and not what the page displays.
    // With no such line the record tests as false, which the tests on removal rely on.
    Record line(int component) const
    {
        return db.first("select * from funComponenteOs where idOS = ? and idComponente = ?", idOS, component);
    }
    Record part(int component) const
    {
        return db.first("select * from vwfunSubComponenteOs where idOS = ? and idSubComponente = ?", idOS, component);
    }
    QString shows(const char* name) { return user.find<QLabel>(*page, name).text(); }
    // Any existing movement will do to mark a line or part as already moved; taking the lowest key
    // keeps the choice stable.
    static Value aMovement() { return db.value("select min(idMovimento) from estMovimento"); }
};

TEST_F(OrderComponents, APackageBringsItsPartsAndItsRoomAndTakesThemAlong)
{
    open();
    include(pacoteDiamante);
    EXPECT_TRUE(line(pacoteDiamante).isNull("vlComissao")) << "the plan's credit pays for all of it";
    EXPECT_EQ(part(vela).integer("qtSubComponenteOs"), 4);
    // The discount is read before OK, so 720,00 is what the chooser itself proposes for this room
    // once the package is on the order.
    include(salaEsperanca, [&](Chooser& chooser) { EXPECT_EQ(user.read(chooser, "EdtVlDesconto"), "720,00"); });
    include(sepultamento, types("EdtValorLivre", "123,45"));
    EXPECT_EQ(line(sepultamento).integer("idUsuarioVenda"), Geral.idUsuario);
    EXPECT_EQ(shows("LblSubTotal"), "9.023,45");
    // 9.023,45 less a credit of 8.900,00 leaves 123,45, exactly the burial: the package and its
    // room cost nothing more.
    EXPECT_EQ(shows("LblTotal"), "123,45");
    EXPECT_TRUE(history().contains(
        QString("INSERÇÃO DE SUBCOMPONENTE(Automático): Funeral Diamante - SubComponente: Vela de Velório")));
    click("Cobertura", {dialog<TfrmCobertura>([](auto& view) { view.reject(); })});

    // Only the room gets a movement. Removing the package would take the room along, so the whole
    // removal must be refused and the three lines stay.
    db.run("update funComponenteOs set idMovimento = ? where idOS = ? and idComponente = ?", aMovement(), idOS,
           salaEsperanca);
    remove(pacoteDiamante, {error("já existe um movimento")});
    EXPECT_EQ(lines().count(), 3);
    db.run("update funComponenteOs set idMovimento = null where idOS = ?", idOS);
    remove(pacoteDiamante);
    EXPECT_EQ(lines().rows().integers("idComponente"), QList<int>{sepultamento});
    EXPECT_EQ(history().last(), QString("EXCLUSÃO DE COMPONENTE: Funeral Diamante"));
    // The plan's credit stays when the lines it paid for are gone: 123,45 - 8.900,00 = -8.776,55.
    EXPECT_EQ(shows("LblTotal"), "-8.776,55");

    // The change goes straight to the database, so the page has to be reloaded before its labels
    // can follow.
    change("idTipoOS = 7");
    form->contexto.recarrega();
    EXPECT_EQ(shows("LblSubTotal") + ' ' + shows("LblTotal"), "0,00 0,00");
}

TEST_F(OrderComponents, AFeeOfTheContractPaysForItsServiceInOneTransaction)
{
    open();
    // The failure comes in the middle of adding the line; neither the credit nor the history may
    // keep a trace of the attempt.
    failStatementWith("SPIfunComponenteOs2");
    click("Incluir Comp.", {chooses(tanatopraxia), error("ACONTECEU UM ERRO")});
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "0,00");
    EXPECT_TRUE(history().isEmpty());

    // The credit becomes 10 while the chooser is open. The result, 10 + 850 = 860, shows that the
    // fee is added to the stored value and not to the one read when the page opened.
    include(tanatopraxia, [&](Chooser&) { change("vlCreditoTaxaDoExequor = 10"); });
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "860,00");
    // The fee pays through the order's credit, so the line must not carry a discount for it as
    // well.
    EXPECT_EQ(line(tanatopraxia).decimal("vlDesconto"), 0);

    // Taking 850 from 500 would give -350; the credit stops at zero.
    change("vlCreditoTaxaDoExequor = 500");
    remove(tanatopraxia);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "0,00");

    db.run("update cntAdesoesServicoCliente set dtCarencia = getdate() + interval '2 months' where idContrato = ?",
           idContrato);
    include(tanatopraxia);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "0,00") << "the fee is still in its waiting period";
    // With no fee credit the line gets a discount of 170 instead.
    EXPECT_EQ(line(tanatopraxia).decimal("vlDesconto"), 170);

    // A cause of death that is not natural lifts the waiting period: dtCarencia is still two
    // months ahead, yet the fee pays its 850.
    change("idCausaMorte = (select min(idCausaMorte) from funCausaMorte where not flNatural)");
    include(tanatopraxia);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "850,00");
}

/// The line is committed before the order is read again: a read that fails then must not read as the line not stored.
TEST_F(OrderComponents, ALineStoredWhoseOrderCannotBeReadAgainIsToldAsStored)
{
    // A piece of the statement that reads the order, used to make that very read fail after the
    // commit.
    const QString order = "PS.nmPessoaOriginal as nmSolicitante";
    const QString stored = "A alteração foi gravada.\r\rPorém, não foi possível ";
    open();
    failStatementAfterCommitWith(order);
    click("Incluir Comp.", {chooses(tanatopraxia), error(stored + "concluir a operação:\rfalha provocada")});
    EXPECT_TRUE(line(tanatopraxia));
    // The list shows the new line even though the error was reported.
    EXPECT_EQ(lines().count(), 1);

    // The removal words its message differently from the adding: the one could not refresh the
    // screen, the other could not finish the operation.
    failStatementAfterCommitWith(order);
    remove(tanatopraxia, {error(stored + "atualizar a tela:\rfalha provocada")});
    EXPECT_FALSE(line(tanatopraxia));
}

TEST_F(OrderComponents, RemovingALineGivesBackWhatItsAddingRaisedAndNothingMore)
{
    // The first component's fee counts from the deceased's adhesion to it, a second component's from the contract's.
    const auto adhesionWaits = [&](bool waits) {
        // The value is an SQL expression for the database to evaluate, hence the Sql wrapper in
        // place of plain text.
        db.run("update cntAdesoesServicoCliente set dtCarencia = ? where idContrato = ?",
               Sql(waits ? "getdate() + interval '2 months'" : "timestamp '2019-11-21'"), idContrato);
    };
    // Starting at 100 shows a credit given back too often, which a start at zero would hide, since
    // the credit does not go below zero.
    change("vlCreditoTaxaDoExequor = 100");
    open();
    adhesionWaits(true);
    include(tanatopraxia);
    adhesionWaits(false);
    include(reconstituicao);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "950,00");
    // Each line keeps the amount its own adding raised. Removal goes by this figure and not by
    // what the fee would pay on that day.
    EXPECT_EQ(line(tanatopraxia).decimal("vlCreditoTaxaConcedido"), 0);
    EXPECT_EQ(line(reconstituicao).decimal("vlCreditoTaxaConcedido"), 850);

    remove(tanatopraxia);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "950,00") << "its adding raised nothing, though the fee pays now";
    adhesionWaits(true);
    remove(reconstituicao);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "100,00") << "its adding raised 850, though the fee pays nothing now";

    db.run("insert into cntServicoTaxaDoExequor (idServicoTaxa, idServico) values (6, ?)", Componentes::CorpoPresente);
    // The adhesion still waits here, so the 850 raised can come only by way of the contract's
    // date, through the second component.
    click("Incluir Comp.", {chooses(salaGratidao), chooses(Componentes::CorpoPresente)});
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "950,00");
    remove(Componentes::CorpoPresente);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "100,00");

    // A private order's lines raise nothing, and give nothing back.
    adhesionWaits(false);
    change("idTipoOS = 5");
    include(tanatopraxia);
    remove(tanatopraxia);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "100,00");
}

TEST_F(OrderComponents, APackageGivesBackTheFeeCreditOfTheLinesThatGoWithIt)
{
    // The row ties the embalming to the package, so that it leaves with it; the rate of 0 keeps a
    // package discount out of the figures.
    db.run("insert into funDescontoComponente (idComponente, idComponenteSala, pcrDesconto) values (?, ?, 0)",
           pacoteDiamante, tanatopraxia);
    open();
    include(pacoteDiamante);
    include(tanatopraxia);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "850,00");
    // A single removal takes both lines, and the 850 raised by the one that merely went along must
    // be given back too.
    remove(pacoteDiamante);
    EXPECT_EQ(lines().count(), 0);
    EXPECT_EQ(shows("lblCreditoDeTaxas"), "0,00");
}

TEST_F(OrderComponents, ASecondComponentMustBeTakenWhileOneCanBe)
{
    open();
    const Answer second = chooses(Componentes::CorpoPresente, [&](Chooser& chooser) {
        EXPECT_EQ(user.find<KeyedCombo>(chooser, "cmbComponente").count(), 3);
        EXPECT_FALSE(user.canUse(chooser, "EdtVlDesconto"));
        // One refusal for Escape and one for close(): neither way out may shut the chooser, which
        // is then left by the OK of chooses.
        user.expect({error("é obrigatório a Escolha do Mesmo!"), error("é obrigatório a Escolha do Mesmo!")});
        user.press(chooser, Qt::Key_Escape);
        chooser.close();
    });
    click("Incluir Comp.", {chooses(salaGratidao, types("EdtVlDesconto", "75,25")), second});
    EXPECT_EQ(line(Componentes::CorpoPresente).decimal("vlComponente"), 550);
    // The second component takes half of the room's price and discount: 1100 / 2 = 550, and 75,25
    // / 2 = 37,625, rounded up to 37,63.
    EXPECT_EQ(line(Componentes::CorpoPresente).decimal("vlDesconto"), 37.63_dec);
    EXPECT_EQ(line(salaGratidao).decimal("vlComponente"), 1100);
    EXPECT_EQ(lines().checked().size(), 2);

    // CorpoPresente is on the order by now, and Cancelar is accepted without an error. Only the
    // room is added: 2 + 1 = 3 lines.
    click("Incluir Comp.",
          {chooses(salaGratidao), dialog<Chooser>([&](auto& chooser) { user.click(chooser, "Cancelar"); })});
    EXPECT_EQ(lines().count(), 3);
}

TEST_F(OrderComponents, LastYearsOrderKeepsLastYearsPricesForServices)
{
    // The date must be moved before the page opens, so that the order is read as last year's from
    // the start.
    change("dtOS = dtOS - interval '1 year'");
    open();
    click("Incluir Comp.", {chooses(cremacao), info("SERVIÇO ESPECIAL")});
    include(urnaLuxo);
    click("Incluir Comp.", {chooses(salaGratidao), chooses(1756)});
    // The first pair is written out in full because the element type of the list is deduced from
    // it; bare braces alone give none.
    for (const auto& [component, price] : {std::pair<int, int>(cremacao, 3008), {urnaLuxo, 3400}, {1756, 1316}})
        EXPECT_EQ(line(component).decimal("vlComponente"), price) << component;
    EXPECT_EQ(line(1756).decimal("vlDesconto"), 140);
}

TEST_F(OrderComponents, TheHighestLimitOfTheUsersGroupsHolds)
{
    db.run("delete from segUsuarioGrupo where idPessoa = 1 and idGrupo = 139");
    // The limit of 30 % is what the refusal below rests on: two pieces come to 700, and 30 % of
    // that is 210.
    db.run("insert into funDescontoGrupo (idGrupo, idComponente, prDesconto) values (14, ?, 30)", cortejo);
    open();
    // The urn is chosen first only to be replaced: the list opened beside the combo puts the
    // cortejo in its place, and that is the line stored.
    include(urnaLuxo, [&](Chooser& chooser) {
        user.expect({dialog<TfrmMontaListBox>([&](auto& list) {
            user.type(list, "edtLocaliza", "cortejo fún");
            // OK with nothing selected must keep the list open, or the selection that follows
            // would have no list to act on.
            user.expect({error("Não Foi selecionado Nenhum Item!")});
            user.click(list, "OK");
            user.grid(list).selectFirst();
            user.doubleClick(user.grid(list));
        })});
        user.clickBeside(chooser, "cmbComponente");
        user.type(chooser, "edtQuantidade", "2");
    });

    user.select(lines(), "idComponente", cortejo);
    click("Desconto Comp.", {dialog<Chooser>([&](Chooser& chooser) {
                                 EXPECT_FALSE(user.canUse(chooser, "edtQuantidade"));
                                 user.type(chooser, "EdtVlDesconto", "210,01");
                                 // The limit itself is allowed: 210,01 is refused and 210 goes
                                 // through.
                                 user.expect({error("maior que R$ 210.")});
                                 user.click(chooser, "OK");
                                 user.type(chooser, "EdtVlDesconto", "210");
                                 user.click(chooser, "OK");
                             }),
                             info("Desconto Aplicado com Sucesso!")});
    EXPECT_EQ(shows("LblSubTotal"), "490,00");
    // The commission base stays at the full 700, although the customer now pays 490.
    EXPECT_EQ(line(cortejo).decimal("vlComissao"), 700);
    EXPECT_EQ(history().last(), QString("ALTERAÇÃO DE DESCONTO COMPONENTE: Cortejo Fúnebre"));
}

TEST_F(OrderComponents, OffersDependOnTheOrdersLinesDeathAndPartner)
{
    const auto offer = [&](int component, const EscolhaDeComponente& escolha, int partner = 0) {
        const Rows rows = LeOfertas(escolha, partner);
        return ofertaDe(rows[int(rows.integers("idComponente").indexOf(component))], escolha);
    };
    // Writes the line past the form and its rules, which is enough here because the offers are
    // read from the database.
    const auto add = [&](int component) {
        db.run("insert into funComponenteOs (idOS, idComponente, vlComponente) values (?, ?, 1)", idOS, component);
    };
    // The date of death is stored first and the offer read afresh, so every call shows the rate
    // for that date alone.
    const auto special = [&](QDate death) {
        db.run("update tbgPessoaFisica set dtFalecimento = ? where idPessoa = ?", death,
               LeOS(idOS)["idPessoaFalecida"]);
        return offer(1763, {.idOS = idOS}).prDescontoCerimonialEspecial;
    };
    // The rate depends on the time since the death, so the clock is fixed to give the limit exact
    // dates.
    setClock(QDate(2031, 6, 15));
    EXPECT_EQ(special(today()), 0);
    add(Componentes::HomenagemEspecial);
    // On 15 June 2031 a death on 16 June 2030 is still within the year and gives 20; one day
    // earlier the year is complete and the rate is 0.
    EXPECT_EQ(special(QDate(2030, 6, 16)), 20);
    EXPECT_EQ(special(QDate(2030, 6, 15)), 0);
    // Once 1767 is on the order the special rate is gone, even for a death on the same day.
    add(1767);
    EXPECT_EQ(special(today()), 0);

    add(pacoteOuro);
    add(pacoteDiamante);
    // Two packages and two services are in play, yet the offer carries a single rate for each
    // kind.
    const OfertaDeComponente room = offer(salaEsperanca, {.idOS = idOS, .idServicos = {1, 3}});
    EXPECT_EQ(room.prDescontoPacote, 50);
    EXPECT_EQ(room.prDescontoServico, 30);
    EXPECT_EQ(offer(49, {}).idComponente, 0) << "withdrawn";

    change("flOSTerceirizada = true");
    open();
    const int partner = db.value("select min(idEmpresaParceiro) from funComponenteDescontoParceiro").integer();
    click("Incluir Comp.", {dialog<Chooser>([&](Chooser& chooser) {
                                // The partner comes before the component, since the offers are
                                // read for a given partner. The ordinary answer is then applied to
                                // the dialog already open.
                                user.choose(chooser, "Empresa", partner);
                                chooses(cremacao).give(chooser);
                            }),
                            info("SERVIÇO ESPECIAL")});
    EXPECT_EQ(line(cremacao).decimal("vlDesconto"), 480);
    EXPECT_EQ(line(cremacao).integer("idEmpresaParceira"), partner);
}

TEST_F(OrderComponents, DecidesOnTheOrderAsItIsStored)
{
    open();
    // Stands for another user who adds the same package while this chooser is open; the check at
    // OK must see that line.
    const Steps anotherTakesIt = [&](Chooser&) {
        db.run("insert into funComponenteOs (idOS, idComponente, vlComponente) values (?, ?, 1)", idOS, pacoteOuro);
    };
    click("Incluir Comp.", {chooses(pacoteOuro, anotherTakesIt), error("Definido Como Único")});
    click("Incluir Comp.",
          {chooses(cortejo, [&](Chooser&) { change("idStatusOS = 2"); }), info("Não é possível incluir")});
    // The one line is the other user's; both attempts made here were refused.
    EXPECT_EQ(lines().count(), 1);

    deny(113052215);
    click("Excluir Comp.", {info("Não é possível excluir um componentes")});
    user.select(lines(), "idComponente", pacoteOuro);
    user.expect({info("Não é possível editar os subcomponentes")});
    user.doubleClick(lines());
    // The order is still in status 2, so it is the regained right that lets the removal through.
    grant(113052215);
    remove(pacoteOuro);
    EXPECT_EQ(lines().count(), 0);

    db.run("insert into fisDestinatarioNFSe (idOS, idPessoaNFSe, flEmitida) values (?, 1, true)", idOS);
    // The page must read the order again to learn of the issued invoice; from then on each of
    // these buttons is refused.
    form->contexto.recarrega();
    for (const char* button :
         {"Incluir Comp.", "Excluir Comp.", "Desconto Comp.", "Adicionar", "Remover", "Upgrade Plano"})
        click(button, {error("Nota Fiscal de Serviço Já emitida pra OS!")});
}

TEST_F(OrderComponents, PartsAreTakenWithinTheirQuantitiesAndGroups)
{
    // The lines are written past the chooser, yet the package shows its four mandatory parts when
    // opened, and the history at the end has no entry for them.
    db.run("insert into funComponenteOs (idOS, idComponente, vlComponente) values (?, ?, 1), (?, ?, 1)", idOS,
           pacoteDiamante, idOS, cortejo);
    open();
    user.select(lines(), "idComponente", cortejo);
    user.expect({info("Este Componente não possui SubComponentes.")});
    user.doubleClick(lines());

    editParts(pacoteDiamante, [&](QWidget& parts) {
        Grid &offered = user.grid(parts, "lsvSubComponente"), &taken = user.grid(parts, "lsvGravados");
        EXPECT_EQ(taken.count(), 4) << "the mandatory ones that are in no group";

        user.select(offered, "nmGrupoComponente", "Urnas");
        user.choose(parts, "Urnas", urnaLuxo);
        user.choose(parts, "Homenagens", 1763);
        user.find<KeyedCombo>(parts, "Coroas").setFocus();
        // One press inserts the choices of both groups; Coroas has the focus but no choice, and
        // must not get in the way.
        user.click(parts, "Inserir");
        EXPECT_TRUE(part(urnaLuxo) && part(1763));
        // Urnas is used up by one choice and disappears, while Homenagens stays on offer with two
        // entries left.
        EXPECT_FALSE(offered.rows().texts("nmGrupoComponente").contains("Urnas"));
        EXPECT_EQ(user.find<KeyedCombo>(parts, "Homenagens").count(), 2);

        user.select(taken, "nmSubComponente", "Vela de Velório");
        // Three of the four candles go and one stays, so at most three can be put back: that is
        // the limit the refusal of 4 names.
        user.type(parts, "edtQtRemove", "3");
        user.click(parts, "Remover");
        db.run("update funSubComponenteOs set idMovimento = ? where idSubComponenteOs = ?", aMovement(),
               part(vela)["idSubComponenteOs"]);
        user.select(offered, "idSubComponente", vela);
        for (const auto& [typed, refusal] : {std::pair("x", "válido."), {"0", "maior que 0."}, {"4", "igual a 3."}}) {
            user.type(parts, "edtQtInsere", typed);
            user.expect({info(refusal)});
            user.click(parts, "Inserir");
        }
        user.type(parts, "edtQtInsere", "2");
        user.click(parts, "Inserir");
        EXPECT_EQ(part(vela).integer("qtSubComponenteOs"), 3);
        // Raising the quantity from 1 to 3 must change the same part and keep its movement.
        EXPECT_EQ(part(vela)["idMovimento"], aMovement());

        user.select(taken, "nmSubComponente", "Vela de Velório");
        // The first refusal answers Remover, the second Limpar: one moved part is enough to block
        // clearing them all.
        user.expect({error("já existe uma baixa"), error("uma ou mais baixas")});
        user.click(parts, "Remover");
        user.click(parts, "Limpar");
        user.select(taken, "nmSubComponente", "Urna Luxo Mogno");
        user.doubleClick(taken);
        EXPECT_TRUE(offered.rows().texts("nmGrupoComponente").contains("Urnas"));

        db.run("update funSubComponenteOs set idMovimento = null");
        user.click(parts, "Limpar");
        EXPECT_EQ(taken.count(), 0);
    });
    const QString of = "SUBCOMPONENTE: Funeral Diamante - SubComponente: ";
    // The two quantity changes are the three candles taken and the two put back. Refused attempts
    // leave no entry.
    EXPECT_EQ(history(),
              QStringList({"INSERÇÃO DE " + of + "Urna Luxo Mogno", "INSERÇÃO DE " + of + "Cerimonial de 7º Dia",
                           "ALTERAÇÃO DE QTD. " + of + "Vela de Velório", "ALTERAÇÃO DE QTD. " + of + "Vela de Velório",
                           "REMOÇÃO DE " + of + "Urna Luxo Mogno",
                           "REMOÇÃO DE TODOS OS SUBCOMPONENTES DO COMPONENTE Funeral Diamante"}));
}

TEST_F(OrderComponents, APrepaidSaleIsUsedOnceAsDiscount)
{
    // Creates a sale for future use with two invoices of 300, one of them marked as excluded. Both
    // carry the same payment, so counting the excluded one would double the credit.
    const auto prepaid = [&](const Value& paid) {
        const Value sale = db.value(R"(
            insert into funVenda (idFilialVende, idUsuarioVende, idPessoa, idContrato, flVendaUsoFuturo)
            values (1, 1, 2, ?, true) returning idVenda)",
                                    idContrato);
        db.run(R"(
            with F as (insert into cntFatura (cdReferencia, dtVencimento, vlFatura, idTipoFatura, vlPago, dtPago, flExcluida)
                       select '001', getdate(), 300, 4, ?::numeric, getdate(), excluded from (values (true), (false)) V(excluded)
                       returning idFatura)
            insert into funFaturaVenda (idVenda, idFatura, idFormaPagamento) select ?, idFatura, 1 from F)",
               paid, sale);
        return sale;
    };
    const Value unpaid = prepaid(Null), paid = prepaid(300), contested = prepaid(100);
    const auto picks = [&](
                           const Value& sale, Handler meanwhile = [] {}) {
        return dialog<TfrmEscolherItens>([=, this](auto& sales) {
            user.select(user.grid(sales), "idVenda", sale);
            meanwhile();
            user.click(sales, "OK");
        });
    };
    open();
    click("Adicionar", {picks(unpaid), info("Não há Crédito a ser Adicionado")});
    // The order's discount becomes 40 while the list is open, and 40 + 300 = 340 shows that the
    // credit is added to the stored value.
    click("Adicionar", {picks(paid, [&] { change("vlDesconto = 40"); }), info("Credito Incluido com Sucesso!")});
    EXPECT_EQ(shows("lblVlDesconto"), "340,00");

    // Another order takes the sale between the selection and OK; the same sale must not be used
    // twice.
    const Handler anotherOrderUsesIt = [&] {
        db.run(
            "insert into funVendaOSCreditoFuturo (idVenda, idOS, vlCredito, idUsuarioRegistro) values (?, 1, 100, 1)",
            contested);
    };
    click("Adicionar", {picks(contested, anotherOrderUsesIt), error("Erro Ao Incluir Crédito")});

    click("Remover", {error("Selecione o Crédito que deseja remover!")});
    user.grid(*page, "lvUsoFuturo").selectFirst();
    // The first removal fails while updating the discount and must undo everything, or the second
    // would find no credit to remove.
    failStatementWith("SPUfunOs_vlDesconto");
    click("Remover", {yes("remover o crédito de uso Futuro"), error("Erro Ao Incluir Crédito")});
    click("Remover", {yes("remover o crédito de uso Futuro"), info("Crédito Removido com Sucesso!")});
    // Only the 300 of the sale is taken back; the 40 set by other means stays.
    EXPECT_EQ(shows("lblVlDesconto"), "40,00");
    EXPECT_EQ(count("funVendaOSCreditoFuturo where idOS = ?", idOS), 0);
}

TEST_F(OrderComponents, AnUpgradeGivesTheFormerPlanAndAPartOfTheDifference)
{
    open();
    click("Upgrade Plano", {info("OS Doação E/OU OS 100%!")});
    change("idTipoOS = 3");
    click("Upgrade Plano", {info("Cliente Sem Histórico de Migração de Plano.")});

    // Contract 10 moved from plan 1, which gives 2.400,00, to plan 2, which gives 3.600,00.
    change("idContrato = 10, idServico = 2, vlCredito = 2160, "
           "idPessoaFalecida = (select idPessoa from cntContrato where idContrato = 10)");
    click("Upgrade Plano", {info("Componente referente ao Pacote")});
    include(pacoteOuro);

    // Sets how many days the contract stayed in the former plan by moving the entry date back from
    // the exit date.
    const auto entered = [](int daysBefore) {
        db.run(
            "update cntHistoricoServicoContrato set dtInclusao = dtRemocao - make_interval(days => ?::integer) where idContrato = 10",
            daysBefore);
    };
    // Five days in the former plan do not count as a migration; six do.
    entered(5);
    click("Upgrade Plano", {info("Cliente Sem Histórico de Migração de Plano.")});
    entered(6);

    const auto takes = [&](const char* option) {
        return dialog<TfrmEscolhaCartaCreditoOS>([=, this](auto& letters) { user.click(letters, option); });
    };
    click("Upgrade Plano", {takes("btnOpcaoII")});
    EXPECT_EQ(shows("LblCredito"), "2.160,00");
    click("Upgrade Plano", {takes("btnOpcaoI")});
    // The former plan's 2.400 plus 60 % of the difference, 0,6 x 1.200 = 720, gives 3.120. The
    // 2.160 before it was the same 60 % of the new plan's 3.600.
    EXPECT_EQ(shows("LblCredito"), "3.120,00");
    EXPECT_EQ(shows("lblTipoOs"), "Associado 100%");
    // Taking the first option also moves the order back to the former plan, so credit, order type
    // and service change together, as the history entry confirms.
    EXPECT_EQ(LeOS(idOS).integer("idServico"), 1);
    EXPECT_TRUE(history().last().endsWith("CAMPO(S): Valor Crédito. Tipo de OS. Serviço Único."));
}

} // namespace
