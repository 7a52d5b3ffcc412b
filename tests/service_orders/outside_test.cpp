/*
 * Drives the editor of an out-of-area order as a clerk would, from the partners' supplies through
 * the request for analysis to its e-mail, then checks the branch's contingency count by direct
 * calls. The fixture prepares the order and a mail server; a test opens a page, clicks a button
 * and hands over, in order of appearance, the answers to the dialogs and messages that follow.
 * Results are read back from the database, the page and the captured mail. The steps of a test
 * share one order, so later steps rely on what earlier ones stored.
 */
#include "StoredOrder.h"
#include "service_orders/outside/foraAtuacao.h"
#include "service_orders/outside/ufrmIncluirComponentesForaAtuacao.h"
#include "service_orders/ufrmOpcaoAnalise.h"
#include "support/outside.h"

namespace {

/// An open order served outside the firm's area, with nothing bought from partners yet.
class OutOfArea : public StoredOrder {
protected:
    OutOfArea()
    {
        // The 100 released here is what the page's second total leaves out: supplies of 1.900,00
        // show as 1.800,00.
        change("flOsForaAtuacao = true, idIntermediador = 2, vlLiberadoOS = 100");
        useMailServer(mail);
        Geral.Ini.WriteString("Destinatarios", "Superintendencia", "superintendencia@example.com");
    }

    // The value is typed per unit, in Brazilian notation: quantity 2 at "200,00" counts as 400.
    // The flag withAccount says both that the bank field must be enabled and that the digit is
    // first left empty, to be refused.
    struct Typed {
        QString partner, component, invoice;
        int quantity = 1;
        QString value;
        bool withAccount = false;
    };
    Answer includes(const Typed& typed, std::vector<Answer> refusals = {})
    {
        // The lambda copies its captures because it runs only when the click brings up the dialog,
        // after includes has returned; references to the parameters would dangle by then.
        return dialog<TfrmIncluirComponentesForaAtuacao>([=, this](TfrmIncluirComponentesForaAtuacao& form) {
            EXPECT_EQ(form.cbbBanco->isEnabled(), typed.withAccount);
            user.choose(form, "cbbEmpresa", typed.partner);
            user.type(form, "edtnmComponente", typed.component);
            user.type(form, "edtNnNota", typed.invoice);
            user.type(form, "edtQuantidade", QString::number(typed.quantity));
            user.type(form, "edtVlNota", typed.value);
            if (typed.withAccount) {
                EXPECT_FALSE(form.edtConta->text().isEmpty()) << "the partner's account is proposed";
                user.type(form, "edtDigito", "");
            }
            // The refusals must be queued before OK, since the message comes up during that click.
            user.expect(refusals);
            user.click(form, "OK");
            // The first OK was refused for its empty digit and left the dialog open, so the same
            // form is completed and confirmed again.
            if (typed.withAccount) {
                user.type(form, "edtDigito", "7");
                user.click(form, "OK");
            }
        });
    }
    QString partner() const
    {
        return db.value("select nmEmpresaParceira from funEmpresaParceira where idParceira = 2").text();
    }
    // Sorting by the first column gives the rows a fixed order, which the tests count on when they
    // index them.
    Rows bought() const { return db.query("select * from funComponenteOSForaAtuacao where idOS = ? order by 1", idOS); }

