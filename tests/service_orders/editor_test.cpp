/*
 * Drives the order editor through its window, from including and altering to saving, searching and
 * changing the status. The usual path is to fill the pages with the fixture's helpers, queue
 * answers for the windows to come, save, and compare the form, the row and the store. One group of
 * tests makes a chosen statement, the file store or the line to the server fail, and checks that
 * the user is told truthfully what was stored. Another counts statements through db.observer,
 * which is set for a scope and then restored.
 */
#include "core/documents/ufrmMensagensNOVO_Incluir.h"
#include "registries/ufrmCadCemiterio.h"
#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/OrderEditor.h"
#include "service_orders/contrato/ufrmMensagensNOVO.h"
#include "service_orders/contrato/ufrmSolicitaDataDeNascimento.h"
#include "service_orders/editor/FichaOS.h"
#include "service_orders/editor/PaginaMestre.h"
#include "service_orders/status/ufrmEscolherStatusOS.h"
#include "service_orders/status/ufrmHistoricoOS.h"
#include "service_orders/ufrmMensagemJustificativa.h"
#include "support/LossyLine.h"
#include "support/outside.h"

namespace {

// Works out the expected credit with its own query, apart from the editor: the sum over the
// contract's services for that type of order, leaving out those marked flTaxaDoExequor.
Decimal planCredit(int idContrato, int idTipoOS)
{
    return db
        .value(R"(select sum(T.vlCredito) from cntServicoContrato SC
                  join cntServico S on S.idServico = SC.idServico and not S.flTaxaDoExequor
                  join funServicoTipoOS T on T.idServico = S.idServico
                  where SC.idContrato = ? and T.idTipoOS = ?)",
               idContrato, idTipoOS)
        .decimal();
}

TEST_F(OrderEditor, OpensAMembersOrderFromContractToCertificate)
{
    constexpr int insured = 4;
    deny(103110020);
    include();
    // The deceased is sought among the contract's people, so without a contract number the button
    // only says what is missing.
    beside("Nome do Falecido*", {error("primeiro digitar o número do contrato")});
    user.type(form, "cdContrato", billedNumberOf(insured));
    beside("Nome do Falecido*", {picksMember(holderOf(insured)), info("Tipo de OS:  'Associado 100%'")});
    // The type follows from the contract and the person chosen, and is then no longer open to the
    // user.
    EXPECT_FALSE(user.canUse(form, "idTipoOS"));
    fillRequester();
    fillDeath();
    fillBurial();
    beside("Certidão de Óbito", {file(fileWith("certidão.pdf", "pdf"))});
    // Made ahead because it is the second window of the save, after the contract's status. The
    // title is checked so that another dialog with the same button would not pass for it.
    const Answer claimNotice = dialog<TfrmSimples>([this](TfrmSimples& notice) {
        EXPECT_EQ(notice.windowTitle(), "Sinistro Seguro");
        user.click(notice, "Marcar como Lida");
    });
    save({info("STATUS DO CONTRATO: ADIMPLENTE"), claimNotice});

    const Record os = newest();
    ASSERT_EQ(form.contexto.idOS(), os.integer("idOS"));
    EXPECT_EQ(user.read(form, "cdOS"), os.text("cdOS"));
    EXPECT_EQ(os.integer("idTipoOS"), TipoOS::CreditoIntegral);
    EXPECT_EQ(os.decimal("vlCredito"), planCredit(insured, TipoOS::CreditoIntegral));
    // The destination branch was not typed and must come from the contract.
    EXPECT_EQ(os["idFilialDestino"], db.value("select idFilial from cntContrato where idContrato = ?", insured));
    EXPECT_TRUE(os.flag("flOSSinistro") && os.flag("flTitularFalecido") && os.flag("flAnexoCertidao"));
    EXPECT_FALSE(os.isNull("idServico"));
    EXPECT_EQ(os.dateTime("dtFalecimento"), QDateTime(today(), QTime(1, 30)));
    EXPECT_EQ(os.text("cdCPFCNPJSolicitante"), "52998224725");
    // The invoice was not filled in by hand: its person, street and number are those of the
    // requester.
    EXPECT_EQ(os["idPessoaNFSe"], os["idPessoaSolicitante"]);
    EXPECT_EQ(os["idLogradouroNFSe"], street["idLogradouro"]);
    EXPECT_EQ(os.text("nnEnderecoNFSe"), "12");
    // The store must hold one object, under the name kept in the order's row, so no copy is left
    // under another name.
    EXPECT_EQ(storedObjects(), QStringList{"exequor-os/" + os.text("nmArquivoCertidao")});
    EXPECT_TRUE(user.canUse(form, "Sinistro Anexos"));
}

TEST_F(OrderEditor, AnUpdateChangesOnlyWhatWasTyped)
{
    // Guards against a save that writes back less than it read: with one field typed, the rest of
    // the order and its people must stay the same, including columns that this order would not
    // normally fill.
    fillPrivateOrder();
    save();
    const int idOS = form.contexto.idOS();
    // Gives values to columns that the typed order left alone, and a null to a flag, which must
    // not come back as false.
    db.run(R"(update funOS set idLogradouroVelorio2 = idLogradouroVelorio, nnEndVelorio2 = '7', flAnexoCertidao = null,
                  idMedico = (select min(idPessoa) from funMedico), idConvenio = (select min(idConvenio) from funConvenio),
                  idPessoaAvalista = 1, idTipoFalecido = (select min(idTipoFalecido) from funTipoFalecido),
                  flOsForaAtuacao = true, idIntermediador = 1, flOSTerceirizada = true, flTitularFalecido = true,
                  vlDesconto = 5, vlCreditoTaxaDoExequor = 6, dsNotaFiscal = 'NF', nnBoletimOcorrencia = 'BO'
              where idOS = ?)",
           idOS);
    // Compares whole rows, so a column added later is covered too: the order without its comment,
    // the deceased, the requester and the invoice's recipient, as one text. The key to remove is
    // in lower case because PostgreSQL folds unquoted names and jsonb matches keys exactly.
    const auto stored = [&] {
        return db.value(R"(select ((to_jsonb(OS) - 'dscomentario') || jsonb_build_array(F, S, D))::text
                           from funOS OS, tbgPessoaFisica F, vwPessoa S, fisDestinatarioNFSe D
                           where OS.idOS = ? and F.idPessoa = OS.idPessoaFalecida
                             and S.idPessoa = OS.idPessoaSolicitante and D.idOS = OS.idOS)",
                        idOS);
    };
    const Value before = stored();

    user.click(form, "Altera");
    user.type(form, "dsComentario", "revisto");
    save();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(newest().text("dsComentario"), "revisto");

    // When the order gets another deceased, the person it named before must lose the date of death
    // that the order had given.
    newPerson("ZEFERINO FALECIDO");
    user.click(form, "Altera");
    beside("Nome do Falecido*", {picks("ZEFERINO FALECIDO")});
    user.type(form, "dtNascimentoFalecido", "01021950");
    save();
    EXPECT_EQ(count("vwPessoa where nmPessoa = 'ZACARIAS FALECIDO' and dtFalecimento is null"), 1);
}

