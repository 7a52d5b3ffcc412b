/*
 * Drives the dialogs that change an order's requester, or the requester's contact data, and checks
 * the rows they leave in the database. The fixture saves a private order first, and the tests then
 * work on that order by its id. Answers to dialogs and messages are queued with user.expect before
 * the click or menu that raises them, and the lambda given to a dialog answer runs while that
 * dialog is open, queuing its own nested answers. Several tests change rows directly between two
 * clicks, to play another desk or workstation, or make a chosen statement fail. What was refused
 * must leave no trace, and what was accepted must survive a later ordinary save.
 */
#include "OrderEditor.h"
#include "core/forms/versoes.h"
#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/requester/ufrmAlterarSolicitanteOS.h"
#include "service_orders/requester/ufrmAtualizaDadosSolicitante.h"

namespace {

/// A saved private order, changed beside its save: what the dialogs write must outlive the next "Altera" and "Grava".
class RequesterChanges : public OrderEditor {
protected:
    // The obituary choice is made here so that the order already carries it when a test uses
    // "Reativar Exibir no Obtuário".
    RequesterChanges()
    {
        fillPrivateOrder();
        user.choose(form, "flNaoExibirObtuario", "Não");
        save();
        // Taken only after save(), because the tests use this id to find the stored row and its
        // history.
        idOS = form.contexto.idOS();
    }
    // The answers are queued before the menu is used, since the dialog they belong to opens and
    // closes inside user.menu.
    void menu(const QString& caption, std::vector<Answer> answers)
    {
        user.expect(std::move(answers));
        user.menu(form, caption);
    }
    /// Typing only what the order's checks ask of a new requester.
    void alterAndSave(const std::function<void()>& typing = {})
    {
        // Without an argument the std::function is empty and is skipped, because calling an empty
        // one throws std::bad_function_call. The save then writes back whatever the form holds,
        // which is how a stale value left in it would show up.
        user.click(form, "Altera");
        if (typing)
            typing();
        save();
    }
    // Calls LeOS anew at each use, so two calls in one test may see different states. Keep a copy,
    // as a test does with os, to make several checks against one state.
    Record stored() const { return LeOS(idOS); }
    QStringList history() const
    {
        // One text per history row, oldest first. The tests call count() on the list, which
        // matches whole texts, so an expected 1 fails both when the entry is missing and when it
        // was written twice.
        return db.query("select dsHistorico from funHistoricoOS where idOS = ? order by idHistoricoOs", idOS)
            .texts("dsHistorico");
    }

