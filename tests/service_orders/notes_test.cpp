/*
 * Checks the notes, observations and after-service questionnaire of a stored order, through the
 * form and against the tables. The fixture opens the "Infor. Extras" page; tests of other pages
 * point page elsewhere before clicking. Helpers such as note, typed and answer build or drive the
 * dialogs, and the answers are handed over before the click that opens them. Failures are provoked
 * in the database, by a temporary unique index, a second connection or a failing statement, and
 * the dialog must then keep what was typed so that a retry succeeds.
 */
#include "StoredOrder.h"
#include "core/forms/versoes.h"
#include "service_orders/notes/ufrmCadInformacaoExtra.h"
#include "service_orders/notes/ufrmScript.h"

namespace {

constexpr int elogio = 1, reclamacao = 2, atendimento = 2;

class OrderNotes : public StoredOrder {
protected:
    OrderNotes() { open("Infor. Extras"); }

    using Steps = std::function<void(TfrmCadInformacaoExtra&)>;
    Answer note(const Steps& steps)
    {
        // The steps are copied into the handler, which runs after note has returned.
        return dialog<TfrmCadInformacaoExtra>([steps](TfrmCadInformacaoExtra& dialog) {
            steps(dialog);
            // A dialog that closed itself on saving is left alone, since reject would overwrite
            // its result. One that is still open must be closed, or the modal call would not
            // return.
            if (dialog.isVisible())
                dialog.reject();
        });
    }
    /// Types a note of the kind and subject, with that grade, and saves it.
    Steps writes(int kind, int subject, const QString& text, const QString& grade)
    {
        // Everything is captured by value because the steps run later. The grade is the caption of
        // a button, such as "9", so it is clicked and not typed.
        return [=, this](TfrmCadInformacaoExtra& dialog) {
            user.choose(dialog, "cbbTIpo", kind);
            user.choose(dialog, "cbbAssunto", subject);
            user.type(dialog, "edtCliente", "MARTA");
            user.type(dialog, "edtDescricao", text);
            user.click(dialog, grade);
            user.click(dialog, "Gravar");
        };
    }
    Grid& notes() { return user.grid(*page, "lstInforExtras"); }
    /// Picks a question of the script and, unless the text is null, types its answer.
    void answer(TfrmScript& script, const QString& question, const QString& text)
    {
        auto& tree = user.find<QTreeWidget>(script, "trvTopicoQuestoes");
        // The search is recursive because a question may lie below a topic. The text must match a
        // question exactly, as first needs a list that is not empty.
        tree.setCurrentItem(tree.findItems(question, Qt::MatchExactly | Qt::MatchRecursive).first());
        // A null QString just shows the question, while "" is not null and so erases the answer.
        if (!text.isNull())
            user.type(script, "mmoResposta", text);
    }
    Answer typed(const QString& text)
    {
        return dialog<TfrmSimples>([=, this](TfrmSimples& box) {
            user.type(box, "Digite a sua observação:", text);
            user.click(box, "OK");
        });
    }
    /// The order has a line in the table already: the second is refused once, with the box kept open, then stored.
    Answer typedAfterARefusal(const QString& table, const QString& text)
    {
        return dialog<TfrmSimples>([=, this](TfrmSimples& box) {
            // With one row of this order stored, a second breaks the index. The table must not
            // hold two rows for any order at this point, or the index itself could not be created.
            // The table's name goes in through Sql::name, as an identifier and not as a value.
            db.run("create unique index umaPorOS on ? (idOS)", Sql::name(table));
            user.type(box, "Digite a sua observação:", text);
            user.expect({error("Tentativa de inserir falhou!")});
            user.click(box, "OK");
            ASSERT_TRUE(box.isVisible());
            EXPECT_EQ(user.read(box, "Digite a sua observação:"), text);
            // With the index gone, the second OK stores the text still in the box, without typing
            // it again.
            db.run("drop index umaPorOS");
            user.click(box, "OK");
        });
    }
};

TEST_F(OrderNotes, PraiseAndComplaintAreGradedAndLeaveHistory)
{
    click("Cadastrar Elogio/Reclamação",
          {note([&](TfrmCadInformacaoExtra& dialog) {
               EXPECT_EQ(user.read(dialog, "cbbFilial"),
                         db.value("select nmFilial from tbgFilial where idFilial = 1").text());
               // Queued before writes runs, because its last step clicks "Gravar": "equipe muito
               // atenciosa" has three words, two short of the minimum.
               user.expect({error("A informação deve conter no mínimo 5 palavras!")});
               writes(elogio, atendimento, "equipe muito atenciosa", "9")(dialog);
               // Exactly five words, the least that passes, so the next refusal can come from the
               // grade alone.
               user.type(dialog, "edtDescricao", "curto mas de cinco palavras");
               user.click(dialog, "Sem Nota");
               user.expect({error("A nota deve ser entre 0 e 10!")});
               user.click(dialog, "Gravar");
               // Zero is the lower bound and a real grade, unlike "Sem Nota"; the count below
               // finds it stored as vlNota = 0.
               user.click(dialog, "0");
               user.click(dialog, "Gravar");
           }),
           info("Inserção Feita com Sucesso!")});
    // A refused write keeps the dialog open with what was typed, and leaves no history.
    db.run("create unique index umaNotaPorOS on funInformacaoExtra (idOS)");
    click("Cadastrar Elogio/Reclamação",
          {note([&](TfrmCadInformacaoExtra& dialog) {
               user.expect({error("Tentativa de inserir falhou!")});
               writes(reclamacao, atendimento, "a sala ficou fria a noite toda", "4")(dialog);
               ASSERT_TRUE(dialog.isVisible());
               EXPECT_EQ(user.read(dialog, "edtDescricao"), "a sala ficou fria a noite toda");
               db.run("drop index umaNotaPorOS");
               user.click(dialog, "Gravar");
           }),
           info("Inserção Feita com Sucesso!")});
    EXPECT_EQ(notes().rows().texts("nmTipoInclusao"), QStringList({"Elogio", "Reclamação"}));
    EXPECT_EQ(count("funInformacaoExtra where idOS = ? and vlNota = 0 and idTipoInclusao = ? and idFilial = 1 "
                    "and idUsuario = ? and nmCliente = 'MARTA'",
                    idOS, elogio, Geral.idUsuario),
              1);

    // A change dates the note anew. One that finds the note gone writes no history, and the dialog stays; put back
    // meanwhile, the note is another workstation's change, which the dialog does not write over.
    db.run("update funInformacaoExtra set dtRegistro = '2020-01-01' where idOS = ?", idOS);
    user.select(notes(), "nmTipoInclusao", "Reclamação");
    const Record complaint = notes().current();
    const auto other = otherWorkstation();
    click("Alterar Elogio/Reclamação", {note([&](TfrmCadInformacaoExtra& dialog) {
              EXPECT_EQ(user.read(dialog, "edtDescricao"), "a sala ficou fria a noite toda");
              user.type(dialog, "edtDescricao", "a sala ficou fria a noite inteira");
              // Negating the key hides the row without losing it: note 12 becomes -12, and an
              // update looking for 12 finds nothing.
              other->run("update funInformacaoExtra set idInforExtra = -idInforExtra where idInforExtra = ?",
                         complaint["idInforExtra"]);
              user.expect({error("Tentativa de Alterar falhou!")});
              user.click(dialog, "Gravar");
              ASSERT_TRUE(dialog.isVisible());
              EXPECT_EQ(user.read(dialog, "edtDescricao"), "a sala ficou fria a noite inteira");
              // Turns -12 back into 12. The row is found again, but it has been changed since the
              // dialog read it, so the save is refused for another reason.
              other->run("update funInformacaoExtra set idInforExtra = -idInforExtra where idInforExtra < 0");
              user.expect({error(VersoesLidas::alteradoPorOutro)});
              user.click(dialog, "Gravar");
              ASSERT_TRUE(dialog.isVisible());
          })});
    // The two lines are those of the inclusions; neither refused change added one.
    EXPECT_EQ(history().size(), 2);
    // Opening the dialog anew reads the note as it now stands, so the same change goes through.
    click("Alterar Elogio/Reclamação", {note([&](TfrmCadInformacaoExtra& dialog) {
                                            user.type(dialog, "edtDescricao", "a sala ficou fria a noite inteira");
                                            user.click(dialog, "Gravar");
                                        }),
                                        info("Alteração Feita com Sucesso!")});
    EXPECT_EQ(count("funInformacaoExtra where idOS = ? and dtRegistro > '2020-01-02' "
                    "and dsInformacao = 'a sala ficou fria a noite inteira'",
                    idOS),
              1);

    // Answering no must leave the note in place. The history below holds a single exclusion line,
    // the one from the answer yes.
    click("Excluir Elogio/Reclamação", {no("Deseja realmente excluir este elogio/reclamação?")});
    click("Excluir Elogio/Reclamação", {yes("Deseja realmente excluir este elogio/reclamação?")});
    EXPECT_EQ(notes().rows().texts("nmTipoInclusao"), QStringList({"Elogio"}));
    EXPECT_EQ(history(), QStringList({"INCLUÍDO ELOGIO/RECLAMAÇÃO.", "INCLUÍDO ELOGIO/RECLAMAÇÃO.",
                                      "ALTERADO ELOGIO/RECLAMAÇÃO.", "EXCLUÍDO ELOGIO/RECLAMAÇÃO."}));
}

TEST_F(OrderNotes, SpacesCountAsTypedAndTheAuthorNeedsARight)
{
    // Any user but the one logged in will do; ordering by the id makes the choice repeatable.
    const int inactive =
        db.value("select idUsuario from vwUsuario where idUsuario <> ? order by 1 limit 1", Geral.idUsuario).integer();
    // The view's idUsuario is matched with idPessoa here, so the two must carry the same number.
    db.run("update segUsuario set dtInativo = getdate() where idPessoa = ?", inactive);
    // Inserted directly, so that the note's author is the inactive user and its five words were
    // not typed in the dialog.
    db.run(R"(insert into funInformacaoExtra (idOS, idTipoInclusao, idTipoAssunto, dsInformacao, vlNota, idUsuario)
              values (?, 1, 2, 'colado sem digitar os espaços', 8, ?))",
           idOS, inactive);
    deny(113053370);
    // The page is hidden and opened again so that it shows the inserted note and takes the denied
    // right into account.
    page->hide();
    open("Infor. Extras");
    user.select(notes(), "nmTipoInclusao", "Elogio");
    // A double click opens the note for reading: neither the text nor "Gravar" can be used. The
    // steps leave the dialog open, and note rejects it.
    user.expect({note([&](TfrmCadInformacaoExtra& dialog) {
        EXPECT_FALSE(user.canUse(dialog, "Gravar"));
        EXPECT_FALSE(user.canUse(dialog, "edtDescricao"));
    })});
    user.doubleClick(notes());
    click("Alterar Elogio/Reclamação",
          {note([&](TfrmCadInformacaoExtra& dialog) {
               // Without the right, the author stays locked even when the note is being changed,
               // and the inactive user's name is still shown.
               EXPECT_FALSE(user.canUse(dialog, "cbbUsuario"));
               EXPECT_EQ(user.read(dialog, "cbbUsuario"),
                         db.value("select Usuario from vwUsuario where idUsuario = ?", inactive).text());
               // Four spaces were loaded; a deleted one still counts.
               user.type(dialog, "edtDescricao", "sem espacos");
               user.click(dialog, "Gravar");
           }),
           error("no mínimo 5 palavras!")});
}