    MailServer mail;
};

// Another workstation removes one of the services that this clerk ticks too: the removal takes the other away, with its
// line of history, and is no error for the one that is gone already, nor a second line for it.
TEST_F(OutOfArea, AServiceRemovedMeanwhileIsNoError)
{
    open("Serviços");
    click("Incluir Comp.",
          {includes({partner(), "REMOÇÃO", "1234", 1, "200,00", true}, {info("O Dígito é Obrigatório!")}),
           info("Serviço incluído Serviço!")});
    click("Incluir Comp.",
          {includes({partner(), "TANATOPRAXIA", "1235", 1, "200,00", false}), info("Serviço incluído Serviço!")});
    Grid& list = user.grid(*page);
    for (const char* component : {"REMOÇÃO", "TANATOPRAXIA"})
        user.tick(list, "nmComponente", component);
    // The row goes after both ticks were made, so the page still holds a tick for a service that
    // the database no longer has.
    otherWorkstation()->run("delete from funComponenteOSForaAtuacao where idOS = ? and nmComponente = 'REMOÇÃO'", idOS);
    // The two inclusions have already written history; counting the lines here lets the check
    // below look only at what the removal adds.
    const qsizetype lines = history().size();
    click("Excluir Comp.", {});
    EXPECT_TRUE(bought().isEmpty());
    EXPECT_EQ(history().mid(lines), QStringList{"EXCLUÍDO SERVIÇO TANATOPRAXIA"});
}

TEST_F(OutOfArea, RecordsWhatPartnersSuppliedAndAsksTheSuperintendence)
{
    open("Serviços");
    click("Incluir Comp.",
          {includes({partner(), "URNA", "1234", 1, "1500,00", true}, {info("O Dígito é Obrigatório!")}),
           info("Serviço incluído Serviço!")});
    click("Incluir Comp.",
          {includes({partner(), "REMOÇÃO", "1235", 2, "200,00", false}), info("Serviço incluído Serviço!")});
    // The rows come back as they were included: [0] is the urn with its account, [1] the removal
    // without one.
    ASSERT_EQ(bought().size(), 2);
    EXPECT_EQ(bought()[0].text("cdDigito"), "7");
    EXPECT_TRUE(bought()[1].isNull("idBanco") && bought()[1].isNull("cdConta"));
    // 1 × 1.500,00 + 2 × 200,00 = 1.900,00; less the 100 released, the family's side is 1.800,00.
    EXPECT_TRUE(user.sees(*page, "1.900,00"));
    EXPECT_TRUE(user.sees(*page, "1.800,00")) << "the total leaves out what was released";

    // With no row ticked the button only tells the clerk to select one; the count after the next
    // removal shows that the urn stayed.
    click("Excluir Comp.", {info("Selecione um Serviço para Excluir!")});
    user.tick(user.grid(*page), "nmComponente", "REMOÇÃO");
    click("Excluir Comp.", {});
    EXPECT_EQ(bought().size(), 1);

    open("Documentos");
    user.choose(*page, "rgPeriodo", "Prazo Menor que 3 Dias(Prioridade)");
    // Giving up the reason's dialog ends the request with an error, before the dialog of options
    // is reached.
    const Answer noReason = dialog<TfrmSimples>([&](TfrmSimples& motivo) { motivo.reject(); });
    click("Enviar Análise", {noReason, error("O Motivo deve ser informado!")});
    const Answer reason = dialog<TfrmSimples>([&](TfrmSimples& motivo) {
        user.type(motivo, "edtMotivo", "Família viaja amanhã");
        user.click(motivo, "OK");
    });
    // OK without a choice is refused and keeps the dialog open, so the option can be chosen and
    // confirmed in the same run.
    const Answer option = dialog<TfrmOpcaoAnalise>([&](TfrmOpcaoAnalise& options) {
        EXPECT_TRUE(options.rgOpcoes->item(TfrmOpcaoAnalise::Analise)->isVisibleTo(&options));
        user.expect({info("Selecione uma das Opções!")});
        user.click(options, "Ok");
        user.choose(options, "Opções de Atendimento", "Enviar Para Análise");
        user.click(options, "Ok");
    });
    click("Enviar Análise", {reason, option, info("Sua solicitação foi enviada para a superintendência"),
                             info("OS Fora de Atuação: Email Enviada com Sucesso!")});
    const Record request = db.first("select * from funAnaliseOS where idOS = ?", idOS);
    EXPECT_EQ(request.text("TipoSolicitado"), QString("ENVIAR PARA ANáLISE"));
    EXPECT_EQ(request.text("dsPrioridade"), QString("Família viaja amanhã"));
    EXPECT_TRUE(request.flag("flPrioridade"));
    // A request that has just been sent can be neither sent nor sent again; the resend below works
    // only after the status is changed.
    EXPECT_FALSE(user.canUse(*page, "Enviar Análise"));
    EXPECT_FALSE(user.canUse(*page, "Reenviar Análise"));
    ASSERT_EQ(mail.messages().size(), 1);
    EXPECT_EQ(mail.messages()[0].recipients, QStringList{"superintendencia@example.com"});
    EXPECT_THAT(mail.messages()[0].body, HasText("Cod. OS: " + LeOS(idOS).text("cdOS")));

    // The status is changed behind the form's back, so the form must be reloaded before its button
    // for sending again can be used.
    db.run("update funAnaliseOS set idStatus = 4 where idOS = ?", idOS);
    form->contexto.recarrega();
    // From here the server turns mail away. The resend is stored all the same: its confirmation
    // comes before the mail's error, the status returns to 1 and history gains its line.
    mail.refuseMessages();
    click("Reenviar Análise",
          {info("OS Reenviada para Análise!"), error("OS Fora de Atuação: Erro ao Enviar Email: ")});
    EXPECT_EQ(db.value("select idStatus from funAnaliseOS where idOS = ?", idOS).integer(), 1);
    EXPECT_EQ(history(), QStringList({"INCLUÍDO SERVIÇO URNA", "INCLUÍDO SERVIÇO REMOÇÃO", "EXCLUÍDO SERVIÇO REMOÇÃO",
                                      "SOLICITAÇÃO DE ANÁLISE OS FORA DE ATUAÇÃO.",
                                      "RE-SOLICITAÇÃO DE ANÁLISE OS FORA DE ATUAÇÃO."}));
}

TEST_F(OutOfArea, TheAccountIsAskedAgainWhenTheRowThatHadItIsGone)
{
    open("Serviços");
    click("Incluir Comp.",
          {includes({partner(), "URNA", "1234", 1, "1500,00", true}, {info("O Dígito é Obrigatório!")}),
           info("Serviço incluído Serviço!")});
    // The row is deleted without a reload, so the open page still counts on an account that is no
    // longer stored.
    db.run("delete from funComponenteOSForaAtuacao where idOS = ?", idOS);
    // The dialog opens with its bank field disabled, and the inclusion is then refused for want of
    // a bank. Nothing is stored, and the next attempt offers the account fields again.
    click("Incluir Comp.",
          {includes({partner(), "REMOÇÃO", "1235", 2, "200,00", false}), info("O banco é Obrigatório!")});
    EXPECT_TRUE(bought().isEmpty());
    click("Incluir Comp.",
          {includes({partner(), "REMOÇÃO", "1235", 2, "200,00", true}, {info("O Dígito é Obrigatório!")}),
           info("Serviço incluído Serviço!")});
    ASSERT_EQ(bought().size(), 1);
    EXPECT_FALSE(bought()[0].isNull("idBanco"));
}

TEST_F(OutOfArea, TheFamilysIntermediaryCannotAskForAFullAnalysis)
{
    // One change prepares both refusals: the status stops new services, and the intermediary hides
    // the full analysis among the options.
    change("idIntermediador = 1, idStatusOS = 2");
    open("Serviços");
    click("Incluir Comp.", {info("Não Se Pode Incluir Serviços Quando a OS não estiver mais como Aberta!")});
    open("Documentos");
    click("Enviar Análise", {dialog<TfrmOpcaoAnalise>([&](TfrmOpcaoAnalise& options) {
              EXPECT_FALSE(options.rgOpcoes->item(TfrmOpcaoAnalise::Analise)->isVisibleTo(&options));
              options.reject();
          })});
    EXPECT_EQ(db.value("select count(*) from funAnaliseOS where idOS = ?", idOS).integer(), 0);
}

TEST_F(OutOfArea, CountsTheBranchsFuneralsForTheContingencyAlert)
{
    db.run("delete from funContingencia where idFilial = 1");
    EXPECT_EQ(ConsultaContingencia(1, QDate(2026, 3, 10), QDate(2026, 3, 11)).corAlerta(), "")
        << "a branch without limits raises no alert";
    db.run("insert into funContingencia (idFilial, qtSuportada, qtAlerta, dsEmailAlerta) values (1, 3, 2, ?)",
           "plantao@example.com");
    // Burial dates already stored for the branch could fall within the period and add to the
    // counts, so they are cleared first.
    db.run("update funOS set dtSepultamento = null where idFilialCadastro = 1");
    const QDate day(2026, 3, 10);
    // Adds an order to branch 1 with the given order and burial dates, borrowing its type and
    // people from the fixture's order so that the required references exist.
    const auto buried = [&](QDate dated, QDate burial) {
        db.run(R"(insert into funOS (idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro,
                                     idPessoaSolicitante, idPessoaFalecida, dtOS, dtSepultamento)
                  select idTipoOS, 1, 1, 1, idPessoaSolicitante, idPessoaFalecida, ?, ? from funOS where idOS = ?)",
               dated, burial, idOS);
    };
    buried(day, day.addDays(1));
    buried(day.addDays(-3), day);
    EXPECT_EQ(ConsultaContingencia(1, day, QDate()).qtAberta, 0) << "without a burial date the period is empty";
    const Contingencia two = ConsultaContingencia(1, day, day.addDays(1));
    // For 10 to 11 March the first order matches by both dates and the second, dated 7 March, only
    // by its burial on the 10th: one by order date, two by burial, and two in all, as an order
    // matching twice counts once.
    EXPECT_EQ((std::array{two.qtAberta, two.qtAbertaDtOS, two.qtAbertaDtSepultamento}), (std::array{2, 1, 2}));
    EXPECT_EQ(two.corAlerta(), "LARANJA");
    // Dated the 11th and buried on the 12th, this one matches by order date alone and brings the
    // count to three. Two reached qtAlerta and gave orange; three reaches qtSuportada and gives
    // red.
    buried(day.addDays(1), day.addDays(2));
    const Contingencia three = ConsultaContingencia(1, day, day.addDays(1));
    EXPECT_EQ(three.corAlerta(), "VERMELHO");
    EXPECT_THAT(preparaEmailContingencia(three, day, day.addDays(1)),
                HasText("     Serviços com mesmo PERÍODO: 3\r\n\r\n     Qtd. para ser alertado: 2"));

    MailServer webmail(Mailbox::implicitTls);
    // The alert has its own mail settings, apart from those that the fixture made for the
    // analysis, and goes to the branch's dsEmailAlerta.
    useMailServer(webmail, "Email.Contingencia", "alertas@example.com");
    EXPECT_TRUE(EnviaAlertaContingencia(three, day, day.addDays(1)));
    ASSERT_EQ(webmail.messages().size(), 1);
    EXPECT_EQ(webmail.messages()[0].headers["Subject"], QString("ATENÇÃO: CONTINGÊNCIA VERMELHO"));
    EXPECT_EQ(webmail.messages()[0].recipients, QStringList{"plantao@example.com"});
}

} // namespace