// The same form goes through three kinds of failure in turn, the file store, a statement and a
// missing field, and is then saved without being filled in again.
TEST_F(OrderEditor, AFailedSaveWritesNothingAndKeepsWhatWasTyped)
{
    fillPrivateOrder();
    beside("Certidão de Óbito", {file(fileWith("a.pdf", "a"))});
    const int before = count("funOS");
    {
        const RefusingStore refusing;
        save({error("ERRO: Erro ao anexar arquivo.")});
    }
    // The order and its file are written together, so a failure at the file's row must also undo
    // the order's.
    failStatementWith("SPIfunArquivoOS");
    save({error("Aconteceu um erro ao tentar gravar")});
    // A lone space counts as empty, and the focus must land on the field that the message names.
    user.type(form, "nmContato1", " ");
    save({error("Nome de 1 Acompanhante")});
    EXPECT_EQ(form.focusWidget(), &user.find<TextEdit>(form, "nmContato1"));
    EXPECT_EQ(count("funOS"), before);
    // The form still has no key, so the next save includes the order and does not try to alter
    // one.
    EXPECT_EQ(form.ChaveID, 0);

    user.type(form, "nmContato1", "ANA");
    save();
    EXPECT_EQ(count("funOS"), before + 1);

    user.click(form, "Altera");
    // Replacing the certificate must leave one row and one object, both of the new file.
    beside("Certidão de Óbito", {file(fileWith("b.pdf", "b"))});
    save();
    EXPECT_EQ(count("funArquivoOS where idOS = ?", form.ChaveID), 1);
    EXPECT_EQ(storedObjects(), QStringList{"exequor-os/" + newest().text("nmArquivoCertidao")});
    EXPECT_TRUE(newest().text("nmArquivoCertidao").endsWith("b.pdf"));
}

TEST_F(OrderEditor, AnOrderSavedBeforeItsTraceFailsIsToldAsSavedAndCannotBeSavedAgain)
{
    fillPrivateOrder();
    const int before = count("funOS");
    // The traces' folder names a file, so the list's trace cannot be written when the saved order is shown.
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", fileWith("pasta", "não é uma pasta"));
    // The message has two parts, first that the order was stored and then what failed afterwards.
    // Told only of the failure, a user would save it a second time.
    save({error("O cadastro foi gravado.\r\rPorém, não foi possível atualizar a tela depois da gravação:\r"
                "Não foi possível registrar a consulta")});
    EXPECT_EQ(count("funOS"), before + 1);
    EXPECT_EQ(form.ChaveID, newest().integer("idOS"));
    EXPECT_FALSE(user.canUse(form, "Grava"));
}

/// The line falls as the answer of the commit of a new order comes: the order, stored, is told as stored, and the
/// clerk has no cause to save it again, as one told to try again would.
TEST_F(OrderEditor, ANewOrderWhoseCommitAnswerIsLostIsStoredOnce)
{
    // The connection is opened again through the line, so that the answer to a commit can be
    // dropped after the server has carried it out.
    LossyLine line;
    db.open(line.server(), databaseName);
    fillPrivateOrder();
    const int before = count("funOS");
    QStringList told;
    // Takes windows for which no answer was queued. The words of message boxes are collected and
    // checked at the end, where none must have come.
    user.otherwise = [&](QDialog& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window))
            told << box->text();
        window.reject();
    };
    // Armed only now, once the order is filled in, so that the commit whose answer is lost is the
    // one of the save.
    line.loseNextCommitAnswer();
    user.click(form, "Grava");
    // Plays the clerk who is told of an error and tries again. If the form allowed it, that would
    // store a second order and the count below would show it.
    if (!told.isEmpty() && form.editando())
        user.click(form, "Grava");
    EXPECT_EQ(told, QStringList());
    // Proves that the answer was really lost, without which the rest would pass for no reason.
    EXPECT_EQ(line.answersLost(), 1);
    EXPECT_EQ(count("funOS"), before + 1);
    EXPECT_EQ(form.ChaveID, newest().integer("idOS"));
    EXPECT_FALSE(user.canUse(form, "Grava"));
}

/// When the server cannot be reached once the answer is lost, nobody can tell whether the order was stored: the words
/// say that it may be, and the next "Grava" asks the server first, rather than storing a second order.
TEST_F(OrderEditor, ANewOrderWhoseCommitIsInDoubtIsNotStoredAgainBlindly)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    // A second connection, which still reads the table while the line of the first one is down.
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    const auto orders = [&] { return onlooker->value("select count(*) from funOS").integer(); };
    fillPrivateOrder();
    const int before = orders();
    line.loseNextCommitAnswer();
    line.thenUnreachable();
    save({error("pode estar gravado")});
    // The order is stored although the form cannot know it, and the form stays in editing with the
    // doubt open.
    EXPECT_EQ(orders(), before + 1);
    EXPECT_TRUE(form.editando());

    line.setUnreachable(false);
    // The second "Grava" resolves the doubt: the count stays at one more than before, and the form
    // takes the key of the order already stored.
    save({info("A gravação anterior foi concluída")});
    EXPECT_EQ(orders(), before + 1);
    EXPECT_EQ(form.ChaveID, newest().integer("idOS"));
    EXPECT_FALSE(user.canUse(form, "Grava"));
}