TEST_F(OrderNotes, ObservationsOfTheFirstPage)
{
    // From here on, page is the form's first page and no longer the one the fixture opened.
    page = &user.page(*form, "Ordem de Servico");
    // An empty observation is accepted and stored. It is also the first row that
    // typedAfterARefusal needs for its collision.
    click("Nova Observação", {typed("")});
    click("Nova Observação", {typedAfterARefusal("funObservacaoOS", "família pediu discrição")});
    // Two rows, not three: the refused attempt left nothing behind.
    EXPECT_EQ(user.grid(*page, "LsvObservacao").rows().texts("dsObservacao"),
              QStringList({"", "família pediu discrição"}));
    EXPECT_EQ(count("funObservacaoOS where idOS = ? and idFilial = ?", idOS, Geral.idFilialUsuario), 2);
    // Unlike praise and complaints, these observations write no history.
    EXPECT_TRUE(history().isEmpty());
    // Stored by itself: a list that cannot be read again after it must not read as if it were not.
    failStatementAfterCommitWith("from funObservacaoOS O");
    click("Nova Observação", {typed("velório às dez"), error("A observação foi incluída.\r\rPorém, não foi possível "
                                                             "atualizar a lista:\rfalha provocada")});
    EXPECT_TRUE(failureHappened());
    // Exactly one row shows that the failed refresh neither undid the insert nor repeated it.
    EXPECT_EQ(count("funObservacaoOS where idOS = ? and dsObservacao = 'velório às dez'", idOS), 1);
}

