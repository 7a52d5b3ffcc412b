/*
 * Follows a request to delete an order from its filing in the order's editor, through its answer
 * in the registry, to the follow-up and the printed report. The fixture bills and names one order
 * per test, and its helpers go through the windows as a user would. A few checks call the stored
 * procedures directly, to show that the rules hold without the windows. An order can have one
 * pending request at a time, a refused one may be filed again, and a granted one removes the
 * order.
 */
#include "billing/invoices/faturas.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/requests/ufrmExclusaoOS.h"
#include "service_orders/requests/ufrmExibeSolicitacao.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

namespace {

class DeletionRequests : public FormTest {
protected:
    /// Files from the editor, with the reason typed in the box that it asks.
    void file(const QString& reason, std::vector<Answer> then)
    {
        // Goes in front of the caller's answers because the box for the reason opens before any
        // message about the request.
        then.insert(then.begin(), dialog<TfrmSimples>([&](TfrmSimples& box) {
                        user.type(box, "edtMotivo", reason);
                        user.click(box, "OK");
                    }));
        request(then);
    }
    void request(std::vector<Answer> answers) { inEditor("Solicitação de Exclusão", std::move(answers)); }
    void followUp(std::vector<Answer> answers) { inEditor("Acompanhamento de Solicitação", std::move(answers)); }
    // Opens the order's editor and queues the answers before using the menu entry, since the entry
    // shows its dialogs at once.
    void inEditor(const QString& entry, std::vector<Answer> answers)
    {
        TfrmCadOS& editor = AbreOS(order.id);
        user.expect(std::move(answers));
        user.menu(editor, entry);
    }

    /// Answers the order's pending request in the registry.
    void answer(const QString& choice, const QString& reason, std::vector<Answer> answers)
    {
        // Finds the request by the order's code, so the order must have one that the registry
        // lists without "chkTodas". The registry is closed at the end whether or not the answer
        // was accepted.
        auto& registry = user.open("Solicitações de Exclusão de OS");
        user.search(registry, "OS", order.code);
        user.doubleClick(user.grid(registry, "dbg"));
        user.choose(registry, "rgDeferir", choice);
        if (!reason.isEmpty())
            user.type(registry, "edtIndeferir", reason);
        user.expect(std::move(answers));
        user.click(registry, "Gravar");
        registry.reject();
    }

    // The highest idSolicitacao is the newest request. It can still be read after the order is
    // deleted, because the query does not join funOS.
    Record latest() const
    {
        return db.first("select * from funSolicitacao where idOS = ? order by idSolicitacao desc limit 1", order.id);
    }