/// The same of an order being altered: the next "Grava" learns that the first one stored it, and neither writes it
/// again nor takes its own change for another user's.
TEST_F(OrderEditor, AnAlteredOrderWhoseCommitIsInDoubtIsToldAsStored)
{
    LossyLine line;
    db.open(line.server(), databaseName);
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    fillPrivateOrder();
    save();
    user.click(form, "Altera");
    user.type(form, "dsComentario", "revisto");
    line.loseNextCommitAnswer();
    line.thenUnreachable();
    save({error("pode estar gravado")});
    // Confirms from outside that the first save reached the table, so what follows must be
    // recognised as the form's own write.
    EXPECT_EQ(onlooker->value("select dsComentario from funOS where idOS = ?", form.ChaveID).text(), "revisto");

    line.setUnreachable(false);
    // One message is expected, so neither a conflict with another user nor a second save may be
    // announced.
    save({info("A gravação anterior foi concluída")});
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(user.read(form, "dsComentario"), "revisto");
}

// An order for a body part is about a living person. Saving it must not record a death, and a firm
// that asks for it is entered among the partner companies.
TEST_F(OrderEditor, ABodyMemberOrderOfAFirmLeavesThePersonAliveAndMakesAPartner)
{
    // One statement inserts both rows, because the second needs the key that the first returns.
    db.run(
        R"(with P as (insert into tbgPessoa (nmPessoa, flPessoaFisica) values ('ZETA SEGUROS', false) returning idPessoa)
              insert into tbgPessoaJuridica select idPessoa, 'ZETA S.A.', '11444777000161' from P)");
    const int person = newPerson("ZILDA VIVA");
    db.run("update tbgPessoaFisica set nnPeso = 60, dtNascimento = '1960-01-01' where idPessoa = ?", person);
    includePrivate();
    user.expect({yes("Deseja mudar para OS de Membro?")});
    user.click(form, "Membro");
    beside("Nome da Pessoa", {picks("ZILDA VIVA")});
    beside("Nome da Empresa", {picks<TfrmCadPessoaJuridica>("ZETA SEGUROS")});
    fillContacts();
    fillBurial();
    save({info("'Membro do corpo' é obrigatório")});
    user.type(form, "nmMembroCorpo", "PERNA");
    save();

    // The cause of death was not chosen by the user, as the fields of a death were not filled in
    // for this order.
    EXPECT_EQ(newest().integer("idCausaMorte"), 1);
    // Weight and life must be as they were: the save may not blank a weight that the form does not
    // ask for, nor write a date of death.
    EXPECT_EQ(count("tbgPessoaFisica where idPessoa = ? and nnPeso = 60 and dtFalecimento is null", person), 1);
    // The partner takes its name from the firm's second name, 'ZETA S.A.', and not from 'ZETA
    // SEGUROS', under which it was picked.
    EXPECT_EQ(count("funEmpresaParceira where cdCNPJ = '11444777000161' and nmEmpresaParceira = 'ZETA S.A.'"), 1);
    user.click(form, "Altera");
    save({info("O.S de SEGURADORA.")});
}

// Within the waiting period a member is entitled to 15%, but an accident lifts the credit to the
// full plan without changing the order's type.
TEST_F(OrderEditor, AnAccidentEarnsTheFullCreditAndMayBePaidByTheTrafficInsurance)
{
    // Moves the end of the waiting period 80 days ahead, so that it is still running today.
    db.run("update cntAdesoesServicoCliente set dtCarencia = getdate() + interval '80 days', idCarencia = null");
    include();
    user.type(form, "cdContrato", billedNumberOf(idContrato));
    beside("Nome do Falecido*",
           {picksMember(holderOf(idContrato)), dialog<TfrmSolicitaDataDeNascimento>([&](auto& ask) {
                user.type(ask, "Digite a Data de Nascimento", today().addYears(-40).toString("ddMMyyyy"));
                user.click(ask, "OK");
            }),
            info("'Associado 15%'")});
    EXPECT_EQ(user.read(form, "dtNascimentoFalecido"), formatDate(today().addYears(-40)));
    fillRequester();
    fillDeath();
    fillBurial();
    // Queued before the cause is chosen, since it is that choice which brings the notice.
    user.expect({info("Crédito será de 100%")});
    user.choose(form, "idCausaMorte", "ATROPELAMENTO");
    user.press(user.find<TextEdit>(form, "cdContrato"), Qt::Key_Tab);
    save({info("STATUS DO CONTRATO"), yes("Seguro DPVAT?"), dialog<TfrmMensagemJustificativa>([&](auto& reason) {
              user.type(reason, "mmoMsg", "Sinistro aberto pela família");
              user.click(reason, "Confirmar");
          })});

    // The type keeps its 15% while the credit is compared with that of the full type, so the two
    // must not be derived from each other.
    EXPECT_EQ(newest().text("nmTipoOS"), "Associado 15%");
    EXPECT_EQ(newest().decimal("vlCredito"), planCredit(idContrato, TipoOS::CreditoIntegral));
    EXPECT_EQ(newest().text("dsObsDPVAT"), "Sinistro aberto pela família");
}