    int idOS = 0;
};

// Fills in the dialog one field at a time, so each message shows which check comes next: name,
// mother, CPF, RG, phone, street, number, complement. Only when all of these are met do the clicks
// reach the database, where a taken CPF, a forced failure and a changed status are tried before
// the success.
TEST_F(RequesterChanges, ANewRequesterIsCheckedAndStays)
{
    const int wanda = newPerson("WANDA NOVA SOLICITANTE");
    const int dead = newPerson("WALTER FALECIDO");
    // The date of death is what gets this person refused when picked, so it must be stored before
    // the dialog looks them up.
    db.run("update tbgPessoaFisica set dtFalecimento = '2020-01-01' where idPessoa = ?", dead);
    newPerson("WILMA MAE");
    using Dialog = TfrmAlterarSolicitanteOS;
    // Queues the answers and then clicks the button beside the field, in that order, because the
    // pick happens during the click.
    const auto beside = [this](Dialog& dialog, const QString& field, std::vector<Answer> answers) {
        user.expect(std::move(answers));
        user.clickBeside(dialog, field);
    };
    menu("Alterar Solicitante da OS", {dialog<Dialog>([&](Dialog& dialog) {
             beside(dialog, "edtNmSolicitante", {picks("WALTER FALECIDO"), error("Esta pessoa já está falecida.")});
             // The refused person must not stay in the field: the next click still complains that
             // the name is missing.
             EXPECT_EQ(user.read(dialog, "edtNmSolicitante"), "");
             user.expect({info("O Campo 'Nome do Solicitante' é obrigatório!")});
             user.click(dialog, "Alterar");
             beside(dialog, "edtNmSolicitante", {picks("WANDA NOVA SOLICITANTE")});
             user.expect({info("O Campo 'Nome da Mãe do Solicitante' é obrigatório!")});
             user.click(dialog, "Alterar");
             beside(dialog, "edtNmMaeSolicitante", {picks("WILMA MAE")});
             // All three are refused with one message. Eleven zeros satisfy the check digit
             // arithmetic, so they need a refusal of their own. For 529982247 the first sum is
             // 295, remainder 9, digit 2, and the second is 347, remainder 6, digit 5: the right
             // ending is 25, so 24 fails on its last digit.
             for (const QString cpf : {"", "00000000000", "52998224724"}) {
                 user.type(dialog, "edtCPFSolicitante", cpf);
                 user.expect({info("O CPF do Solicitante é Obrigatório E/OU foi Informado Errado!")});
                 user.click(dialog, "Alterar");
             }
             // A well-formed CPF: for 111444777 the sums 162 and 204 leave remainders 8 and 6,
             // which give the digits 3 and 5. The next complaint is therefore about the RG.
             user.type(dialog, "edtCPFSolicitante", "11144477735");
             user.expect({info("O RG  do Solicitante é Obrigatório!")});
             user.click(dialog, "Alterar");
             user.type(dialog, "edtRGSolicitante", "998877");
             user.expect({info("O Telefone do Solicitante é Obrigatório!")});
             user.click(dialog, "Alterar");
             user.type(dialog, "edtTelefone", "3222-0000");
             user.expect({error("ERRO: É obrigatório a escolha do Logradouro do endereço do solicitante.")});
             user.click(dialog, "Alterar");
             // Goes from the state down to the street, because a choice fills the list under it.
             // In the first round cmbEstadoSolicitante gets the idEstado of the street.
             for (const char* level : {"Estado", "Cidade", "Bairro", "Logradouro"})
                 user.choose(dialog, QString("cmb") + level + "Solicitante", street.integer(QString("id") + level));
             user.expect({error("ERRO: É obrigatório o número Logradouro do endereço do solicitante.")});
             user.click(dialog, "Alterar");
             user.type(dialog, "EdtNnEndereco", "40");
             user.expect({error("ERRO: É obrigatório o Complemento Logradouro do endereço do solicitante.")});
             user.click(dialog, "Alterar");
             user.type(dialog, "EdtDsComplemento", "FUNDOS");
             // A CPF that another person holds is refused by the database, and nothing is written.
             const QString taken = db.value("select cdCPF from tbgPessoaFisica where idPessoa = ?",
                                            stored().integer("idPessoaSolicitante"))
                                       .text();
             user.type(dialog, "edtCPFSolicitante", taken);
             user.expect({info("Erro Ao Alterar o Solicitante!")});
             user.click(dialog, "Alterar");
             EXPECT_TRUE(dialog.isVisible());
             // The free CPF goes back in first, otherwise the next error could still come from the
             // duplicate and not from the forced failure.
             user.type(dialog, "edtCPFSolicitante", "11144477735");
             // A failure of the order's own procedure gives the same message as the duplicate CPF,
             // and again the dialog stays open with what was typed.
             failStatementWith("SPUfunOS_Solicitante2");
             user.expect({info("Erro Ao Alterar o Solicitante!")});
             user.click(dialog, "Alterar");
             EXPECT_TRUE(dialog.isVisible());
             // Carried out at another desk while the dialog was open.
             db.run("update funOS set idStatusOS = 2 where idOS = ?", idOS);
             user.expect({info("Não é possível alterar o Solicitante da OS quando esta estiver")});
             user.click(dialog, "Alterar");
             EXPECT_TRUE(dialog.isVisible());
             // With the status back at 1 the same contents are accepted, although no field has
             // been typed again since the CPF.
             db.run("update funOS set idStatusOS = 1 where idOS = ?", idOS);
             user.expect({info("Solicitante Alterado com Sucesso")});
             user.click(dialog, "Alterar");
         })});
    // The open form must already know the new requester, because the save that follows writes from
    // that form.
    EXPECT_EQ(form.contexto.os().integer("idPessoaSolicitante"), wanda);
    EXPECT_EQ(user.read(form, "Nome do Solicitante"), "WANDA NOVA SOLICITANTE");
    alterAndSave([this] { user.type(form, "cdFoneSMS", "11988887777"); });
    const Record os = stored();
    EXPECT_EQ(os.integer("idPessoaSolicitante"), wanda);
    EXPECT_EQ(os.text("nnEnderecoSolicitante"), "40");
    EXPECT_EQ(count("tbgPessoaFisica where idPessoa = ? and cdCPF = '11144477735' and cdRG = '998877'", wanda), 1);
    // Of the clicks on "Alterar" only the successful one may leave a history entry. The two
    // database errors and the status refusal must leave none.
    EXPECT_EQ(history().count("ALTERADO SOLICITANTE DA OS"), 1);
}

// First come the cases where the change is refused: while the order is being edited, in status 3,
// and without the permission. Then a firm is accepted with just a kinship and a full address, with
// no mother, CPF, RG or phone typed.
TEST_F(RequesterChanges, AFirmTakesNoPersonsChecks)
{
    user.click(form, "Altera");
    EXPECT_FALSE(user.canUse(form, "Alterar Solicitante da OS"));
    user.click(form, "Cancela");
    db.run("update funOS set idStatusOS = 3 where idOS = ?", idOS);
    menu("Alterar Solicitante da OS", {info("Não é possível alterar o Solicitante da OS quando esta estiver")});
    // The status is put back before the permission is taken away, so that the next refusal can
    // only be about the permission.
    db.run("update funOS set idStatusOS = 1 where idOS = ?", idOS);
    deny(113052245);
    menu("Alterar Solicitante da OS", {error("Usuário Sem Permissão para Alterar Solicitante da OS.")});
    // Lifts the denial again, otherwise the menu would refuse the firm below as well.
    Geral.Negacoes.clear();

    // Ordering by the first column takes the firm with the lowest idPessoa, so repeated runs on
    // the same data use the same one.
    const Record firm = db.first("select idPessoa, nmPessoa from vwPessoa where not flPessoaFisica order by 1 limit 1");
    const int lastKinship =
        db.value("select idParentesco from tbgParentesco order by dsParentesco desc limit 1").integer();
    menu("Alterar Solicitante da OS", {dialog<TfrmAlterarSolicitanteOS>([&](TfrmAlterarSolicitanteOS& dialog) {
             user.choose(dialog, "cmbParentesco", lastKinship);
             user.page(dialog, "Pessoa Jurídica");
             // The template argument names the registry in which the pick is made, here the one
             // for firms.
             user.expect({picks<TfrmCadPessoaJuridica>(firm.text("nmPessoa"))});
             user.clickBeside(dialog, "EdtPessoaJuridica");
             for (const char* level : {"Estado", "Cidade", "Bairro", "Logradouro"})
                 user.choose(dialog, QString("cmb") + level + "Solicitante", street.integer(QString("id") + level));
             user.type(dialog, "EdtNnEndereco", "1");
             user.type(dialog, "EdtDsComplemento", "SALA");
             user.expect({info("Solicitante Alterado com Sucesso")});
             user.click(dialog, "Alterar");
         })});
    EXPECT_EQ(stored().integer("idPessoaSolicitante"), firm.integer("idPessoa"));
    // The private requester's mother must not stay on the order once a firm has taken over.
    EXPECT_TRUE(stored().isNull("idMaeSolicitante"));
    EXPECT_EQ(stored().integer("idParentescoSolicitante"), lastKinship);
    // The order's form follows the new kind of requester without being opened again: the page for
    // firms can be used and the one for persons cannot.
    EXPECT_TRUE(user.canUse(form, "Pessoa Jurídica"));
    EXPECT_FALSE(user.canUse(form, "Pessoa Física"));
}

/// The requester is stored before the order is read again: a reload that fails then is told after the stored work.
TEST_F(RequesterChanges, ARequesterStoredBeforeTheOrderFailsToReloadIsToldAsStored)
{
    const Record firm = db.first("select idPessoa, nmPessoa from vwPessoa where not flPessoaFisica order by 1 limit 1");
    menu("Alterar Solicitante da OS", {dialog<TfrmAlterarSolicitanteOS>([&](TfrmAlterarSolicitanteOS& dialog) {
             user.page(dialog, "Pessoa Jurídica");
             user.expect({picks<TfrmCadPessoaJuridica>(firm.text("nmPessoa"))});
             user.clickBeside(dialog, "EdtPessoaJuridica");
             for (const char* level : {"Estado", "Cidade", "Bairro", "Logradouro"})
                 user.choose(dialog, QString("cmb") + level + "Solicitante", street.integer(QString("id") + level));
             user.type(dialog, "EdtNnEndereco", "1");
             user.type(dialog, "EdtDsComplemento", "SALA");
             // Armed just before the final click, so that it waits for a statement containing this
             // text after the commit. The two answers are in the order of the messages: success
             // first, then the failed reload, which says that the change was stored.
             failStatementAfterCommitWith("as idServicoUnico");
             user.expect({info("Solicitante Alterado com Sucesso"),
                          error("A alteração foi gravada.\r\rPorém, não foi possível concluir a operação:\r"
                                "falha provocada")});
             user.click(dialog, "Alterar");
         })});
    // Proves that the forced failure was really met. If the reload stopped using that text, the
    // test would otherwise no longer exercise this case.
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(stored().integer("idPessoaSolicitante"), firm.integer("idPessoa"));
    EXPECT_EQ(history().count("ALTERADO SOLICITANTE DA OS"), 1);
}

// Takes the contact dialog through its refusals, then through a failed and a successful update,
// and ends with an ordinary save that must keep both the new phone and the reactivated obituary.
TEST_F(RequesterChanges, TheContactPhoneAndTheObituaryStay)
{
    user.page(form, "Histórico de Cobrança");
    using Dialog = TfrmAtualizaDadosSolicitante;
    user.expect({dialog<Dialog>([&](Dialog& dialog) {
        // With no group ticked there is nothing to write, and the dialog says so.
        user.expect({info("Não Foi feito Nenhuma Alteração de Dados")});
        user.click(dialog, "Atualizar");
        user.check(dialog, "Atualizar Dados Contrato");
        // A phone made only of spaces counts as missing.
        user.type(dialog, "edtTelefone", "   ");
        user.expect({error("informe o Número de Contato do Solicitante!")});
        user.click(dialog, "Atualizar");
        user.type(dialog, "edtTelefone", "3444-5555");
        user.check(dialog, "Atualizar Dados do Endereço");
        // A ticked address needs more than a number: without a street the 99 is refused.
        user.type(dialog, "EdtNnEndereco", "99");
        user.expect({error("informe o Endereço de Contato do Solicitante!")});
        user.click(dialog, "Atualizar");
        // Unticking leaves the address out of the update, which is why the stored number is still
        // 12 afterwards and not 99.
        user.check(dialog, "Atualizar Dados do Endereço", false);
        failStatementWith("SPUfunOS_DadosSolicitante2");
        user.expect({info("Erro ao Alterar os Dados!")});
        user.click(dialog, "Atualizar");
        EXPECT_TRUE(dialog.isVisible());
        user.expect({info("Dados Atualizados com Sucesso!")});
        user.click(dialog, "Atualizar");
    })});
    user.click(user.page(form, "Histórico de Cobrança"), "Atualizar Dados Solicitante");
    EXPECT_EQ(stored().text("nnEnderecoSolicitante"), "12");

    menu("Reativar Exibir no Obtuário", {yes("para Exibir no Obtuário ?"), info("OS Definida Para Exibir Obtuário")});
    // Saves with nothing typed, so phone and obituary would be lost here if the form still held
    // their old values.
    alterAndSave();
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", stored()["idPessoaSolicitante"]).text(),
              "3444-5555");
    EXPECT_FALSE(stored().flag("flNaoExibirObtuario"));
    // The update that was made to fail must not have added an entry of its own.
    EXPECT_EQ(history().count("ALTERADO DADOS DO SOLICITANTE."), 1);
}

