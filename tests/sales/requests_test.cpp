/*
 * Drives requests to delete a sale through the sale editor and the requests window, then checks
 * the rows left in the database. `file` sends a request from the sale's menu, `registry` finds it
 * again, `answer` grants or refuses it, and `latest` reads back what was stored. Expected dialogs
 * are queued before the click or menu entry that raises them, because they open while that action
 * is still running. Some tests also call the stored procedures directly, to show that the database
 * refuses by itself what the windows refuse.
 */
#include "sales/SaleTest.h"
#include "sales/requests/ufrmExclusaoVenda.h"
#include "service_orders/requests/ufrmExibeSolicitacao.h"

namespace {

class SaleDeletion : public SaleTest {
protected:
    void file(const QString& reason, std::vector<Answer> then)
    {
        // The reason box goes to the front of the queue, since it opens first and `then` holds
        // what its OK leads to. For a blank reason the queue is the box, then the error.
        then.insert(then.begin(), dialog<TfrmSimples>([=, this](TfrmSimples& box) {
                        user.type(box, "Digite o Motivo da Solicitação:", reason);
                        user.click(box, "OK");
                    }));
        request(std::move(then));
    }
    // Used without `file` where no reason box may open, as when a pending request already blocks a
    // second one.
    void request(std::vector<Answer> answers) { inEditor("Solicitação de Exclusão", std::move(answers)); }
    void followUp(std::vector<Answer> answers) { inEditor("Acompanhamento de Solicitação", std::move(answers)); }
    void inEditor(const QString& entry, std::vector<Answer> answers)
    {
        AbreVenda(sale.id);
        user.expect(std::move(answers));
        user.menu(form, entry);
    }

    /// Finds the sale's requests in the registry, the answered ones too when asked, and shows the first.
    TfrmExclusaoVenda& registry(bool answeredToo = false)
    {
        auto& window = user.open<TfrmExclusaoVenda>("Solicitações de Exclusão de Venda");
        // Set before the search, whose result depends on it: unchecked, an answered request drops
        // out of the list.
        user.check(window, "chkTodas", answeredToo);
        user.search(window, "Venda", sale.code);
        return window;
    }
    /// A request that is answered leaves the list empty; one that is not stays in it.
    void answer(const QString& choice, const QString& reason, std::vector<Answer> answers, bool answered = true)
    {
        // Relies on the sale having one pending request, so the list holds one row before the
        // answer and the double click lands on it.
        auto& window = registry();
        user.doubleClick(user.grid(window, "dbg"));
        user.choose(window, "rgDeferir", choice);
        if (!reason.isEmpty())
            user.type(window, "edtIndeferir", reason);
        user.expect(std::move(answers));
        user.click(window, "Gravar");
        // No new search is made here, so the count also shows that the window refreshed its own
        // list after saving.
        EXPECT_EQ(user.grid(window, "dbg").count(), answered ? 0 : 1);
        window.reject();
    }
    Record latest() const
    {
        // The highest key is the newest request, answered or not. It reads only the requests
        // table, so it still works once the sale is gone.
        return db.first("select * from funSolicitacaoVenda where idVenda = ? order by idSolicitacaoVenda desc limit 1",
                        sale.id);
    }
    /// An instalment of the sale that was deleted: its link goes with the sale, the invoice stays.
    int deletedInstalment() const
    {
        // With flExcluida set, the invoice keeps the sale neither from being requested for
        // deletion nor from being deleted.
        const int idFatura = db.value(R"(
            insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura, flExcluida)
            values (7, '001', getdate(), 100, true) returning idFatura)")
                                 .integer();
        db.run("insert into funFaturaVenda (idFatura, idVenda, idFormaPagamento) values (?, ?, 1)", idFatura, sale.id);
        return idFatura;
    }

    static constexpr char filed[] = "Solicitação Cadastrada com Sucesso!";
};

} // namespace