/// The birth date asked for is stored before the waiting period is read: a period that cannot be read then is told
/// with the date as stored, and the deceased is picked again without being asked.
TEST_F(OrderEditor, ABirthDateStoredWhoseWaitingPeriodCannotBeReadIsToldAsStored)
{
    db.run("update cntAdesoesServicoCliente set dtCarencia = getdate() + interval '80 days', idCarencia = null");
    include();
    user.type(form, "cdContrato", billedNumberOf(idContrato));
    const QDate born = today().addYears(-40);
    // Picks the read to fail by a piece of its text, and only after a commit, which here is the
    // one that stores the birth date.
    failStatementAfterCommitWith("from cntCarencia where idCarencia");
    beside("Nome do Falecido*",
           {picksMember(holderOf(idContrato)), dialog<TfrmSolicitaDataDeNascimento>([&](auto& ask) {
                user.type(ask, "Digite a Data de Nascimento", born.toString("ddMMyyyy"));
                user.click(ask, "OK");
            }),
            error("A data de nascimento foi gravada.\r\rPorém, não foi possível concluir a escolha do falecido:\r"
                  "falha provocada")});
    // Without this, a query worded differently one day would no longer fail and the test would not
    // notice.
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(count("tbgPessoaFisica where idPessoa = ? and dtNascimento = ?", holderOf(idContrato), born), 1);

    // No date is asked for this time, because the one stored before the failure is found.
    beside("Nome do Falecido*", {picksMember(holderOf(idContrato)), info("'Associado 15%'")});
    EXPECT_EQ(user.read(form, "dtNascimentoFalecido"), formatDate(born));
}

TEST_F(OrderEditor, RefusesContractsAndPeopleThatCannotBeServed)
{
    include();
    const QString number = billedNumberOf(idContrato);
    user.type(form, "cdContrato", number);
    // The person with the next key is a member of the same contract, and with the adhesion marked
    // as excluded can be picked but not served.
    db.run("update cntAdesoesServicoCliente set flExcluido = true where idPessoa = ?", holderOf(idContrato) + 1);
    beside("Nome do Falecido*", {picksMember(holderOf(idContrato)), info("definidas automaticamente")});
    beside("Nome do Falecido*", {picksMember(holderOf(idContrato) + 1), error("Não tem Registro de Adesão")});
    // A refusal also clears the name of the member picked before, so the form cannot keep a person
    // that no longer matches the last choice.
    EXPECT_EQ(user.read(form, "Nome do Falecido*"), "");

    newPerson("ZULEICA VIVA");
    db.run("update tbgPessoaFisica set dtFalecimento = getdate() where idPessoa = ?", newPerson("ZORAIDE MORTA"));
    beside("Avalista", {picks("ZULEICA VIVA")});
    beside("Avalista", {picks("ZORAIDE MORTA"), error("Esta pessoa já está falecida.")});
    EXPECT_EQ(user.read(form, "Avalista"), "");

    user.type(form, "dtFalecimento", today().toString("ddMMyyyy"));
    user.expect({error("maior que 72h")});
    // Four days are 96 hours and bring the error. The three days typed next are exactly 72 hours
    // and pass without a word.
    user.type(form, "dtSepultamento", today().addDays(4).toString("ddMMyyyy"));
    user.type(form, "dtSepultamento", today().addDays(3).toString("ddMMyyyy"));

    user.expect({info("Contrato inexistente.")});
    user.type(form, "cdContrato", "12AB");
    user.expect({info("Proceda com uma Venda PARTICULAR")});
    user.type(form, "cdContrato", "100039");
    // A contract that leads to a private sale also takes away the member's tick and the credit.
    EXPECT_EQ(user.read(form, "OS de Associado"), "Desmarcado");
    EXPECT_EQ(user.read(form, "vlCredito"), "0,00");
}

TEST_F(OrderEditor, AFieldThatRefusesWhatIsBeingTypedStopsTheSave)
{
    fillPrivateOrder();
    user.check(form, "OS de Associado");
    auto& contract = user.find<TextEdit>(form, "cdContrato");
    // The keys go straight to the field and the focus stays there, so the number has not been
    // checked when "Grava" is clicked. The check then comes up during the save and must stop it.
    focusOn(&contract);
    QTest::keyClicks(&contract, "999");
    save({info("Contrato inexistente.")});
    EXPECT_TRUE(form.editando());
}

TEST_F(OrderEditor, TellsOfTheRequestersDebtsAndOfWhatTheDeceasedHadRented)
{
    fillPrivateOrder();
    save();
    const Record os = newest();
    // Three overdue invoices are made and the first is marked as excluded, so the message must
    // speak of 2.
    db.run(R"(with F as (insert into cntFatura (cdReferencia, dtVencimento, vlFatura, idTipoFatura, flExcluida)
                         select '001', getdate() - interval '5 days', 10, 4, n = 1 from generate_series(1, 3) n
                         returning idFatura)
              insert into funFaturaOS (idFatura, idOS, idFormaPagamento) select idFatura, ?::integer, 1 from F)",
           os["idOS"]);
    // The rental only needs some existing movement to refer to, and min() supplies one.
    db.run(R"(insert into cnvLocacao (cdLocacao, idPessoaUtiliza, idMovimento)
              select 987654, ?::integer, min(idMovimento) from estMovimento)",
           os["idPessoaFalecida"]);

    user.click(form, "Altera");
    // Picking the requester in the registry is what brings the notice of open invoices, so both
    // answers belong to that one click.
    user.expect({dialog<TfrmCadPessoaFisica>([&](auto& registry) { user.click(registry, "OK"); }),
                 info("possui 2 Faturas Abertas da OS " + os.text("cdOS"))});
    user.clickBeside(form, "Nome do Solicitante");
    save({info("Locação: 987654"), info("O Solicitante possui: 1 OS com Valores em Aberto")});
}

