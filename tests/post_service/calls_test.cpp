/*
 * Takes an after-service call through conclusion, pending, rescheduling, rejection and complaint
 * mail, and checks in the database what each path leaves behind. The steps given to `attend` run
 * while the form is open, so checks inside them see the state before leaving, and those after it
 * see the final one. Failures are provoked by making a named statement fail, by changing rows
 * behind the form or by the test's mail server. ComplaintMail starts from a call already concluded
 * with a complaint.
 */
#include "FollowUp.h"
#include "core/forms/versoes.h"
#include "platform/values/files.h"
#include "post_service/calls/regras.h"
#include "post_service/calls/ufrmRejeicaoReagendarPosOS.h"
#include "support/outside.h"
#include "support/readers.h"

using Reason = TfrmRejeicaoReagendarPosOS;

TEST(CallRules, ComplaintNameAndFileName)
{
    // One false among the answers makes a complaint, and so does the second argument alone when
    // all of them are true.
    EXPECT_FALSE(haReclamacao({true, true, true}, false));
    EXPECT_TRUE(haReclamacao({true, true, true}, true));
    EXPECT_TRUE(haReclamacao({true, true, false}, false));
    // Keeps the first two words and drops surplus blanks: "Ana  Lima Reis" gives "Ana Lima".
    for (const auto& [name, brief] :
         {std::pair{" Ana ", "Ana"}, {"Ana Lima", "Ana Lima"}, {"Ana  Lima Reis", "Ana Lima"}})
        EXPECT_EQ(nomeCurto(name), brief);
    // Each slash, backslash, reserved sign and line break becomes one underscore, so the eight
    // characters after "b" give eight of them. The "%1" must survive: a further QString::arg on a
    // text that already holds the name would replace it.
    EXPECT_EQ(nomeDoRelatorio(7, "../a\\b:*?\"<>|\n%1"), "7-.._a_b________%1.pdf");
}

TEST_F(FollowUp, PraiseKeepsGradeZeroAndNeedsNoMailbox)
{
    // A malformed mailbox must not hinder a call without a complaint.
    db.run("update tbgEmpresa set dsEmailPosVenda = 'torto'");
    Geral.Nome = "Ana";
    attend([&](Call& call) {
        EXPECT_EQ(calls("flAtendimento and dtIniciado is not null"), 1);
        EXPECT_THAT(textOf(call, "Apresentação"), HasText("é Ana e falo"));
        EXPECT_THAT(textOf(call, "Diálogo"), HasText(formatDate(today())));
        answer(call, false);
        // With "Sem Nota" off and no grade chosen, the call can be neither graded nor ungraded,
        // and concluding is refused.
        user.check(call, "Sem Nota", false);
        user.expect({error("Selecione um status para continuar!"), info("Para concluir é preciso definir a Nota!")});
        finish(call, "-- SELECIONE");
        finish(call, "Concluído");
        // Grade zero has to count as a grade given, not as a missing one.
        answer(call, false, "0");
        finish(call, "Concluído");
    });
    EXPECT_EQ(calls("idPosOSStatus = 1 and idTipoAssunto = 9 and dtFinalizado is not null and not flAtendimento"), 1);
    EXPECT_EQ(answers(), 6);
    // The grade belongs to one answer only; the other five have none.
    EXPECT_EQ(answers("vlNota is not null"), 1);
    EXPECT_EQ(notes("idTipoInclusao = 1 and idTipoAssunto = 9 and vlNota = 0 and dsInformacao = 'Palavra da família'"),
              1);
}