TEST_F(OrderNotes, DetailObservationsStayOnceTheOrderIsExecuted)
{
    page = &user.page(*form, "Detalhamento");
    click("Incluir Observação", {typed("urna lacrada")});
    // The first observation is already in funObsDetalhamento, as the provoked collision requires.
    click("Incluir Observação", {typedAfterARefusal("funObsDetalhamento", "flores brancas")});
    Grid& list = user.grid(*page, "lsvObsDetalhamento");
    EXPECT_EQ(list.rows().texts("dsObsDetalhamento"), QStringList({"urna lacrada", "flores brancas"}));
    user.tick(list, "dsObsDetalhamento", "urna lacrada");

    // The status changes after the row was ticked, so the refusal concerns the order and not an
    // empty selection.
    change("idStatusOS = 2");
    click("Excluir Observação", {info("Não é possível Excluir Observações quando a OS estiver definida como "
                                      "'EXECUTADA' ou 'CONCLUÍDA'.")});
    EXPECT_EQ(count("funObsDetalhamento where idOS = ?", idOS), 2);
    change("idStatusOS = 1");
    // The tick outlives the refusal, so the observation goes without being ticked again. The empty
    // list of answers means that no confirmation is asked.
    click("Excluir Observação", {});
    EXPECT_EQ(list.rows().texts("dsObsDetalhamento"), QStringList({"flores brancas"}));
}