TEST_F(OrderEditor, TakesStreetsAndCemeteriesFromTheirRegistriesButLeavesAnIssuedInvoiceAlone)
{
    fillPrivateOrder();
    Record picked;
    // Remembers the row in picked before choosing it. Each use overwrites the last, which is why
    // the cemetery's key is copied out before the street is picked.
    const auto takesTheLastRow = [&](TfrmCad_SP& registry) {
        Grid& list = user.grid(registry);
        list.select(picked = list.rows()[list.count() - 1]);
        user.click(registry, "OK");
    };
    // Makes sure that the last cemetery in the list is one that can be chosen.
    db.run("update funCemiterio set flDesativado = false");
    beside("idCemiterio", {dialog<TfrmCadCemiterio>(takesTheLastRow)});
    const Value cemetery = picked["idCemiterio"];
    beside("cmbLogradouroSolicitante", {dialog<TfrmCadLogradouro>(takesTheLastRow)});
    EXPECT_EQ(user.read(form, "cmbCidadeSolicitante"), picked.text("nmCidade"));
    save();
    EXPECT_EQ(newest()["idCemiterio"], cemetery);
    EXPECT_EQ(newest()["idLogradouroNFSe"], picked["idLogradouro"]);

    user.click(form, "Altera");
    user.type(form, "nnEnderecoNFSe", "99");
    // The invoice is issued while the order is being altered, so the number 99 is already typed.
    // The save must drop it and keep 12.
    db.run("update fisDestinatarioNFSe set flEmitida = true");
    save();
    EXPECT_EQ(newest().text("nnEnderecoNFSe"), "12");
    user.click(form, "Altera");
    // Read again, the order is known to have an issued invoice, and the field is locked from the
    // start.
    EXPECT_FALSE(user.canUse(form, "nnEnderecoNFSe"));
}

TEST_F(OrderEditor, TheHistorysSortDirectionOutlivesItsWindow)
{
    // Opens a new history window on each call, so a direction remembered from one click to the
    // next cannot live in the window. The offset of 20 by 5 pixels puts the click inside the
    // column's header.
    const auto clickOn = [&](int column) {
        TfrmHistoricoOS history(1, 0);
        history.show();
        QHeaderView* header = user.grid(history).horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->sectionViewportPosition(column) + 20, 5});
        return header->sortIndicatorOrder();
    };
    EXPECT_EQ(clickOn(0), Qt::DescendingOrder);
    EXPECT_EQ(clickOn(1), Qt::DescendingOrder);
    // The second click on the same column turns the order round although the window is a new one.
    // Had the direction been lost, it would read descending as before.
    EXPECT_EQ(clickOn(1), Qt::AscendingOrder);
}

TEST_F(OrderEditor, ShowsAContractsNotesToBeAddedToAndSwitchedOff)
{
    constexpr int withANote = 15;
    include();
    // The notes open as soon as the contract number is typed, and the whole visit is played inside
    // this one answer. Each inner window is expected just before the click that opens it.
    user.expect({dialog<TfrmMensagensNOVO>([&](auto& notes) {
        EXPECT_TRUE(user.sees(notes, "Este contrato possui 1 mensagem"));
        user.expect({yes("Deseja desativar essa mensagem?")});
        user.click(notes, "Desativar mensagem");
        EXPECT_TRUE(user.sees(notes, "não possui mensagens"));
        user.expect({dialog<TfrmMensagensNOVO_Incluir>([&](auto& note) {
            user.type(note, "Mensagem", " Ligar antes ");
            user.click(note, "OK");
        })});
        user.click(notes, "Nova Mensagem");
        // The text is stored with its outer spaces, as typed, and the new note is switched on.
        EXPECT_EQ(count("cntEventoContrato where flAvisar and dsSuma = ' Ligar antes '"), 1);
        user.expect({yes("TODAS")});
        user.click(notes, "Desativar Todas");
        user.click(notes, "Fechar");
    })});
    user.type(form, "cdContrato", billedNumberOf(withANote));
    // Switching off keeps the rows: the first note and the one added here are both still stored.
    EXPECT_EQ(count("cntEventoContrato where idContrato = ? and not flAvisar and dsSuma <> ''", withANote), 2);
}

TEST_F(OrderEditor, ChangesTheStatusOfTheListedOrderAndRecordsWhyItIsReopened)
{
    // With the same status on all orders, the query for status 3 further down can only find the
    // one changed here.
    db.run("update funOS set idStatusOS = 1");
    user.page(form, "Dados");
    user.page(form, "Lista");
    const int idOS = user.select(user.grid(form), "idOS", user.grid(form).rows()[3]["idOS"]).integer("idOS");
    // Queues the windows in the order they appear, the chooser, the reason if one is given, and
    // the outcome, and then opens the menu. An empty reason means that none is asked for.
    const auto change = [&](const QString& status, const QString& reason, const Answer& outcome) {
        user.expect({dialog<TfrmEscolherStatusOS>([&](auto& chooser) {
            user.choose(chooser, "Escolha um status:", status);
            user.click(chooser, "OK");
        })});
        if (!reason.isEmpty())
            user.expect({dialog<TfrmSimples>([&](auto& ask) {
                user.type(ask, "edtMotivo", reason);
                user.click(ask, "OK");
            })});
        user.expect({outcome});
        user.menu(form, "Alterar o Status da OS");
    };

    change("CONCLUÍDA", "", info("Status alterado com sucesso!"));
    EXPECT_EQ(db.query("select idOS from funOS where idStatusOS = 3").integers("idOS"), QList{idOS});
    user.expect({info("Não é possível alterar uma OS")});
    user.click(form, "Altera");
    // The reason for reopening needs 20 characters, so 19 are refused and 20 pass.
    change("ABERTA", QString(19, 'x'), error("pelo menos 20"));
    change("ABERTA", QString(20, 'x'), info("Status alterado com sucesso!"));
    // The status is stored by itself: an order that cannot be read again after it must not read as if it were not.
    failStatementAfterCommitWith("as idServicoUnico");
    change("CONCLUÍDA", "",
           error("Status alterado com sucesso!\r\rPorém, não foi possível mostrar a OS:\rfalha provocada"));
    EXPECT_TRUE(failureHappened());
    EXPECT_EQ(db.value("select idStatusOS from funOS where idOS = ?", idOS), 3);

    // The reason typed on reopening must be readable in the history, not only accepted.
    user.expect({dialog<TfrmHistoricoOS>([&](auto& history) {
        EXPECT_TRUE(user.grid(history).rows().texts("dsHistorico").join(' ').contains("MOTIVO: xxxx"));
        user.click(history, "Fechar");
    })});
    user.click(form, "Histórico");
}