TEST_F(FollowUp, ConcludedCallIsReadOnlyUnlessAlteredAndKeepsItsOperator)
{
    conclude(false);
    logInAs("sergio.braga");
    attend([&](Call& call) {
        goTo(call, "Questionário 5");
        EXPECT_FALSE(user.canUse(call, "Sem Nota"));
        goTo(call, "Finalizar");
        for (const char* control : {"Status", "Finalizar", "Somente Salvar"})
            EXPECT_FALSE(user.canUse(call, control)) << control;
        // A read-only form has no button left that finishes it, and `attend` does not return until
        // it is closed.
        user.press(call, Qt::Key_Escape);
    });
    attend(
        [&](Call& call) {
            goTo(call, "Questionário 5");
            user.check(call, "Sem Nota");
            finish(call, "Concluído", "Gravar");
        },
        false, true);
    // Another user is logged in by now, yet the call stays with the one who concluded it.
    EXPECT_EQ(calls("idPosOSStatus = 1 and idUsuario = 1"), 1);
    // "Sem Nota" removes the 7 that `conclude` had given, so none of the six answers has a grade
    // any more.
    EXPECT_EQ(answers("vlNota is null"), 6);
    EXPECT_EQ(notes(), 1);
}

TEST_F(FollowUp, AFailureInTheFinishUndoesItAndKeepsTheForm)
{
    attend([&](Call& call) {
        answer(call, false, "9");
        // Each round makes a different statement of the finish fail. Whichever it is, the status,
        // the answers and the note must be undone together, and the call must remain in
        // attendance.
        for (const auto& [procedure, message] : {std::pair{"SPIfunRespostaPosOS", "Erro ao finalizar Atendimento!"},
                                                 {"SPUPosOS_TipoReclamacao", "Erro ao alterar o Tipo de Reclamação!"},
                                                 {"SPIfunInformacaoExtra", "Erro ao alterar o Tipo de Reclamação!"}}) {
            failStatementWith(procedure);
            user.expect({error(message)});
            finish(call, "Concluído");
            EXPECT_EQ(calls("idPosOSStatus is null and idTipoAssunto is null and flAtendimento"), 1) << procedure;
            EXPECT_EQ(answers() + notes(), 0) << procedure;
        }
        // Nothing is typed again: the form has kept its answers through three failures, and the
        // grade 9 is stored exactly once.
        finish(call, "Concluído");
    });
    EXPECT_EQ(notes("vlNota = 9"), 1);
}

TEST_F(FollowUp, LeavingNeverConcludesAndOnlyMinimisingKeepsAnswers)
{
    attend([&](Call& call) {
        EXPECT_FALSE(user.canUse(call, "Minimizar"));
        goTo(call, "Finalizar");
        user.choose(call, "Status", "Pendente");
        user.press(call, Qt::Key_Escape);
    });
    EXPECT_EQ(answers(), 0);
    attend(
        [&](Call& call) {
            answer(call, false, "8");
            // "Concluído" is chosen, but "Minimizar" stores the call as pending, with status 2 and
            // no finishing date. The button is usable only because the call was opened by
            // messages.
            finish(call, "Concluído", "Minimizar");
        },
        true);
    EXPECT_EQ(calls("idPosOSStatus = 2 and flAtendimentoKinbox and not flAtendimento and dtFinalizado is null"), 1);
    EXPECT_EQ(answers("vlNota = 8"), 1);

    // Asking for a call of the same order again, even for another user, must give the existing one
    // and not a second.
    const Record again = db.call("SPIfunPOSOS2", {{"@idOS", idOS}, {"@idUsuario", 2}});
    EXPECT_EQ(again["@idPosOS"], db.value("select idPosOS from funPosOS where idOS = ?", idOS));
}

// Concluded at another workstation while it is open here: leaving it, by Escape or by "Minimizar", which finish
// nothing, undoes nothing of that conclusion.
TEST_F(FollowUp, LeavingACallConcludedElsewhereKeepsTheConclusion)
{
    const auto other = otherWorkstation();
    for (const QString leave : {"Esc", "Minimizar"}) {
        attend(
            [&](Call& call) {
                answer(call, false, "8");
                // The other connection commits the conclusion while this form still holds what it
                // read before.
                other->run(R"(update funPosOS set idPosOSStatus = 1, dtFinalizado = getdate(), flAtendimento = false
                              where idOS = ?)",
                           idOS);
                // "Minimizar" saves, so it meets the change and is refused with the form kept
                // open; Escape then closes it in both rounds.
                if (leave == "Minimizar") {
                    user.expect({error(VersoesLidas::alteradoPorOutro)});
                    finish(call, "Pendente", "Minimizar");
                    EXPECT_TRUE(call.isVisible());
                }
                user.press(call, Qt::Key_Escape);
            },
            true);
        EXPECT_EQ(calls("idPosOSStatus = 1 and dtFinalizado is not null and not flAtendimento"), 1) << leave;
        EXPECT_EQ(answers(), 0) << leave;
        // Takes the conclusion back, so that the second way of leaving also starts from an open
        // call.
        db.run("update funPosOS set idPosOSStatus = null, dtFinalizado = null where idOS = ?", idOS);
    }
}