// Another workstation removes one of the observations that this clerk ticks too: the removal takes the other away,
// and is no error for the one that is gone already.
TEST_F(OrderNotes, ADetailObservationRemovedMeanwhileIsNoError)
{
    page = &user.page(*form, "Detalhamento");
    click("Incluir Observação", {typed("urna lacrada")});
    click("Incluir Observação", {typed("flores brancas")});
    Grid& list = user.grid(*page, "lsvObsDetalhamento");
    // Both rows are ticked while they still exist; the other workstation deletes one afterwards,
    // with this list not yet refreshed.
    for (const char* observation : {"urna lacrada", "flores brancas"})
        user.tick(list, "dsObsDetalhamento", observation);
    otherWorkstation()->run("delete from funObsDetalhamento where idOS = ? and dsObsDetalhamento = 'urna lacrada'",
                            idOS);
    // No answer is queued, so no message is expected although one of the two rows is already gone.
    click("Excluir Observação", {});
    EXPECT_EQ(count("funObsDetalhamento where idOS = ?", idOS), 0);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(OrderNotes, QuestionnaireIsStoredWholeAndReadAgain)
{
    click("Pós-Serviço", {dialog<TfrmScript>([&](TfrmScript& script) {
              answer(script, "Questionário: 1", "Muito bem");
              answer(script, "Questionário: 2", "Não");
              answer(script, "Questionário: 3", "Tudo certo");
              answer(script, "Questionário: 2", ""); // erased: no answer
              // Picking the question again must bring back its answer, which so far is held by the
              // dialog and not by the database.
              answer(script, "Questionário: 1", QString());
              EXPECT_EQ(user.read(script, "mmoResposta"), "Muito bem");
              // Makes the storing of an answer fail. The run's own record must then be undone as
              // well, which the count of 0 checks.
              failStatementWith("SPItbgRespostaScript");
              user.expect({info("Erro ao Salvar as Respostas!")});
              user.click(script, "Finalizar Atendimento");
              EXPECT_EQ(count("funRegistroPosServico where idOS = ?", idOS), 0);
              user.expect({info("Respotas Salvas com Sucesso!")});
              // The failure strikes once, and the answers are still in the dialog, so a second
              // click is enough.
              user.click(script, "Finalizar Atendimento");
          })});
    // Question 2 was erased and has no row, so the answers to questions 1 and 3 are what remains.
    EXPECT_EQ(db.query(R"(select idPergunta, nmResposta from tbgRespostaScript
                          join funRegistroPosServico using (idRegistroPosServico) where idOS = ? order by 1)",
                       idOS)
                  .texts("nmResposta"),
              QStringList({"Muito bem", "Tudo certo"}));

    Grid& runs = user.grid(*page, "lvObservacoesInforExtras");
    // Two attempts were made, but the failed one must not show up as a run.
    ASSERT_EQ(runs.count(), 1);
    user.expect({dialog<TfrmScript>([&](TfrmScript& script) {
        // A stored run opens for reading: its answers can be looked at, but it cannot be finished
        // again.
        EXPECT_FALSE(user.canUse(script, "Finalizar Atendimento"));
        answer(script, "Questionário: 3", QString());
        EXPECT_EQ(user.read(script, "mmoResposta"), "Tudo certo");
        script.reject();
    })});
    runs.selectFirst();
    user.doubleClick(runs);
}