// What another workstation corrects while the dialog is open is not written back: the phones, when the contact is
// ticked, and the address, when the address is. The group that is not ticked does not refuse.
TEST_F(RequesterChanges, TheContactIsNotWrittenOverWhatAnotherWorkstationCorrected)
{
    const int requester = stored().integer("idPessoaSolicitante");
    const auto other = otherWorkstation();
    using Dialog = TfrmAtualizaDadosSolicitante;
    // Builds an answer that runs only later, when the dialog opens. The group, the statement and
    // the answers are therefore captured by copy, while other is captured by reference and must
    // outlive the answer, as it does here.
    const auto updates = [&](const char* group, const char* meanwhile, std::vector<Answer> then) {
        return dialog<Dialog>([=, this, &other](Dialog& dialog) {
            user.check(dialog, group);
            user.type(dialog, "edtTelefone", "3444-5555");
            // Both ids are passed whichever statement is run, so each one needs two placeholders
            // in this order. The id it has no use for goes into "? > 0", which is true for a
            // positive id.
            other->run(meanwhile, requester, idOS);
            user.expect(then);
            user.click(dialog, "Atualizar");
            // After a refusal the dialog is still open and must be closed by hand for the click
            // that opened it to return. After a success it has closed itself.
            if (dialog.isVisible())
                dialog.reject();
        });
    };
    const auto open = [&](const Answer& answer) {
        user.expect({answer});
        user.click(user.page(form, "Histórico de Cobrança"), "Atualizar Dados Solicitante");
    };
    open(updates("Atualizar Dados Contrato",
                 "update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ? and ? > 0",
                 {error(VersoesLidas::alteradoPorOutro)}));
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester).text(), "3333-9999");
    // This dialog is opened anew, so it starts from the corrected phone and may replace it. The
    // correction made meanwhile is to the address, which is not ticked, and so it neither blocks
    // the update nor gets lost.
    open(updates("Atualizar Dados Contrato",
                 "update funOS set dsPontoRefEndereco = 'AO LADO DA IGREJA' where ? > 0 and idOS = ?",
                 {info("Dados Atualizados com Sucesso!")}));
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester).text(), "3444-5555");
    EXPECT_EQ(stored().text("dsPontoRefEndereco"), "AO LADO DA IGREJA");
    EXPECT_EQ(history().count("ALTERADO DADOS DO SOLICITANTE."), 1);
}

