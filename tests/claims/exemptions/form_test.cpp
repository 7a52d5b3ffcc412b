/*
 * Works the exemption window as a clerk or an auditor would, from typing a request to executing,
 * denying, changing or deleting it and handling its attachments. Requests are typed through the
 * window or filed in the tables and then opened for alteration. Several tests change a row from
 * another workstation or window while the form holds older values, to see which saves are refused.
 * Others make a statement or the file store fail and check what was kept and what the user is
 * told.
 */
#include "ExemptionTest.h"
#include "billing/slips/uBoletoUnificado.h"
#include "claims/exemptions/ufrmAutorizacaoEspecialDispensa.h"
#include "claims/exemptions/ufrmEscolherStatusDispensa.h"
#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "core/forms/versoes.h"
#include "core/ufrmPrincipal.h"
#include "platform/values/files.h"
#include "support/outside.h"

namespace {

class ExemptionForm : public ExemptionTest {
protected:
    /// A new request for the contract, with the first fees ticked.
    TfrmCadDispensa& typing(Motive motive, int feeCount = 2)
    {
        auto& form = Geral.CriaForm<TfrmCadDispensa>();
        user.click(form, "Inclui");
        // The finder opens while the button beside the field is being clicked, so its answer is
        // queued before that click.
        user.expect({dialog<TfrmLocalizaContrato>([&](auto& finder) {
            user.type(finder, "edtLocaliza", QString::number(contract));
            user.clickBeside(finder, "edtLocaliza");
            user.select(user.grid(finder), "idContrato", contract);
            user.doubleClick(user.grid(finder));
        })});
        user.clickBeside(form, "idContrato");
        user.choose(form, "idMotivo", motive);
        if (feeCount > 0)
            user.check(form, "Exibir Todas as Faturas Abertas");
        for (const int fee : fees.first(feeCount))
            user.tick(user.grid(form, "lsvFaturas"), "idFatura", fee);
        return form;
    }

    // The answers stand in the order in which the dialogs must appear.
    void click(QWidget& form, const QString& button, std::vector<Answer> answers)
    {
        user.expect(std::move(answers));
        user.click(form, button);
    }

    // The button acts on the selected variable, so the page is opened and the row selected first.
    // The form must already be in alteration.
    void approveByHand(QWidget& form)
    {
        user.page(form, "Variáveis");
        user.select(user.grid(form, "lsvVariaveis"), "nmVariavel", "Comprovante conferido pela auditoria");
        user.click(form, "Aprovar Variável");
    }