TEST_F(SaleDeletion, AGrantedRequestDeletesTheSaleAndOutlivesIt)
{
    // This row and the inserts below give the deletion something to remove in the dependent
    // tables; without them a count of 0 there would prove little.
    const int idFatura = deletedInstalment();
    db.run(R"(insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro)
              values (?, 1, 1, 1))",
           sale.id);
    db.run(
        "insert into funObsDetalhamentoVenda (idVenda, dsObsDetalhamentoVenda, idUsuarioCadastro) values (?, 'x', 1)",
        sale.id);
    db.run("insert into funArquivoVenda (idVenda, idTipoArquivo, nmArquivo) values (?, 3, '250101000000000-a.pdf')",
           sale.id);
    followUp({error("Não existe uma solicitação pendente para a venda selecionada!")});
    // A reason of spaces counts as none, and nothing is stored: the next filing succeeds, which a
    // pending request would prevent.
    file("   ", {error("O motivo da solicitação é obrigatório!")});
    // The stored reason loses its outer spaces but keeps the inner one.
    file("  Cliente errado  ", {info(filed)});
    EXPECT_EQ(latest().text("dsMotivo"), "Cliente errado");
    EXPECT_EQ(latest().text("cdVenda"), sale.code);
    // Only the error is queued, so the refusal has to come before any reason is asked for.
    request({error("Já existe uma solicitação pendente para a esta venda!")});
    followUp({info("Solicitação ainda pendente!")});

    answer("Deferir", {}, {info("Venda Excluída Com Sucesso!")});
    EXPECT_EQ(count("funVenda where idVenda = ?", sale.id), 0);
    // Sql::name puts the table into the statement as a name, where a plain text argument would be
    // a value.
    for (const char* table : {"funServicoPrestadoVenda", "funObsDetalhamentoVenda", "funArquivoVenda",
                              "fisDestinatarioNFSe", "funHistoricoVenda", "funFaturaVenda"})
        EXPECT_EQ(count("? where idVenda = ?", Sql::name(table), sale.id), 0) << table;
    EXPECT_EQ(count("cntFatura where idFatura = ? and flExcluida", idFatura), 1);
    const Record granted = latest();
    EXPECT_EQ(granted.text("dsAtendimento"), "VENDA REMOVIDA");
    EXPECT_EQ(granted.integer("idStatus"), 2);
    EXPECT_EQ(granted.integer("idUsuarioAtende"), Geral.idUsuario);

    // Listed among the answered ones by its number, and shown granted and closed.
    auto& window = registry(true);
    Grid& list = user.grid(window, "dbg");
    ASSERT_EQ(list.count(), 1);
    // The request keeps its own copy of the sale's number, which is why a search by sale still
    // finds it after the sale's row is deleted.
    EXPECT_EQ(list.rows().first().text("cdVenda"), sale.code);
    user.doubleClick(list);
    EXPECT_EQ(user.read(window, "rgDeferir"), "Deferir");
    EXPECT_FALSE(user.canUse(window, "Gravar"));
    window.reject();
    // With the request answered and the sale gone, the procedure rejects even a refusal, so a
    // closed request cannot be answered again past the disabled button.
    EXPECT_THROW(db.call("SP_Deleta_VendaComponente", {{"@idVenda", sale.id},
                                                       {"@idSolicitacaoVenda", granted["idSolicitacaoVenda"]},
                                                       {"@flDeferido", false}}),
                 ProcedureRefused);
}

TEST_F(SaleDeletion, ARefusalWithNoReasonIsARefusal)
{
    file("Venda repetida", {info(filed)});
    answer("Indeferir", {}, {info("Solicitação Indeferida com sucesso!")});
    EXPECT_EQ(count("funVenda where idVenda = ?", sale.id), 1);
    // The empty text does not mean pending: dtAtendida is what marks the request as answered.
    EXPECT_EQ(latest().text("dsAtendimento"), "");
    EXPECT_FALSE(latest().isNull("dtAtendida"));

    // The same menu entry that reports a pending request now opens a view of the answered one,
    // with its date filled in.
    followUp({dialog<TfrmExibeSolicitacao>([&](auto& view) {
        EXPECT_FALSE(user.read(view, "dtAtendida").isEmpty());
        user.click(view, "Fechar");
    })});
    auto& window = registry(true);
    user.doubleClick(user.grid(window, "dbg"));
    EXPECT_EQ(user.read(window, "rgDeferir"), "Indeferir");
    window.reject();
    // Answered, the branch may ask again.
    file("Venda repetida, de novo", {info(filed)});
    // The refused request stays beside the new one; only a pending request blocks another filing.
    EXPECT_EQ(count("funSolicitacaoVenda where idVenda = ?", sale.id), 2);
}