// A new requester's documents and phones are written to the person as the dialog shows them: not over a
// correction made at another workstation since the person was picked.
TEST_F(RequesterChanges, ANewRequesterIsNotWrittenOverWhatAnotherWorkstationCorrected)
{
    const int wanda = newPerson("WANDA NOVA SOLICITANTE");
    newPerson("WILMA MAE");
    using Dialog = TfrmAlterarSolicitanteOS;
    menu("Alterar Solicitante da OS", {dialog<Dialog>([&](Dialog& dialog) {
             user.expect({picks("WANDA NOVA SOLICITANTE")});
             user.clickBeside(dialog, "edtNmSolicitante");
             user.expect({picks("WILMA MAE")});
             user.clickBeside(dialog, "edtNmMaeSolicitante");
             user.type(dialog, "edtCPFSolicitante", "11144477735");
             user.type(dialog, "edtRGSolicitante", "998877");
             user.type(dialog, "edtTelefone", "3444-5555");
             for (const char* level : {"Estado", "Cidade", "Bairro", "Logradouro"})
                 user.choose(dialog, QString("cmb") + level + "Solicitante", street.integer(QString("id") + level));
             user.type(dialog, "EdtNnEndereco", "40");
             user.type(dialog, "EdtDsComplemento", "FUNDOS");
             // Runs after the person was picked and before "Alterar", so the dialog still holds
             // the phones from before the correction.
             otherWorkstation()->run("update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ?", wanda);
             user.expect({error(VersoesLidas::alteradoPorOutro)});
             user.click(dialog, "Alterar");
             EXPECT_TRUE(dialog.isVisible());
             dialog.reject();
         })});
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", wanda).text(), "3333-9999");
    // The refusal covers the order too: it keeps its former requester, not only the person's old
    // data.
    EXPECT_NE(stored().integer("idPessoaSolicitante"), wanda);
}