TEST_F(FollowUp, ACallThatWasDeletedMeanwhileIsNotTakenAsSaved)
{
    attend(
        [&](Call& call) {
            // The row vanishes behind the form. An update that finds no row raises no error in
            // SQL, so the form has to notice it by itself and stay open.
            db.run("delete from funPosOS where idOS = ?", idOS);
            user.expect({error("Falha ao salvar resposta."), error("Falha ao Finalizar atendimento.")});
            user.click(call, "Minimizar");
            EXPECT_TRUE(call.isVisible());
            user.press(call, Qt::Key_Escape);
        },
        true);
}

TEST_F(FollowUp, ReschedulingAndRejectionNeedTheirReason)
{
    // Builds the answer to the reason window; an empty day stands for a rejection, where the date
    // must be disabled. The inner function captures by value because it runs after this one has
    // returned, when references to its parameters would dangle.
    const auto give = [&](QString reason, QString day = {}) {
        return dialog<Reason>([=, this](Reason& form) {
            EXPECT_EQ(user.canUse(form, "Data (Reagendar)"), !day.isEmpty());
            user.type(form, "Motivo", reason);
            if (!day.isEmpty())
                user.type(form, "Data (Reagendar)", day);
            user.click(form, "Confirma");
        });
    };
    attend([&](Call& call) {
        // 31 February is refused even with a reason given.
        user.expect({give("Viajou", "31022030"), info("Informe uma data válida.")});
        finish(call, "Reagendado");
        // A reason made only of blanks counts as none.
        user.expect({give(" "), info("O motivo é obrigatório!")});
        finish(call, "Rejeitado");
        EXPECT_EQ(calls("idPosOSStatus is null"), 1);
        user.expect({give("Viajou", "01032030"), info("Motivo adicionado com Sucesso!")});
        finish(call, "Reagendado");
    });
    // A rescheduled call is not finished, so it has its new date but no finishing date.
    EXPECT_EQ(calls("idPosOSStatus = 8 and dtReagendado = '2030-03-01' and dtFinalizado is null"), 1);
    EXPECT_EQ(count("funHistoricoOS where idOS = ? and dsHistorico = ?", idOS,
                    "Atendimento Pos Serviço Reagendado para 01/03/2030, Motivo: Viajou"),
              1);

    attend([&](Call& call) {
        // The history entry is only an accompaniment: its failure is told, but the rejection is
        // still stored, and it clears the date of the earlier rescheduling.
        failStatementWith("SPIfunHistoricoOs");
        user.expect({give("Não quer"), error("Gerar o Histórico na OS"), info("Motivo adicionado com Sucesso!")});
        finish(call, "Rejeitado");
    });
    EXPECT_EQ(calls("idPosOSStatus = 6 and dtReagendado is null and dsReagendadoRejeicao = 'Não quer'"), 1);
}