/// Decided on the order as it is now, not as it was listed; a refusal leaves the list as it was.
TEST_F(OrderEditor, AltersOnlyAnOrderThatIsNotClosedNow)
{
    const QList<int> listed = user.grid(form).rows().integers("idOS");
    // The checks below compare the whole list and its selected row, so the list must be the
    // expected one to begin with.
    ASSERT_EQ(listed.size(), 25);
    const int idOS = listed[1];
    // Closes the order behind the list, which still shows it as it was read.
    db.run("update funOS set idStatusOS = ? where idOS = ?", StatusOS::Concluida, idOS);
    user.select(user.grid(form), "idOS", idOS);
    user.expect({info("Não é possível alterar uma OS quando esta estiver com o status definido como 'EXECUTADA' ou "
                      "'CONCLUÍDA'.")});
    user.click(form, "Altera");
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(user.grid(form).rows().integers("idOS"), listed);
    EXPECT_EQ(user.grid(form).current().integer("idOS"), idOS);

    // Reopened in the same way, with no new search: the same selected row can now be altered, so
    // it is the stored status that decides.
    db.run("update funOS set idStatusOS = ? where idOS = ?", StatusOS::Aberta, idOS);
    user.click(form, "Altera");
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(form.contexto.idOS(), idOS);
}

TEST_F(OrderEditor, RefusesAClosedOrderBeforeAskingForTheRight)
{
    const Record os = LeOS(user.grid(form).rows().integers("idOS")[2]);
    db.run("update funOS set idStatusOS = ? where idOS = ?", StatusOS::Executada, os.integer("idOS"));
    // The order is searched again so that the list shows its new status.
    user.search(form, "Nº da OS", os.text("cdOS"));
    // Both reasons to refuse now hold at once, and the one about the status must be the one told.
    // Once the order is open again, the missing right is told instead.
    deny(103110002); // the order editor's right to alter
    user.expect({info("Não é possível alterar uma OS quando esta estiver com o status definido como 'EXECUTADA' ou "
                      "'CONCLUÍDA'.")});
    user.click(form, "Altera");
    EXPECT_FALSE(form.editando());

    db.run("update funOS set idStatusOS = ? where idOS = ?", StatusOS::Aberta, os.integer("idOS"));
    user.search(form, "Nº da OS", os.text("cdOS"));
    user.expect({info("Sem permissão para Alterar nesta janela!")});
    user.click(form, "Altera");
    EXPECT_FALSE(form.editando());
}

/// Whatever read fails while the order is being loaded for editing, the form is not left editing it with the fields
/// of the order that was shown before, which a save would write over it.
TEST_F(OrderEditor, AnAlterThatFailsToLoadTheOrderLeavesTheFormAsItWas)
{
    const QList<int> listed = user.grid(form).rows().integers("idOS");
    for (const auto& [idOS, comment] : {std::pair(listed[0], "A"), std::pair(listed[1], "B")})
        db.run("update funOS set idStatusOS = 1, dsComentario = ? where idOS = ?", comment, idOS);
    // Shows order A on its page first, then selects B in the list and alters it, so the fields
    // hold another order's data when the load begins. With 0 nothing fails and the result is the
    // number of statements, and with n the nth one fails.
    const auto alterB = [&](int failing) {
        user.select(user.grid(form), "idOS", listed[0]);
        user.page(form, "Dados");
        user.page(form, "Lista");
        user.select(user.grid(form), "idOS", listed[1]);
        int statements = 0;
        // Restores the previous observer on each way out, so that the counts of two runs do not
        // mix.
        const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
        if (failing > 0) {
            failStatement(failing);
            user.expect({error("")});
        }
        user.click(form, "Altera");
        return statements;
    };
    // The run without failure both shows that B loads properly and tells the loop how many
    // statements there are to break.
    const int statements = alterB(0);
    ASSERT_TRUE(form.editando());
    EXPECT_EQ(user.read(form, "dsComentario"), "B");
    user.click(form, "Cancela");

    for (int n = 1; n <= statements; ++n) {
        alterB(n);
        // Confirms that this turn really broke a statement, as otherwise the checks after it would
        // say nothing about a failed load.
        ASSERT_TRUE(failureHappened()) << n;
        EXPECT_FALSE(form.editando()) << n;
        EXPECT_EQ(user.grid(form).rows().integers("idOS"), listed) << n;
        EXPECT_EQ(user.grid(form).current().integer("idOS"), listed[1]) << n;
    }
}

TEST_F(OrderEditor, ANewOrderWhosePagesCannotBeMadeReadyIsNotBegun)
{
    // Counts the statements of "Inclui", or breaks the one asked for, in the same way as the test
    // before this one.
    const auto include = [&](int failing) {
        int statements = 0;
        const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
        if (failing > 0) {
            failStatement(failing);
            user.expect({error("")});
        }
        user.click(form, "Inclui");
        return statements;
    };
    const int statements = include(0);
    ASSERT_TRUE(form.editando());
    user.click(form, "Cancela");
    // With no statements to break, the loop would not run and the test would pass empty.
    ASSERT_GT(statements, 0);

    for (int n = 1; n <= statements; ++n) {
        include(n);
        ASSERT_TRUE(failureHappened()) << n;
        EXPECT_FALSE(form.editando()) << n;
    }
}

TEST_F(OrderEditor, FindsOrdersByEachSearch)
{
    EXPECT_EQ(user.grid(form).count(), 25);
    // The search by future sale needs an order that has one, and the ordering prefers an order
    // with a contract.
    const Record used = db.first(
        "select idOS, idVenda from funVendaOSCreditoFuturo join funOS using (idOS) order by idContrato nulls last");
    const Record os = LeOS(used.integer("idOS")), member = LeOS(1);
    const std::tuple<QString, QString, Record> searches[] = {
        {"Nº da OS", os.text("cdOS"), os},
        {"Nome do Solicitante", os.text("nmSolicitante").left(6).toLower(), os},
        {"Nome do Falecido", os.text("Falecido"), os},
        {"Código do Contrato", member.text("cdContrato"), member},
        {"Data da OS", os.date("dtOS").toString("ddMMyyyy"), os},
        {"Filial de Destino", os.text("nmFilialRecebedora"), os},
        {"Nº Venda Futura", used.text("idVenda"), os},
    };
    for (const auto& [option, text, expected] : searches) {
        user.search(form, option, text);
        // Other orders may match too, so the expected one only has to be among them. The count
        // below the total shows that the search did filter.
        EXPECT_THAT(user.grid(form).rows().integers("idOS"), testing::Contains(expected.integer("idOS"))) << option;
        EXPECT_LT(user.grid(form).count(), count("funOS")) << option;
    }
}

