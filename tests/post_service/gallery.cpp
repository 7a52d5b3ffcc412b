/*
 * Brings up the post-service forms, dialogs and reports and captures how they look, as photographs
 * and, for the mailed complaint report, as a saved PDF. Modal windows block the code that raises
 * them, so each test queues its answers with user.expect before the click or ShowModal that needs
 * them. A queued handler runs while its dialog is open and has to close it, or the test cannot go
 * on.
 */
#include "support/Gallery.h"
#include "platform/values/files.h"
#include "post_service/area.h"
#include "post_service/calls/EmailInsatisfacao.h"
#include "post_service/calls/ufrmAtendimentoPosServicoNovo.h"
#include "post_service/calls/ufrmRejeicaoReagendarPosOS.h"
#include "post_service/chaves.h"
#include "post_service/scripts/ufrmEditaMensagemPosServico.h"
#include "post_service/scripts/ufrmMontaCheckBox.h"
#include "post_service/worklist/ufrmEscolherTipoAtendimentoPosServico.h"
#include "support/outside.h"

const TestedArea tested(postServiceArea);

TEST_F(Gallery, FollowUpQueues)
{
    auto& form = user.open("Atendimento");
    // Dates are typed as eight digits without separators: on 20 June 2031 this types 20062030.
    user.type(form, "Data Inicial", today().addYears(-1).toString("ddMMyyyy"));
    user.click(form, "Atualizar Lista");
    user.select(user.grid(form, "LSV"), "idPosOSStatus", StatusPosOS::Concluido);
    photograph(form, "Ano");
    user.expect({photographed()});
    user.menu(form, "Imprimir Atendimento");
}

TEST_F(Gallery, TfrmAtendimentoPosServicoNovo)
{
    // Takes the lowest order that has an answer to question 41 while no subject is recorded yet.
    const Record complaint = db.first(R"(
        select idOS from funPosOS join funRespostaPosOS using (idPosOS)
        where idTipoAssunto is null and idPerguntaPosOS = 41
        order by idOS)");
    user.expect({dialog<TfrmAtendimentoPosServicoNovo>([&](auto& call) {
        // Each picture is named after the row it shows, so changing these rows also renames the
        // pictures.
        for (const int step : {0, 1, 6, 8}) {
            user.find<QListWidget>(call, "trvTopicoQuestoes").setCurrentRow(step);
            photograph(call, QString::number(step));
        }
        call.reject();
    })});
    TfrmAtendimentoPosServicoNovo({complaint.integer("idOS"), 4, true, true}).ShowModal();
}

/// A call kept for later on the messaging channel, after another workstation concluded it.
TEST_F(Gallery, CallConcludedAtAnotherWorkstation)
{
    // The order has no funPosOS row at this point, so the update made in the handler changes
    // something only once opening the dialog has created that row.
    const int idOS = db.value(R"(select min(O.idOS) from funOS O join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
                                 where O.idOS not in (select idOS from funPosOS))")
                         .integer();
    user.expect({dialog<TfrmAtendimentoPosServicoNovo>([&](auto& call) {
        otherWorkstation()->run("update funPosOS set idPosOSStatus = 1, dtFinalizado = getdate() where idOS = ?", idOS);
        // Queued inside the handler because the message comes up during the click on Minimizar,
        // while the dialog itself is still open.
        user.expect({photographedMessage("alterado por outro usuário", "AtendimentoConcluidoPorOutro")});
        user.click(call, "Minimizar");
        call.reject();
    })});
    TfrmAtendimentoPosServicoNovo({idOS, 4, true, false}).ShowModal();
}

/// The complaint's report goes by mail with no preview: this is its page, as the branch receives it.
TEST_F(Gallery, ComplaintReport)
{
    // The data directory lives as long as this object, so it has to outlast the sending of the
    // mail.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    MailServer server;
    useMailServer(server, "Email.PosVenda", "gestor@example.com");
    db.run("update tbgEmpresa set dsHost = null, dsPorta = null, dsEmailPosVenda = 'posvenda@example.com'");
    const int idOS = db.value("select min(idOS) from funPosOS join funRespostaPosOS using (idPosOS)").integer();
    EmailInsatisfacao mail(idOS);
    // Runs after the server and the addresses are set up, so that the settings are in place when
    // the configuration is read.
    mail.LeConfiguracaoEmail();
    user.expect({info("Email Sala de Velório Enviado com Sucesso!")});
    ASSERT_TRUE(mail.EnviaEmailInsatisfacao("Cliente", "Sala de Velório"));
    qunsetenv("XDG_DATA_HOME");

    const auto messages = server.messages();
    // Both sizes are asserted, not just expected, because first() on an empty list is invalid.
    ASSERT_EQ(messages.size(), 1);
    ASSERT_EQ(messages.first().attachments.size(), 1);
    writeFile(pathOf("Rel_Insatisfacao_AtendimentoPosServico.pdf"), messages.first().attachments.first().content);
}

TEST_F(Gallery, FollowUpDialogs)
{
    TfrmEscolherTipoAtendimentoPosServico channel;
    show(channel);
    TfrmRejeicaoReagendarPosOS reason(StatusPosOS::Reagendado);
    show(reason);
    TfrmMontaCheckBox picker("SELECIONE AS FILIAIS", db.query("select idFilial, nmFilial from tbgFilial"));
    show(picker);
    TfrmEditaMensagemPosServico editor("Apresentação",
                                       db.value("select max(idQuestionario) from tbgQuestionario").integer(), 250);
    show(editor);
}

TEST_F(Gallery, ElogiosReclamacoesSintetico)
{
    auto& form = user.open("Elogios e Reclamações");
    user.type(form, "OS de:", today().addYears(-1).toString("ddMMyyyy"));
    user.choose(form, "Tipo de Relatório", "Sintético");
    user.expect({photographed()});
    user.click(form, "Visualizar");
}

TEST_F(Gallery, InadimplenciaPosServicoDeDoisAnos)
{
    auto& form = user.open("Inadimplência - Pós Serviço");
    user.type(form, "Data Inicial", today().addYears(-2).toString("ddMMyyyy"));
    // The name given here keeps this picture apart from one taken under the default name.
    user.expect({photographed("DoisAnos")});
    user.click(form, "Visualizar");
}