TEST_F(FollowUp, ARemovedQuestionShowsOnlyInTheCallThatAnsweredIt)
{
    conclude(false);
    // The questions are switched off and a new one is added only after the call was concluded, so
    // the old call must go on showing the text it was answered with.
    db.run("update tbgQuestionario set flDesativado = true where idTopicoScript in (43, 44)");
    db.run("insert into tbgPerguntas (idPergunta, nmPergunta) values (900, 'Nova')");
    db.run("insert into funPerguntaPosOS (idPerguntaPosOS, dsPergunta) values (900, 'Nova')");
    db.run(R"(insert into tbgQuestionario (idPergunta, idTopicoScript, nnSequencia, idPerguntaPosOS)
              values (900, 43, 3, 900))");
    attend([&](Call& call) {
        EXPECT_THAT(textOf(call, "Questionário 1"), HasText("nossa equipe"));
        call.reject();
    });

    // Without its call the order starts afresh, and the new call takes the questions as they stand
    // now: 900 is answered, the removed ones are not.
    db.run("delete from funPosOS where idOS = ?", idOS);
    conclude(false);
    EXPECT_EQ(answers("idPerguntaPosOS in (43, 44)"), 0);
    EXPECT_EQ(answers("idPerguntaPosOS = 900"), 1);
}

TEST_F(FollowUp, ClassifyingAComplaintTakesItsRight)
{
    conclude(true);
    deny(103027010);
    // Opening the call for altering must not get round the missing right; in both ways the type is
    // seen but cannot be saved.
    for (const bool altering : {false, true})
        attend(
            [&](Call& call) {
                goTo(call, "Finalizar");
                EXPECT_TRUE(user.sees(call, "Tipo de Reclamação"));
                EXPECT_FALSE(user.canUse(call, "Somente Salvar"));
                call.reject();
            },
            false, altering);

    grant(103027010);
    attend([&](Call& call) {
        goTo(call, "Finalizar");
        user.expect({info("Selecione um Tipo de Reclamação para continuar!")});
        user.click(call, "Somente Salvar");
    });
    // A complaint leaves no note when it is concluded, and a refused classification adds none
    // either.
    EXPECT_EQ(notes(), 0);
    attend([&](Call& call) {
        goTo(call, "Finalizar");
        user.choose(call, "Tipo de Reclamação", 4);
        user.click(call, "Somente Salvar");
    });
    EXPECT_EQ(calls("idTipoAssunto = 4"), 1);
    // The note takes over the grade 7 from the conclusion, though only the type was chosen now.
    EXPECT_EQ(notes("idTipoInclusao = 2 and idTipoAssunto = 4 and vlNota = 7"), 1);
}

class ComplaintMail : public FollowUp {
protected:
    /// The company gives the address, and the settings all the rest.
    ComplaintMail()
    {
        // Sends the application's data folder, where the copies of the reports are kept, to the
        // test's own folder. The variable holds for the whole process, so the destructor has to
        // remove it.
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        useMailServer(server, "Email.PosVenda", "reserva@example.com");
        // The blank host and the null port must fall back to the settings, and the blanks around
        // the address must be trimmed.
        db.run("update tbgEmpresa set dsHost = ' ', dsPorta = null, dsEmailPosVenda = ' empresa@example.com '");
        conclude(true);
    }
    ~ComplaintMail() override { qunsetenv("XDG_DATA_HOME"); }

    // Queues the messages just before the click that raises them, and leaves the form open for the
    // caller to check or to send again.
    void send(Call& call, std::vector<Answer> messages)
    {
        goTo(call, "Finalizar");
        user.choose(call, "Tipo de Reclamação", "Sala de Velório");
        user.expect(std::move(messages));
        user.click(call, "Salva e Envia Email");
    }

    MailServer server;
};