/// The line falls as the commit of the answers is answered, and the server is out of reach: the clerk reads that they
/// may be stored, not that they failed. Once the server is back, finishing again learns that they are stored, stores no
/// second run, and closes the questionnaire as finished.
TEST_F(OrderNotes, QuestionnaireInDoubtIsFinishedOnce)
{
    // The form's connection is moved onto a line that can be broken on demand. This comes before
    // the questionnaire is opened, so its statements go through that line.
    LossyLine line;
    db.open(line.server(), databaseName);
    // A connection of its own, which can still count the runs while the form's line is down.
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    const auto runs = [&] {
        return onlooker->value("select count(*) from funRegistroPosServico where idOS = ?", idOS).integer();
    };
    click("Pós-Serviço", {dialog<TfrmScript>([&](TfrmScript& script) {
              answer(script, "Questionário: 1", "Muito bem");
              // Both faults are set before the click: the commit reaches the server, its answer is
              // lost, and the form cannot connect again to ask what became of it.
              line.loseNextCommitAnswer();
              line.thenUnreachable();
              user.expect({error("o que foi feito pode estar gravado")});
              user.click(script, "Finalizar Atendimento");
              // The run is stored although the clerk was shown an error, so a blind second insert
              // would make two.
              EXPECT_EQ(runs(), 1);
              ASSERT_TRUE(script.isVisible());

              line.setUnreachable(false);
              // The dialog finds its earlier commit and says so, instead of reporting a new save.
              user.expect({info("as respostas já estavam gravadas")});
              user.click(script, "Finalizar Atendimento");
              EXPECT_EQ(runs(), 1);
              // EXPECT and not ASSERT, so that the handler goes on to the reject below and a
              // dialog left open cannot hold up the test.
              EXPECT_FALSE(script.isVisible()) << "left open to be finished again";
              if (script.isVisible())
                  script.reject();
          })});
    // Joins the answers of all the order's runs: a second run would give "Muito bem, Muito bem".
    EXPECT_EQ(onlooker
                  ->value(R"(select string_agg(nmResposta, ', ') from tbgRespostaScript
                                 join funRegistroPosServico using (idRegistroPosServico) where idOS = ?)",
                          idOS)
                  .text(),
              "Muito bem");
}

} // namespace