TEST_F(SaleDeletion, WhatTheSaleGainsKeepsItFromGoing)
{
    const int line = sale.sell(44, 350);
    request({error("A venda selecionada possui parcelas e/ou componentes lançados!")});
    // The same rule holds in the database, so a caller that bypasses the editor is refused too.
    EXPECT_THROW(db.call("SPIfunSolicitacaoVenda", {{"@idVenda", sale.id}, {"@dsMotivo", "Engano"}}), ProcedureRefused);
    db.run("delete from funComponenteVenda where idComponenteVenda = ?", line);
    file("Engano", {info(filed)});

    // A line sold after the filing is found when the request is granted; nothing is answered.
    sale.sell(44, 350);
    // The last argument expects the request to stay in the list, since the failed grant must leave
    // it pending.
    answer("Deferir", {}, {error("A venda não pode ser excluída, pois possui componentes lançados.")}, false);
    EXPECT_EQ(count("funVenda where idVenda = ?", sale.id), 1);
    EXPECT_TRUE(latest().isNull("dtAtendida"));
    db.run("delete from funComponenteVenda where idVenda = ?", sale.id);
    // The components were just removed, so this credit row alone causes the refusal below, even
    // with a value of 0.
    db.run(R"(insert into funVendaOSCreditoFuturo (idVenda, idOS, vlCredito, idUsuarioRegistro)
              select ?, min(idOS), 0, 1 from funOS)",
           sale.id);
    EXPECT_THROW(db.call("SP_Deleta_VendaComponente", {{"@idVenda", sale.id},
                                                       {"@idSolicitacaoVenda", latest()["idSolicitacaoVenda"]},
                                                       {"@flDeferido", true}}),
                 ProcedureRefused);
    // The refused call left no trace on the request, which can still be answered later.
    EXPECT_TRUE(latest().isNull("dtAtendida"));
}

TEST_F(SaleDeletion, TheBuyerIsFoundByTheStartOfTheName)
{
    file("Engano", {info(filed)});
    const QString buyer =
        db.value("select P.nmPessoa from funVenda V join tbgPessoa P using (idPessoa) where idVenda = ?", sale.id)
            .text();
    auto& window = user.open<TfrmExclusaoVenda>("Solicitações de Exclusão de Venda");
    user.search(window, "Comprador", buyer.left(3));
    EXPECT_TRUE(user.grid(window, "dbg").rows().integers("idVenda").contains(sale.id));
    // Letters two to four of the name: for a buyer MARIA the first search is MAR and this one ARI.
    // A search matching anywhere in the name would wrongly list the sale here.
    user.search(window, "Comprador", buyer.mid(1, 3));
    EXPECT_FALSE(user.grid(window, "dbg").rows().integers("idVenda").contains(sale.id));
}

TEST_F(SaleDeletion, TheEmptySearchListsEveryRequestPastTheFirstHundred)
{
    // The sales of a hundred older requests need not exist any longer.
    db.run(R"(insert into funSolicitacaoVenda (idVenda, cdVenda, dtSolicitacao, idUsuarioSolicitacao, dsMotivo)
              select -n, n, getdate() - interval '1 day', ?, 'Engano' from generate_series(1, 100) n)",
           Geral.idUsuario);
    // Filed after a hundred requests dated a day earlier, so it is at least the 101st in order of
    // age and falls outside the first list.
    file("Engano", {info(filed)});
    const int newest = latest().integer("idSolicitacaoVenda");
    auto& window = user.open<TfrmExclusaoVenda>("Solicitações de Exclusão de Venda");
    EXPECT_EQ(user.grid(window, "dbg").count(), 100);
    EXPECT_FALSE(user.grid(window, "dbg").rows().integers("idSolicitacaoVenda").contains(newest));
    user.choose(window, "cmbLocalizaPor", "");
    user.search(window, {}, "*");
    // Compared with the stored count and not with 101, so other pending requests in the test data
    // do no harm.
    EXPECT_EQ(user.grid(window, "dbg").count(), count("funSolicitacaoVenda where dtAtendida is null"));
    EXPECT_TRUE(user.grid(window, "dbg").rows().integers("idSolicitacaoVenda").contains(newest));
}