// A looked-up street stays shown while state and city are changed, and is dropped only when a
// neighbourhood is chosen. From then on the address is refused until a street is chosen again.
TEST_F(RequesterChanges, TheContactStreetCountsOnlyWhileItIsInView)
{
    // The whole row is kept, so the state, city, neighbourhood and street chosen at the end belong
    // together.
    const Record natal = db.first("select * from vwEndereco where idCidade = 9 order by idLogradouro limit 1");
    const Record teresina = db.first("select idEstado, idCidade from tbgCidade where idCidade = 10");
    user.page(form, "Histórico de Cobrança");
    using Dialog = TfrmAtualizaDadosSolicitante;
    user.expect({dialog<Dialog>([&](Dialog& dialog) {
        // The lookup and the reference point are at hand before the address is ticked.
        user.type(dialog, "edtPontoRef", "EM FRENTE À IGREJA");
        // The leading :: is needed because the lambda's parameter, also called dialog, hides the
        // function of that name.
        user.expect({::dialog<TfrmCadLogradouro>(
            [&](TfrmCadLogradouro& streets) { user.pick(streets, "Logradouro", natal.text("nmLogradouro")); })});
        user.click(dialog, "Localizar/cadastrar Logradouro");
        const QString looked = user.read(dialog, "cmbLogradouroSolicitante");
        user.check(dialog, "Atualizar Dados do Endereço");
        // A choice fills only the list under it; the street goes when the neighbourhood is chosen anew.
        user.choose(dialog, "cmbEstadoSolicitante", teresina.integer("idEstado"));
        user.choose(dialog, "cmbCidadeSolicitante", teresina.integer("idCidade"));
        EXPECT_EQ(user.read(dialog, "cmbLogradouroSolicitante"), looked);
        user.choose(dialog, "cmbBairroSolicitante", "CENTRO");
        EXPECT_EQ(user.read(dialog, "cmbLogradouroSolicitante"), "--ESCOLHA UM LOGRADOURO--");
        user.expect({error("informe o Endereço de Contato do Solicitante!")});
        user.click(dialog, "Atualizar");
        for (const char* level : {"Estado", "Cidade", "Bairro", "Logradouro"})
            user.choose(dialog, QString("cmb") + level + "Solicitante", natal.integer(QString("id") + level));
        user.expect({info("Dados Atualizados com Sucesso!")});
        user.click(dialog, "Atualizar");
    })});
    user.click(user.page(form, "Histórico de Cobrança"), "Atualizar Dados Solicitante");
    EXPECT_EQ(stored().integer("idLogradouroSolicitante"), natal.integer("idLogradouro"));
    // The reference point was typed before the address was ticked, and it must be stored all the
    // same.
    EXPECT_EQ(stored().text("dsPontoRefEndereco"), "EM FRENTE À IGREJA");
}