    // Two similar questions: the first belongs to saving a new request, the second to "Efetuar
    // Dispensa" on a request already filed.
    const Answer toFile = yes("Deseja EFETUAR a Dispensa?"), toExecute = yes("Deseja realmente EFETUAR a Dispensa?"),
                 executed = info("Dispensa efetuada com sucesso!");
};

TEST_F(ExemptionForm, ExecutesAtOnceWhenEveryCheckPasses)
{
    const int street = db.value("select idLogradouroReside from cntContrato where idContrato = ?", contract).integer();
    // March will be waived and May will not, so the two show whether the clearing of slips and
    // debits stops at the waived fees.
    for (const int fee : {fees[0], fees[2]}) {
        ASSERT_TRUE(GeraBoleto(BancoBoleto::Bradesco, {fee, street, true, "José", "52998224725", "12", 1}).emitido);
        db.run("insert into caixaDebito (idFatura) values (?)", fee);
    }
    auto& form = typing(Courtesy);
    user.type(form, "dsObservacaoAuditoria", "cliente antigo");
    // With all checks passed, saving executes the request at once and does not ask the second
    // question.
    click(form, "Grava", {toFile, executed});

    EXPECT_EQ(feeStates(), "ww....");
    // The text typed by the clerk is kept behind the automatic one.
    EXPECT_EQ(request().text("dsObservacaoAuditoria"), "Aprovação automática - cliente antigo");
    EXPECT_EQ(request().date("dtAdesao"), QDate(2020, 2, 5));
    EXPECT_EQ(form.QRY().text("nmStatusDispensa"), "Realizada");
    for (const char* table : {"cntBoleto", "cntDebito"})
        EXPECT_EQ(
            db.query("select idFatura from ? where idFatura = any(?)", Sql::name(table), fees).integers("idFatura"),
            QList{fees[2]})
            << table;
}

TEST_F(ExemptionForm, ATraceThatCannotBeWrittenAfterTheWaiverFailsOnlyTheRefresh)
{
    db.run("update audMotivo set flAtualizarFaturas = true where idMotivo = ?", Courtesy);
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", folder.path());
    // A folder where the refresh's trace goes keeps it from being written, for any user.
    ASSERT_TRUE(QDir(folder.path()).mkpath(Geral.nmSistema + "_Dispensa_AtualizaFaturaAbertaA.SQL/x"));
    // The refresh's error is told before the success message, since the waiver itself is stored
    // and stays.
    click(typing(Courtesy), "Grava", {toFile, error("Não foi possível atualizar as faturas do contrato."), executed});
    EXPECT_EQ(feeStates(), "ww....");
    EXPECT_EQ(status(), 2);
}

TEST_F(ExemptionForm, DeniesAtOnceWhenACheckFails)
{
    // This check passes, so the motive has one that passes and one that fails, and the observation
    // must name the failing key alone.
    addCheck(AlwaysFails, 14);
    click(typing(AlwaysFails), "Grava", {toFile, error("Dispensa negada!")});

    const QString failed =
        db.value("select idVariavelMotivo from audVariavelMotivo where idMotivo = 5 and idVariavel = 1").text();
    EXPECT_EQ(status(), 3);
    // Nothing was typed, so the dash is followed directly by the list of keys, with both their
    // spaces.
    EXPECT_EQ(request().text("dsObservacaoAuditoria"), "Reprovação automática -  (IDs: " + failed + ")");
    EXPECT_EQ(feeStates(), "......");
}

TEST_F(ExemptionForm, ABandedRequestWaitsForTheAuditAndKeepsItsBand)
{
    // Gives the motive a check that waits for approval by hand, so saving leaves the request open
    // and does not execute it.
    db.run(
        "insert into audVariavelMotivo (idMotivo, idVariavel, cdOperador, dsValorEsperado) values (3, 3, '=', 'Sim')");
    db.run("update cntContrato set flGeraBoleto = true");
    auto& form = typing(Courtesy, 6);
    // The six fees ticked under the earlier motive do not carry over: the save is refused until
    // the "Faturas" page has been opened. There the band decides the list and the clerk cannot
    // change it.
    user.choose(form, "idMotivo", Banded);
    click(form, "Grava", {error("Esta dispensa não possui faturas!")});
    user.page(form, "Faturas");
    EXPECT_FALSE(user.canUse(form, "lsvFaturas"));
    click(form, "Grava", {toFile});
    EXPECT_EQ(status(), 1);

    // Changed after the request was filed, which must keep the two fees to pay it was filed with.
    // If the band were read again with 0 to pay, all four overdue fees would be waived and not
    // two.
    db.run("update audMotivoReceberDispensar set qtdReceber = 0");
    user.click(form, "Altera");
    click(form, "Efetuar Dispensa", {info("variável de aprovação manual pendente")});
    click(form, "Aprovar Variável", {error("Selecione uma Variável com Aprovação Manual!")});
    approveByHand(form);
    click(form, "Efetuar Dispensa",
          {toExecute, info("Faturas atualizadas com sucesso!"), info("lembre-se de atualizar os Boletos!"), executed});
    EXPECT_EQ(feeStates(), "ww....");
    // The refresh gives the four open fees a new value; the two waived ones are not rewritten.
    EXPECT_EQ(count("cntFatura where idContrato = ? and vlFatura = 39.90", contract), 4);
    EXPECT_EQ(user.read(form, "cmbStatusPesquisa"), "Aberta");
}

TEST_F(ExemptionForm, StoresNothingOfARequestThatIsIncompleteOrDeclined)
{
    auto& form = Geral.CriaForm<TfrmCadDispensa>();
    user.click(form, "Inclui");
    click(form, "Grava", {info("Nenhum contrato selecionado!")});
    user.click(form, "Cancela");

    // Leaves nobody in the group whose members may ask for this motive. The refused choice is
    // taken back, so the save below finds no motive at all.
    db.run("delete from segUsuarioGrupo where idGrupo = 14");
    // The test goes on with the reference taken above, so it relies on CriaForm handing back the
    // window that is already open.
    typing(Courtesy);
    user.expect({info("Apenas o CPD pode solicitar a PEA.")});
    user.choose(form, "idMotivo", Pea);
    click(form, "Grava", {error("Informe o motivo da dispensa.")});

    user.choose(form, "idMotivo", 19);
    auto& employees = user.find<KeyedCombo>(form, "idFuncionarioComissao");
    // The motive decides which employees can be chosen: one job for motive 19, all but one job for
    // the other. The list has one entry more than there are employees.
    EXPECT_EQ(employees.count(), 1 + count("dbFolha.vwCarreiraAtiva where idCargo = 223"));
    user.choose(form, "idMotivo", Collection);
    EXPECT_EQ(employees.count(), 1 + count("dbFolha.vwCarreiraAtiva where idCargo <> 153"));
    click(form, "Grava", {error("Informe o representante.")});

    user.choose(form, "idMotivo", Courtesy);
    // Linking the invoices fails after the request itself was written, so both must be undone
    // together. The window stays in edit mode and the clerk can save again.
    failStatementWith("SPIaudFaturaDispensa");
    click(form, "Grava", {toFile, error("Aconteceu um erro ao tentar gravar")});
    EXPECT_TRUE(form.editando());
    // Declining the question stores nothing. The check below also proves that the failed save
    // before it left no request behind.
    click(form, "Grava", {no("Deseja EFETUAR a Dispensa?")});
    EXPECT_FALSE(request());
}

TEST_F(ExemptionForm, CountsTheOpenRequestsAgainAfterTheQuestion)
{
    // Files another request while the question is on screen and then says yes. A count made before
    // the question would miss it; the key returned is not zero, so the answer is still given.
    const Answer whileAnotherFiles{"the question",
                                   [&](QDialog& box) { return filed(ManualCheck) && toFile.give(box); }};
    click(typing(Courtesy), "Grava", {whileAnotherFiles, error("Existe(m) dispensa(s) com o status Aberta")});
    EXPECT_EQ(count("audDispensa where idContrato = ?", contract), 1);
}

TEST_F(ExemptionForm, ACommandThatFailsBlocksTheExecution)
{
    // A division by zero makes the check's command fail when it runs, whatever the contract.
    db.run("update audVariavel set dsComando = 'select 1 / 0 as resultado' where idVariavel = 2");
    auto& form = typing(Courtesy);
    // The request is filed in spite of the error and stays open, as its checks could not be
    // evaluated. Opening the variables later runs the command again and gives the same error,
    // which is why it is expected twice.
    click(form, "Grava", {toFile, error("ACONTECEU UM ERRO")});
    user.click(form, "Altera");
    user.expect({error("ACONTECEU UM ERRO")});
    user.page(form, "Variáveis");
    click(form, "Efetuar Dispensa", {error("ERRO ao efetuar a Dispensa!")});
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(feeStates(), "......");
}

TEST_F(ExemptionForm, TheHighestManagerAuthorisesForAll)
{
    // Three checks that need a special authorisation, yet one dialog, under the title of the
    // highest manager, answers for them all.
    for (const int special : {69, 16, 14})
        addCheck(ManualCheck, special);
    const int key = filed(ManualCheck);
    auto& form = altering(key);
    // "Fechar" is pressed in the one case where the right is denied, so the button's name also
    // tells whether "Autorizar" should be usable.
    const auto manager = [&](const QString& button) {
        return dialog<TfrmAutorizacaoEspecialDispensa>([&, button](auto& window) {
            EXPECT_EQ(window.windowTitle(), "Autorização Especial da Dispensa - Superintendente");
            EXPECT_EQ(user.canUse(window, "Autorizar"), button != "Fechar");
            user.click(window, button);
        });
    };
    deny(103082100);
    click(form, "Autorização Especial", {manager("Fechar")});
    grant(103082100);
    click(form, "Autorização Especial", {manager("Negar")});
    // Leaving and entering the alteration reads the request again, so the refusal met below is the
    // stored answer and not something the window remembered.
    user.click(form, "Cancela");
    user.click(form, "Altera");
    approveByHand(form);
    click(form, "Efetuar Dispensa", {error("Esta dispensa possui variável reprovada!")});
    click(form, "Autorização Especial", {manager("Autorizar")});
    // The authorisation reads the checks again, and an approval by hand that was not saved is lost
    // with that, so it is given once more.
    approveByHand(form);
    click(form, "Efetuar Dispensa", {toExecute, executed});

    // The request stays with the user who filed it; the one who decided is recorded in a column of
    // its own.
    EXPECT_EQ(request().integer("idUsuario"), 2);
    EXPECT_EQ(request().integer("idUsuarioAprovouNegou"), 1);
    EXPECT_EQ(request().dateTime("dtConcluida"), Geral.DataServidor());
    // The three checks added above and the motive's own two.
    EXPECT_EQ(count("audVariavelDispensa where idDispensa = ? and flAprovada", key), 5);

    // From now on the checks are the stored ones, and the request is neither denied nor deleted.
    db.run("update audVariavel set dsComando = 'nonsense'");
    altering(key);
    user.page(form, "Variáveis");
    EXPECT_EQ(user.grid(form, "lsvVariaveis").count(), 5);
    click(form, "Negar Dispensa", {info("já foi REALIZADA")});
    user.click(form, "Grava");
    EXPECT_EQ(request().dateTime("dtConcluida"), Geral.DataServidor());
    form.Localiza(key);
    click(form, "Exclui", {info("Não é possível excluir porque a dispensa já foi REALIZADA")});
}

// The special authorisation is written by its dialog while the request is altered, and the window's save that follows
// takes it for its own: it goes through, and the answer stays.
TEST_F(ExemptionForm, AnAuthorisationGivenWhileAlteringIsNoOtherUsersChange)
{
    addCheck(ManualCheck, 69);
    const int key = filed(ManualCheck);
    for (const QString answer : {"Autorizar", "Negar"}) {
        SCOPED_TRACE(answer);
        auto& form = altering(key);
        // Typed before the dialog opens, so the window holds an unsaved change while the dialog
        // writes to the same row.
        user.type(form, "dsObservacao", "revisto " + answer);
        click(form, "Autorização Especial",
              {dialog<TfrmAutorizacaoEspecialDispensa>([&](auto& window) { user.click(window, answer); })});
        user.click(form, "Grava");
        EXPECT_FALSE(form.editando());
        EXPECT_EQ(request().flag("flAutorizacaoEspecial"), answer == "Autorizar");
        EXPECT_EQ(request().text("dsObservacao"), "revisto " + answer);
        // The second round opens the request afresh and must replace the answer that the first one
        // stored.
        form.close();
    }
}

// The decision writes the window's fields: an observation that the branch corrected meanwhile is not put back to
// what the window read, whichever the decision.
TEST_F(ExemptionForm, ADecisionDoesNotPutBackWhatAnotherWorkstationCorrected)
{
    const struct {
        const char* button;
        Answer question;
    } cases[] = {{"Efetuar Dispensa", toExecute}, {"Negar Dispensa", yes("Deseja realmente NEGAR a Dispensa?")}};
    for (const auto& c : cases) {
        const int key = filed(Courtesy);
        auto& form = altering(key);
        // Comes after the window has read the request, so the window still holds the old
        // observation.
        otherWorkstation()->run("update audDispensa set dsObservacao = 'Desempregado desde março' where idDispensa = ?",
                                key);
        user.page(form, "Variáveis");
        // The conflict is found after the question was answered yes, when the decision is written,
        // and the whole decision is dropped.
        click(form, c.button, {c.question, error(VersoesLidas::alteradoPorOutro)});
        EXPECT_EQ(status(), 1) << c.button;
        EXPECT_EQ(request().text("dsObservacao"), "Desempregado desde março") << c.button;
        EXPECT_EQ(feeStates(), "......") << c.button;
        user.click(form, "Cancela");
        // The links go before the request they refer to, and the next case starts with a new
        // request on the same contract.
        db.run("delete from audFaturaDispensa where idDispensa = ?", key);
        db.run("delete from audDispensa where idDispensa = ?", key);
    }
}

// The window takes its own special authorisation for its own: the save that follows it is not refused.
TEST_F(ExemptionForm, ASpecialAuthorisationIsNoOtherUsersChange)
{
    addCheck(ManualCheck, 69);
    const int key = filed(ManualCheck);
    auto& form = altering(key);
    user.page(form, "Variáveis");
    click(form, "Autorização Especial", {dialog<TfrmAutorizacaoEspecialDispensa>([&](auto& window) {
              // This observation belongs to the authorisation; the one typed in the window further
              // down goes to another column, and neither may overwrite the other.
              user.type(window, "Observação:", "cliente antigo");
              user.click(window, "Autorizar");
          })});
    user.type(form, "dsObservacao", "Desempregado desde março");
    user.click(form, "Grava");
    EXPECT_TRUE(request().flag("flAutorizacaoEspecial"));
    EXPECT_EQ(request().text("dsObservacaoAutorizacaoEspecial"), "cliente antigo");
    EXPECT_EQ(request().text("dsObservacao"), "Desempregado desde março");
}

// The answer is stored before the checks are read again: checks that cannot be read then are told with the answer as
// stored, and the page goes on.
TEST_F(ExemptionForm, ASpecialAuthorisationWhoseChecksCannotBeReadAgainIsToldAsStored)
{
    addCheck(ManualCheck, 69);
    const int key = filed(ManualCheck);
    auto& form = altering(key);
    user.page(form, "Variáveis");
    // Set after the page has loaded its checks, so that the failure hits the second reading, the
    // one that follows the stored answer.
    failStatementAfterCommitWith("from audVariavelDispensa D");
    click(form, "Autorização Especial",
          {dialog<TfrmAutorizacaoEspecialDispensa>([&](auto& window) {
               user.type(window, "Observação:", "cliente antigo");
               user.click(window, "Autorizar");
           }),
           error("A autorização especial foi gravada.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
    EXPECT_TRUE(failureHappened());
    EXPECT_TRUE(request().flag("flAutorizacaoEspecial"));
    // The window must still be in alteration after the error, and its save must go through.
    user.type(form, "dsObservacao", "Desempregado desde março");
    user.click(form, "Grava");
    EXPECT_EQ(request().text("dsObservacao"), "Desempregado desde março");
}

TEST_F(ExemptionForm, ASpecialAuthorisationDoesNotPutBackWhatAnotherWorkstationCorrected)
{
    addCheck(ManualCheck, 69);
    const int key = filed(ManualCheck);
    // Gives the request an authorisation note that the dialog reads when it opens and that the
    // other workstation then changes.
    db.run("update audDispensa set dsObservacaoAutorizacaoEspecial = 'aguardando', idUsuarioAutorizacaoEspecial = 1 "
           "where idDispensa = ?",
           key);
    auto& form = altering(key);
    user.page(form, "Variáveis");
    click(
        form, "Autorização Especial", {dialog<TfrmAutorizacaoEspecialDispensa>([&](auto& window) {
            otherWorkstation()->run(
                "update audDispensa set dsObservacaoAutorizacaoEspecial = 'comprovante recebido' where idDispensa = ?",
                key);
            // The error appears on top of the open dialog, so it is queued from within the
            // dialog's answer. The dialog stays open after the refusal and has to be closed by the
            // test.
            user.expect({error(VersoesLidas::alteradoPorOutro)});
            user.click(window, "Autorizar");
            EXPECT_TRUE(window.isVisible());
            window.reject();
        })});
    EXPECT_FALSE(request().flag("flAutorizacaoEspecial"));
    EXPECT_EQ(request().text("dsObservacaoAutorizacaoEspecial"), "comprovante recebido");
}

// The request is being altered in one window when a second exemption window of the same workstation denies it by
// hand: the first one's save, which would put the status back, is refused in words that blame nobody.
TEST_F(ExemptionForm, AStatusChangedInAnotherWindowIsNoOtherUsersChange)
{
    const int key = filed(Courtesy);
    auto& altered = altering(key);
    // Built directly, because CriaForm would hand back the window that is altering the request.
    auto& second =
        static_cast<TfrmCadDispensa&>(TfrmPrincipal::instance().showChild(std::make_unique<TfrmCadDispensa>()));
    user.search(second, "Contrato", QString::number(contract));
    user.select(user.grid(second), "idDispensa", key);
    user.expect({dialog<TfrmEscolherStatusDispensa>([&](auto& window) {
                     user.choose(window, "Escolha um status:", "Negada");
                     user.click(window, "OK");
                 }),
                 info("Status alterado com sucesso!")});
    user.menu(second, "Alterar o Status da Dispensa");
    EXPECT_EQ(status(), 3);

    TfrmPrincipal::instance().bringForward(altered);
    // A different text from the one for another workstation's change, as both windows belong to
    // the same user. The refused save leaves the window in alteration.
    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(altered, "Grava");
    EXPECT_TRUE(altered.editando());
    EXPECT_EQ(status(), 3);
}

TEST_F(ExemptionForm, ARequestWhoseMotiveWasWithdrawnCanOnlyBeDenied)
{
    const int key = filed(Withdrawn);
    // The notice appears while the request is being opened, so it is queued before that call.
    user.expect({info("Motivo desativado ou fora da vigência!")});
    auto& form = altering(key);
    // A withdrawn motive counts as none when executing. Denying does not ask for one, and the
    // stored motive is left as it was.
    click(form, "Efetuar Dispensa", {error("Informe o motivo da dispensa.")});
    click(form, "Negar Dispensa", {yes("Deseja realmente NEGAR a Dispensa?"), error("Dispensa negada!")});
    EXPECT_EQ(status(), 3);
    EXPECT_EQ(request().integer("idMotivo"), Withdrawn);

    form.Localiza(key);
    // A denied request may be deleted, unlike an executed one, and its links to invoices go with
    // it.
    click(form, "Exclui", {yes("Deseja realmente excluir")});
    EXPECT_EQ(count("audFaturaDispensa where idDispensa = ?", key), 0);
}

TEST_F(ExemptionForm, OnlyTheInvoiceButtonRewritesTheSet)
{
    const int key = filed(ManualCheck);
    // March is linked and July is not, so ticking both unlinks the first and links the second.
    // "Grava" must ignore this and leave March and April; "Gravar Faturas" must leave April and
    // July.
    const auto linkedAfter = [&](const QString& button) {
        auto& form = altering(key);
        user.check(form, "Exibir Todas as Faturas Abertas");
        for (const int fee : {fees[0], fees[4]})
            user.tick(user.grid(form, "lsvFaturas"), "idFatura", fee);
        user.click(form, button);
        return db.query("select idFatura from audFaturaDispensa where idDispensa = ? order by 1", key)
            .integers("idFatura");
    };
    EXPECT_EQ(linkedAfter("Grava"), fees.first(2));
    EXPECT_EQ(linkedAfter("Gravar Faturas"), (QList{fees[1], fees[4]}));

    // Two separate rights: the first is for rewriting the invoices, the second for the decision.
    deny(DireitoDispensa::RegravarFaturas);
    deny(DireitoDispensa::Auditar);
    auto& form = altering(key);
    user.page(form, "Faturas");
    EXPECT_FALSE(user.canUse(form, "Gravar Faturas"));
    EXPECT_FALSE(user.canUse(form, "Efetuar Dispensa"));
}

// While the invoices are shown, another workstation links one that this clerk ticks too and unlinks one that this
// clerk unticks too: the save adds the third that was ticked, and neither of the others is an error or done twice.
TEST_F(ExemptionForm, TheInvoiceButtonWritesOnlyWhatTheClerkChanged)
{
    const int key = filed(ManualCheck);
    auto& form = altering(key);
    // The list is filled before the other workstation writes, so it still shows March as linked
    // and July as not linked.
    user.check(form, "Exibir Todas as Faturas Abertas");
    const auto other = otherWorkstation();
    other->run("insert into audFaturaDispensa (idDispensa, idFatura) values (?, ?)", key, fees[4]);
    other->run("delete from audFaturaDispensa where idDispensa = ? and idFatura = ?", key, fees[0]);
    // Unticks March, which is already unlinked, and ticks June and July, of which July is already
    // linked. June is the one real change left, and the set ends as April, June and July.
    for (const int fee : {fees[0], fees[3], fees[4]})
        user.tick(user.grid(form, "lsvFaturas"), "idFatura", fee);
    user.click(form, "Gravar Faturas");
    EXPECT_EQ(
        db.query("select idFatura from audFaturaDispensa where idDispensa = ? order by 1", key).integers("idFatura"),
        (QList{fees[1], fees[3], fees[4]}));
}

TEST_F(ExemptionForm, FindsRequestsAndChangesAStatusByHand)
{
    filed(Courtesy);
    auto& form = Geral.CriaForm<TfrmCadDispensa>();
    for (const char* option : {"Motivo", "Filial", "Regional", "Login", "Usuário"}) {
        // An empty text finds all requests, whichever field is searched.
        user.search(form, option, "");
        EXPECT_EQ(user.grid(form).count(), count("audDispensa")) << option;
    }
    // The beginning of the contract's number is enough to find it.
    user.search(form, "Contrato", "90000");
    user.expect({dialog<TfrmEscolherStatusDispensa>([&](auto& window) {
                     user.choose(window, "Escolha um status:", "Realizada");
                     user.click(window, "OK");
                 }),
                 info("Status alterado com sucesso!")});
    user.menu(form, "Alterar o Status da Dispensa");
    EXPECT_EQ(status(), 2);
    // Setting the status by hand to "Realizada" is not an execution: the fees stay open.
    EXPECT_EQ(feeStates(), "......");

    deny(DireitoDispensa::AlterarStatus);
    user.expect({error("Usuário sem permissão para alterar Status da Dispensa.")});
    user.menu(form, "Alterar o Status da Dispensa");

    user.choose(form, "cmbStatusPesquisa", "Aberta");
    user.click(form, "BtnLocaliza");
    // The request found before has status 2 by now, so the filter for open ones leaves it out.
    EXPECT_EQ(user.grid(form).count(), 0);
}

TEST_F(ExemptionForm, AttachesShowsDownloadsAndDeletesAFile)
{
    auto& form = Geral.CriaForm<TfrmCadDispensa>();
    form.Localiza(filed(ManualCheck));
    form.mostraDados();
    // The second file already has the name under which the first will be stored, without accents
    // and with an underscore for the space, so the download has something to overwrite.
    const QString chosen = fileWith("Relatório Março.pdf", samplePdf()), copy = fileWith("Relatorio_Marco.pdf", "old");
    click(form, "Anexar", {file(chosen)});
    EXPECT_EQ(storedObjects(), QStringList{"financeiro-dispensas/310620100000000-Relatorio_Marco.pdf"});

    Grid& files = user.grid(form, "lsvAnexos");
    click(form, "Excluir", {info("Selecione o Anexo que deseja excluir!")});
    {
        // The store refuses for as long as this object lives, that is, to the end of the block.
        // Each operation must then fail without side effects: no row added, the local copy not
        // touched, the attachment not removed from the list.
        const RefusingStore refusing;
        click(form, "Anexar", {file(chosen), error("Falha ao anexar arquivos!")});
        files.selectFirst();
        user.expect({file(folder.path()), error("ERRO: ")});
        user.menu(form, "Baixar");
        click(form, "Excluir", {yes("excluir o anexo"), error("ERRO: ")});
        EXPECT_EQ(readFile(copy), "old");
        EXPECT_EQ(files.count(), 1);
    }
    files.selectFirst();
    user.expect({file(folder.path()), info("Download Concluído!")});
    user.menu(form, "Baixar");
    // With the store working again the older copy is replaced by the content that was attached.
    EXPECT_EQ(readFile(copy), readFile(chosen));

    user.doubleClick(files);
    EXPECT_TRUE(dynamic_cast<TfrmVerArquivosNaNuvem*>(mainWindow->MDIChildren().back()));
    click(form, "Excluir", {yes("excluir o anexo")});
    EXPECT_EQ(files.count(), 0);
    EXPECT_TRUE(storedObjects().isEmpty());
}

TEST_F(ExemptionForm, AFileGoneFromTheStoreIsNamedWhenDownloaded)
{
    auto& form = Geral.CriaForm<TfrmCadDispensa>();
    form.Localiza(filed(ManualCheck));
    form.mostraDados();
    click(form, "Anexar", {file(fileWith("Relatório Março.pdf", samplePdf()))});
    // Removes the object but not its row, so the list still offers the file for download.
    removeStoredObject(storedObjects().value(0));
    user.grid(form, "lsvAnexos").selectFirst();
    user.expect({file(folder.path()),
                 error("ERRO: O arquivo \"Relatorio_Marco.pdf\" não foi encontrado no armazenamento de arquivos.")});
    user.menu(form, "Baixar");
    // The failed download must not leave an empty or partial file in the folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("Relatorio_Marco.pdf")));
}

TEST_F(ExemptionForm, AFileAttachedWhoseListCannotBeReadAgainIsToldAsAttached)
{
    auto& form = Geral.CriaForm<TfrmCadDispensa>();
    form.Localiza(filed(ManualCheck));
    form.mostraDados();
    // The failure hits the reading of the list that follows the commit, so the attachment is
    // already recorded.
    failStatementAfterCommitWith("from audArquivoDispensa where idDispensa");
    click(form, "Anexar",
          {file(fileWith("Relatório Março.pdf", samplePdf())),
           error("A alteração foi gravada.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada")});
    // The object stays in the store, in keeping with a message that says the change was saved.
    EXPECT_EQ(storedObjects().size(), 1);
}

} // namespace