/// The master pages read all their lists in one statement, and each list ends as its own query would leave it.
TEST_F(OrderEditor, ReadsTheListsOfItsPagesInOneStatement)
{
    // The orders let go of the rows first, so that the table can be emptied. One of the lists is
    // then read with no rows at all.
    db.run("update funOS set idIntermediador = null");
    db.run("delete from funIntermediador");
    FichaOS ficha;
    // These pages stand in no window that would delete them, so the pointers own them.
    const std::unique_ptr<QWidget> pages[] = {std::unique_ptr<QWidget>(ficha.principal),
                                              std::unique_ptr<QWidget>(ficha.solicitante),
                                              std::unique_ptr<QWidget>(ficha.obito)};
    int statements = 0;
    {
        const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
        ficha.RetornaDados();
    }
    EXPECT_EQ(statements, 1);

    // Makes each item current in turn, because the record can only be read for the current one.
    // Signals are blocked meanwhile so that nothing reacts to the moves. An entry reads as key,
    // text and, where the row has flNatural, [N] or [A].
    const auto itemsOf = [](ListaDeEscolha* list) {
        QStringList items;
        const QSignalBlocker quiet(list);
        for (int item = 0; item < list->count(); ++item) {
            list->setCurrentIndex(item);
            const Record row = list->record();
            const QString flag = row && row.has("flNatural") ? row.flag("flNatural") ? " [N]" : " [A]" : "";
            items << QString("%1 %2%3").arg(list->itemData(item).toInt()).arg(list->itemText(item), flag);
        }
        return items;
    };
    std::vector<ListaDeEscolha*> lists;
    for (const auto& page : pages)
        std::ranges::copy(descendants<ListaDeEscolha>(page.get()), std::back_inserter(lists));
    ASSERT_GE(lists.size(), 10U);
    for (ListaDeEscolha* list : lists) {
        // Taken before monta() fills the list again with its own query, which then serves as the
        // reference for the joint reading.
        const QStringList together = itemsOf(list);
        list->monta();
        EXPECT_EQ(together, itemsOf(list)) << list->column.toStdString();
    }
    const auto causa =
        std::ranges::find(lists, QString("idCausaMorte"), [](const Field* list) { return list->column; });
    ASSERT_NE(causa, lists.end());
    // Shows that the rows read together carry their further columns, not just key and text. The
    // check after it makes sure that there are such rows.
    EXPECT_EQ(itemsOf(*causa).filter(" [A]").size(), count("funCausaMorte where not flNatural"));
    EXPECT_GT(count("funCausaMorte where not flNatural"), 0);
}

TEST_F(OrderEditor, LoadsAnOrderInFewStatementsAndForgetsItOnInclude)
{
    db.run(R"(update funOS set idStatusOS = 1, idLogradouroVelorio2 = idLogradouroVelorio, idPessoaAvalista = 1,
                               idMaeSolicitante = 2 where idOS = 1)");
    // The window already open is used again and no second one is made, so what follows tests a
    // form that has held an order.
    EXPECT_EQ(&AbreOS(1), &form);
    int statements = 0;
    const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
    user.page(form, "Dados");
    EXPECT_LE(statements, 30);
    EXPECT_NE(user.read(form, "cmbLogradouroVelorio2"), "-- Selecione um Logradouro -");

    // A new order must start with its lists on the first entry and no guarantor, with nothing left
    // of the order shown before.
    user.click(form, "Inclui");
    for (const char* list : {"cmbLogradouroSolicitante", "cmbLogradouroVelorio2", "idCidadeCorpo", "idCausaMorte"})
        EXPECT_EQ(user.find<KeyedCombo>(form, list).currentIndex(), 0) << list;
    EXPECT_EQ(user.read(form, "Avalista"), "");
}

/// Each statement is a round trip on a branch's long line.
class OrderRoundTrips : public FormTest {
protected:
    static constexpr int idOS = 1;

    // Runs the work and returns how many statements db sent meanwhile, with the observer restored
    // afterwards.
    static int statementsOf(const Handler& work)
    {
        int statements = 0;
        const QScopedValueRollback<decltype(db.observer)> counting(db.observer, [&](const Sql&) { ++statements; });
        work();
        return statements;
    }
    /// What the fields show, and what their lists offer, in any order of the pages.
    static QStringList shown(const TfrmCadOS& form)
    {
        QStringList fields;
        for (const PaginaMestre* page : descendants<PaginaMestre>(&form))
            for (Field* field : fieldsOf(page)) {
                // One line per field, made of the widget's name, the column and the text shown.
                // The lines are sorted before they are compared, so moving a field to another page
                // makes no difference.
                QString line = field->widget()->objectName() + " " + field->column + ": " + field->displayText();
                if (const auto* list = dynamic_cast<const QComboBox*>(field->widget()))
                    for (int item = 0; item < list->count(); ++item)
                        line += " | " + list->itemText(item);
                fields << line;
            }
        fields.sort();
        return fields;
    }
};