    static constexpr char filed[] = "Solicitação Cadastrada com Sucesso!";
    const OrderToBill order;
};

TEST_F(DeletionRequests, AGrantedRequestDeletesTheOrderAndIsReported)
{
    // A live instalment would block the request, so this one is excluded again. With the
    // collection history added below, it lets the later counts check more tables than funOS.
    ExcluiFatura(order.bill(1000));
    db.run("insert into funHistoricoCobrancaOS (idOS, dtHistoricoCobranca, idUsuario) values (?, getdate(), 1)",
           order.id);
    followUp({error("Não Existe uma Solicitação Pendente Para a OS Selecionada!")});

    file("   ", {error("O motivo da solicitação é obrigatório!")});
    // The blanks around the reason are typed on purpose: the stored text must come without them,
    // and blanks alone were refused just before.
    file("  Lançada em duplicidade  ", {info(filed)});
    EXPECT_EQ(latest().text("dsMotivo"), "Lançada em duplicidade");
    request({error("Já Existe uma Solicitação Pendente Para a OS Selecionada!")});
    followUp({info("Solicitação Ainda Pendente!")});

    answer("Deferir", {}, {info("Os Excluída Com Sucesso!")});
    EXPECT_EQ(count("funOS where idOS = ?", order.id), 0);
    EXPECT_EQ(count("funFaturaOS where idOS = ?", order.id), 0);
    EXPECT_EQ(count("funHistoricoCobrancaOS where idOS = ?", order.id), 0);
    EXPECT_EQ(count("funComponenteOs where idOS = ?", order.id), 0);
    const Record granted = latest();
    EXPECT_EQ(granted.text("dsAtendimento"), "OS REMOVIDA");
    EXPECT_EQ(granted.integer("idStatus"), 2);
    EXPECT_EQ(granted.integer("idUsuarioAtende"), Geral.idUsuario);

    // The registry still lists it, under the order's number, as granted.
    auto& registry = user.open("Solicitações de Exclusão de OS");
    // Ticked to find a request that has already been answered. The answer() helper does without it
    // for pending ones.
    user.check(registry, "chkTodas");
    user.search(registry, "OS", order.code);
    user.doubleClick(user.grid(registry, "dbg"));
    EXPECT_EQ(user.read(registry, "cdOS"), order.code);
    EXPECT_EQ(user.read(registry, "rgDeferir"), "Deferir");
    EXPECT_FALSE(user.canUse(registry, "Gravar"));
    registry.reject();

    // Late in the last day of the period.
    db.run("update funSolicitacao set dtSolicitacao = getdate()::date + interval '23 hours 59 minutes' "
           "where idSolicitacao = ?",
           granted["idSolicitacao"]);
    auto& report = user.open("Solicitações de Exclusões de OS");
    QString printed;
    // The preview answer fills printed during the click below, so the text can be checked only
    // after it.
    user.expect({preview("SolicitacaoExclusao.fr3", printed)});
    user.click(report, "Visualizar");
    // The code is looked for between a line break and a space, so it must open a line and be
    // complete: code 12 would not be found in a line starting with 123.
    EXPECT_THAT(printed.toStdString(),
                testing::AllOf(testing::HasSubstr("Lançada em duplicidade"), testing::HasSubstr("OS REMOVIDA"),
                               testing::HasSubstr("\n" + order.code.toStdString() + " ")));
}

TEST_F(DeletionRequests, ARefusalIsShownToTheBranchWhichMayAskAgain)
{
    file("A família desistiu do serviço", {info(filed)});
    answer("Indeferir", "Há serviço prestado", {info("Os Indeferida Com Sucesso!")});
    EXPECT_EQ(count("funOS where idOS = ?", order.id), 1);
    EXPECT_EQ(latest().text("dsAtendimento"), "Há serviço prestado");

    followUp({dialog<TfrmExibeSolicitacao>([&](auto& view) {
        EXPECT_EQ(user.read(view, "dsAtendimento"), "Há serviço prestado");
        EXPECT_EQ(user.read(view, "nmPessoa"),
                  db.value("select nmPessoa from tbgPessoa where idPessoa = ?", Geral.idUsuario).text().trimmed());
        EXPECT_FALSE(user.read(view, "dtAtendida").isEmpty());
        user.click(view, "Fechar");
    })});

    // Answered once: the registry shows it so, and the procedure refuses it.
    auto& registry = user.open("Solicitações de Exclusão de OS");
    user.check(registry, "chkTodas");
    user.search(registry, "OS", order.code);
    user.doubleClick(user.grid(registry, "dbg"));
    EXPECT_FALSE(user.canUse(registry, "Gravar"));
    EXPECT_EQ(user.read(registry, "rgDeferir"), "Indeferir");
    registry.reject();
    // The window no longer offers "Gravar", so the procedure is called directly to show that it
    // refuses a second answer by itself.
    EXPECT_THROW(db.call("SP_Deleta_OS",
                         {{"@idOS", order.id}, {"@idSolicitacao", latest()["idSolicitacao"]}, {"@flDeferido", true}}),
                 ProcedureRefused);

    file("A família desistiu do serviço, de novo", {info(filed)});
    // The second filing adds a row and keeps the refused one.
    EXPECT_EQ(count("funSolicitacao where idOS = ?", order.id), 2);
}

TEST_F(DeletionRequests, TheFollowUpShowsTheAnswerToASaleToo)
{
    // Keeps the newest request of each sale, then takes the sale with the lowest id.
    const Record latest = db.first(R"(
        select distinct on (idVenda) idVenda, btrim(dsAtendimento) as dsAtendimento
        from funSolicitacaoVenda
        order by idVenda, idSolicitacaoVenda desc)");
    // Stops the test if that request has no answer, since comparing two empty texts below would
    // prove nothing.
    ASSERT_FALSE(latest.text("dsAtendimento").isEmpty());
    // The first argument is an order and the second a sale, with 0 for the one not meant.
    TfrmExibeSolicitacao view(0, latest.integer("idVenda"));
    user.expect({dialog<TfrmExibeSolicitacao>([&](auto& shown) {
        EXPECT_EQ(user.read(shown, "dsAtendimento"), latest.text("dsAtendimento"));
        user.click(shown, "Fechar");
    })});
    EXPECT_TRUE(view.ShowModal());
}

TEST_F(DeletionRequests, WhatTheOrderStillHasKeepsItFromGoing)
{
    // While the instalment is live, both the menu and the procedure must refuse the request.
    const int live = order.bill(1000);
    request({error("A OS selecionada possui parcelas lançadas, ou Itens baixados do estoque!")});
    EXPECT_THROW(db.call("SPIfunSolicitacao", {{"@idOS", order.id}, {"@dsMotivo", "Engano"}}), ProcedureRefused);

    // What appears after the filing is found when the request is granted.
    ExcluiFatura(live);
    file("Lançada em duplicidade", {info(filed)});
    // Each entry holds a table, a statement that takes the order's id and adds a blocking row to
    // it, and the message that must name that obstacle.
    const struct {
        const char *table, *insert, *named;
    } blockers[] = {
        {"funVenda",
         "insert into funVenda (dtVenda, idFilialVende, idUsuarioVende, idPessoa, idOS) "
         "select getdate(), 1, 1, idPessoaSolicitante, idOS from funOS where idOS = ?",
         "A OS não pode ser excluída, pois possui uma venda."},
        {"funAnaliseSinistro", "insert into funAnaliseSinistro (idOS) values (?)",
         "A OS não pode ser excluída, pois possui uma análise de sinistro."},
    };
    // A round adds one blocker, tries to grant, and checks that the order is still there and the
    // request still unanswered. The row is then deleted, so that the next round meets only its own
    // blocker.
    for (const auto& [table, insert, named] : blockers) {
        db.run(insert, order.id);
        answer("Deferir", {}, {error(named)});
        EXPECT_EQ(count("funOS where idOS = ?", order.id), 1);
        EXPECT_TRUE(latest().isNull("dtAtendida"));
        // The table goes in through Sql::name because SQL cannot take a table name as a bound
        // value.
        db.run("delete from ? where idOS = ?", Sql::name(table), order.id);
    }
    // With the blockers gone the same request is granted, which shows that the refusals did not
    // use it up.
    answer("Deferir", {}, {info("Os Excluída Com Sucesso!")});
}

} // namespace