// The requester is being altered in the people's registry when the order's window gives them a new phone: the
// registry, which would write the old phone back, is refused, in words that blame nobody, and the phone stays.
TEST_F(RequesterChanges, TheRegistryAlteringTheRequesterDoesNotPutBackThePhoneThatTheOrderGave)
{
    const int requester = stored().integer("idPessoaSolicitante");
    auto& registry = Geral.CriaForm<TfrmCadPessoaFisica>();
    registry.Localiza(requester);
    // The registry must enter editing before the order changes the phone, otherwise it would not
    // hold the old one.
    user.click(registry, "Altera");
    user.type(registry, "Apelido", "do cadastro");
    auto& order = AbreOS(idOS);
    using Dialog = TfrmAtualizaDadosSolicitante;
    user.expect({dialog<Dialog>([&](Dialog& dialog) {
        user.check(dialog, "Atualizar Dados Contrato");
        user.type(dialog, "edtTelefone", "3444-5555");
        user.expect({info("Dados Atualizados com Sucesso!")});
        user.click(dialog, "Atualizar");
    })});
    user.click(user.page(order, "Histórico de Cobrança"), "Atualizar Dados Solicitante");

    // The change came from another window of the same program, so this text differs from the
    // alteradoPorOutro expected when another workstation made the correction.
    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(registry, "Grava");
    // The refused save leaves the registry in editing, so the typing is not thrown away.
    EXPECT_TRUE(registry.editando());
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester).text(), "3444-5555");
}

} // namespace