/// Opened in a new window, altered and saved, with every address, person and list of the master pages filled in.
TEST_F(OrderRoundTrips, OpensAndSavesAnOrderInFewStatements)
{
    // Fills columns that are often empty, so that the counts below are those of an order with much
    // to look up.
    db.run(R"(update funOS set idStatusOS = 1, idLogradouroVelorio2 = idLogradouroVelorio, idPessoaAvalista = 1,
                               idMaeSolicitante = 2,
                               idEstadoCorpo = (select idEstado from vwEndereco where idLogradouro = idLogradouroVelorio),
                               idCidadeCorpo = (select idCidade from vwEndereco where idLogradouro = idLogradouroVelorio)
              where idOS = ?)",
           idOS);
    db.run("update tbgPessoaFisica set dsApelido = 'ZÉ', dtNascimento = '1940-03-02' where idPessoa = ?",
           LeOS(idOS)["idPessoaFalecida"]);
    db.run(R"(insert into fisDestinatarioNFSe (idOS, idPessoaNFSe, idLogradouroNFSe, nnEnderecoNFSe)
              select idOS, 3, idLogradouroSolicitante, '9' from funOS where idOS = ?)",
           idOS);

    TfrmCadOS* form = nullptr;
    // The pointer is set inside the counted work, since opening is itself what is measured.
    EXPECT_LE(statementsOf([&] { form = &AbreOS(idOS); }), 2);
    // Altering reads the versions of the rows that the save writes, and the save locks them and reads them again.
    EXPECT_LE(statementsOf([&] { user.click(*form, "Altera"); }), 6);
    user.type(*form, "dsComentario", "revisto");
    // Taken after the comment is typed and before the save, to be compared with the form as it is
    // when read again.
    const QStringList altering = shown(*form);
    user.expect({info("STATUS DO CONTRATO: ADIMPLENTE")});
    EXPECT_LE(statementsOf([&] { user.click(*form, "Grava"); }), 11);
    ASSERT_FALSE(form->editando());
    EXPECT_EQ(LeOS(idOS).text("dsComentario"), "revisto");

    // The saved order, read again, shows what was being altered; and that is what the registries hold.
    EXPECT_EQ(shown(*form), altering);
    const Record street = db.first("select * from vwEndereco where idLogradouro = ?", LeOS(idOS)["idLogradouroNFSe"]);
    // Sorted by name and then by key, as the list must be, so that streets of the same name come
    // in a fixed order.
    const QStringList streets =
        db.query("select nmLogradouro from tbgLogradouro where idBairro = ? order by nmLogradouro, idLogradouro",
                 street["idBairro"])
            .texts("nmLogradouro");
    // Written in the form that shown() gives: a widget without a name leaves the line starting
    // with a blank, and a field without a column leaves a blank before the colon.
    const QString expected[] = {
        "cmbLogradouroSolicitante : " + street.text("nmLogradouro") + " | -- Selecione um Logradouro - | " +
            streets.join(" | "),
        " idLogradouroNFSe: " +
            QStringList{street.text("nmLogradouro"), street.text("nmBairro"), street.text("nmCidadeUF")}.join(", "),
        " idPessoaFalecida: " + LeOS(idOS).text("Falecido") + " - ZÉ",
        " dtNascimentoFalecido: 02/03/1940",
    };
    for (const QString& line : expected)
        EXPECT_TRUE(altering.contains(line)) << line.toStdString();
}

TEST_F(OrderEditor, TheValueReleasedOutOfAreaLapsesAfter181Days)
{
    // The edge lies between the two: after 180 days the 900 are kept, and after 181 they are 0.
    for (const auto [days, left] : {std::pair(180, 900), std::pair(181, 0)}) {
        // Dates the order from the death of its own deceased, so the number of days is exact
        // whatever the sample data holds.
        db.run(R"(update funOS OS set idStatusOS = 1, flOsForaAtuacao = true, vlLiberadoOS = 900,
                                      dtOS = P.dtFalecimento + make_interval(days => ?::integer)
                  from tbgPessoaFisica P where P.idPessoa = OS.idPessoaFalecida and idOS = 1)",
               days);
        // Showing the order on this page comes before the stored value is read, because the lapse
        // is looked for in the order itself and not only on the screen.
        user.page(AbreOS(1), "Dados");
        EXPECT_EQ(LeOS(1).decimal("vlLiberadoOS"), left);
    }
}

} // namespace

/// With every page that an order may have, each tab's caption is read whole and none hides behind scroll arrows.
TEST_F(OrderEditor, ShowsEveryTabWhole)
{
    // An order with a claim and not out of the area, to which the transfer by air is then added,
    // so that as many of the optional pages as possible are shown together.
    const int idOS = db.value("select min(idOS) from funOS where flOSSinistro and not flOsForaAtuacao").integer();
    db.run("update funOS set flComTrasladoAereo = true where idOS = ?", idOS);
    TfrmCadOS& form = AbreOS(idOS);
    user.page(form, "Dados");
    // The tabs are measured in pixels below, so the layout has to be finished first.
    User::settle();
    const std::vector<QTabBar*> bars = descendants<QTabBar>(&form);
    // The form may hold other tab bars, so the right one is known by having a tab called
    // "Componentes".
    const auto pages = std::ranges::find_if(bars, [](const QTabBar* bar) {
        for (int tab = 0; tab < bar->count(); ++tab)
            if (bar->tabText(tab) == "Componentes")
                return true;
        return false;
    });
    ASSERT_NE(pages, bars.end());
    QTabBar& tabs = **pages;
    int shown = 0;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (!tabs.isTabVisible(tab))
            continue;
        ++shown;
        const QRect place = tabs.tabRect(tab);
        // The caption needs its own width and a margin of 6 pixels, or it would be shortened, and
        // the tab's right edge must lie within the bar.
        EXPECT_GE(place.width(), tabs.fontMetrics().horizontalAdvance(tabs.tabText(tab)) + 6) << tabs.tabText(tab);
        EXPECT_LE(place.right(), tabs.width()) << tabs.tabText(tab);
    }
    // Keeps the test from passing with only a few tabs on show, when they would fit easily.
    EXPECT_GE(shown, 14);
    // The scroll arrows are tool buttons that belong to the tab bar, and one in view would mean
    // that some tab is out of sight.
    for (const QToolButton* arrow : descendants<QToolButton>(&tabs))
        EXPECT_FALSE(arrow->isVisible());
}