TEST_F(ComplaintMail, PendingComplaintIsClassifiedAndMailed)
{
    // Picks a branch of another region, so that the order's destination and the branch that
    // registered it cannot be confused.
    const int elsewhere = db.value(R"(select min(idFilial) from tbgFilial
                                      where idRegional <> (select idRegional from tbgFilial where idFilial = 1))")
                              .integer();
    db.run("update funOS set idFilialDestino = ? where idOS = ?", elsewhere, idOS);
    db.run("update tbgFilial set dsEmailPosServico = 'destino@example.com' where idFilial = ?", elsewhere);
    db.run(R"(update cerGerenteServico set dsEmailGerente = 'gerente@example.com', dsEmailSupervisor = 'sup@example.com'
              where idGerenteServico = (select idGerenteServico from cerGerenteServicoFilial where idFilial = 1))");
    // The slash shows that the name is made fit for a file: the copy is stored with ANA_LIMA.
    db.run("update tbgPessoa set nmPessoa = 'ANA/LIMA' where idPessoa = ?", order["idPessoaSolicitante"]);

    auto& list = user.open("Atendimento");
    user.choose(list, "Filtrar por", "TIPO RECLAMAÇÃO PENDENTE");
    user.click(list, "Atualizar Lista");
    Grid& queue = user.grid(list, "LSV");
    user.select(queue, "idOS", idOS);
    user.expect({dialog<Call>([&](Call& call) { send(call, {info("Email Sala de Velório Enviado com Sucesso!")}); })});
    user.doubleClick(queue);
    // The list has to drop the classified call by itself, as nobody updates it here.
    EXPECT_EQ(queue.count(), 0);
    // The note goes to the branch that registered the order, while the mail also goes to the
    // destination.
    EXPECT_EQ(notes("idTipoInclusao = 2 and idTipoAssunto = 4 and idFilial = 1"), 1);

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const MailServer::Message& mail = messages.first();
    EXPECT_EQ(mail.login, "empresa@example.com");
    EXPECT_EQ(mail.recipients.join(' '),
              "destino@example.com gerente@example.com sup@example.com ouvidoria@example.com");
    EXPECT_THAT(mail.senderName, HasText(" | OS : " + order.text("cdOS")));
    const QString copy = folder.filePath(QString("Corporativo/Exequor/%1-ANA_LIMA.pdf").arg(idOS));
    // What was mailed and the copy kept on disk must be the same bytes.
    EXPECT_EQ(mail.attachments.at(0).content, readFile(copy));
    EXPECT_THAT(pdfPages(copy).join(' '),
                testing::AllOf(HasText("Sala de Velório"), HasText("Palavra da família"), testing::Not(HasText("$"))));
}

TEST_F(ComplaintMail, ACallWithoutAnswersIsStillMailed)
{
    // The call stays concluded but has lost its answers, so the report has to say so and not come
    // out empty or fail.
    db.run("delete from funRespostaPosOS");
    attend([&](Call& call) { send(call, {info("Enviado com Sucesso!")}); });
    EXPECT_THAT(pdfPages(fileWith("anexo.pdf", server.messages().at(0).attachments.at(0).content)).join(' '),
                testing::AllOf(HasText(order.text("cdOS")), HasText("não tem respostas")));
}

TEST_F(ComplaintMail, NoMailNoRecord)
{
    const Answer undone = error("Erro ao alterar o Tipo de Reclamação! \rAtenção, falha de comunicação");
    attend([&](Call& call) {
        // The report's query fails first, so there is nothing to attach and the classification is
        // undone.
        failStatementWith("nmPrestadora");
        send(call, {info("Erro ao montar consulta do relatório."), undone});
        // The note fails here and no mail has left, so the record must be written before the
        // sending, and undone if the sending fails.
        failStatementWith("SPIfunInformacaoExtra");
        send(call, {error("falha provocada")});
        EXPECT_TRUE(server.messages().isEmpty());
        // The server now answers but refuses the message; once it is stopped below, not even a
        // connection is possible. Stopping comes last because nothing could reach it afterwards.
        server.refuseMessages();
        send(call, {error("Erro ao Enviar Email Sala de Velório: "), undone});
        server.stop();
        send(call, {error("Erro na conexão ou autenticação: "), undone});
        EXPECT_TRUE(call.isVisible());
        call.reject();
    });
    db.run("update tbgEmpresa set dsEmailPosVenda = 'torto'");
    attend([&](Call& call) {
        send(call, {error("ATENÇÃO! E-mail inválido!")});
        call.reject();
    });
    // After five failed attempts the complaint is still unclassified, so it can be sent again
    // later.
    EXPECT_EQ(calls("idTipoAssunto is null"), 1);
    EXPECT_EQ(notes(), 0);
}
