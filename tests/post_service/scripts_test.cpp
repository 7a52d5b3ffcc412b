/*
 * Checks the editing of questionnaire scripts: their creation with a fixed set of slots, the
 * questions put in those slots, and the links to branches, order types and plans. Several tests
 * make a statement fail or change rows from a second workstation while a dialog is open, then look
 * at both the grid and the tables, since a change must be complete or absent. Answers are queued
 * in the order in which the windows appear. The last test covers the note types and subjects.
 */
#include "core/cores.h"
#include "core/forms/ufrmCad_SP.h"
#include "core/forms/versoes.h"
#include "post_service/scripts/ufrmEditaMensagemPosServico.h"
#include "post_service/scripts/ufrmMontaCheckBox.h"
#include "support/FormTest.h"

class Scripts : public FormTest {
protected:
    TfrmCad_SP& openOn(int idScript)
    {
        auto& form = user.open<TfrmCad_SP>("Modelo Script");
        form.Localiza(idScript);
        return form;
    }

    // Builds the answer without running it. The text is captured by value because the handler runs
    // later, when the argument may no longer exist.
    Answer written(const QString& text)
    {
        return dialog<TfrmEditaMensagemPosServico>([this, text](auto& editor) {
            user.type(editor, "Mensagem", text);
            user.click(editor, "Salvar");
        });
    }
};

TEST_F(Scripts, ANewScriptHasAllItsSlotsOrDoesNotExist)
{
    auto& form = user.open<TfrmCad_SP>("Modelo Script");
    user.click(form, "Inclui");
    user.type(form, "Nome Script", "Novo");
    // Makes the insertion of the slots fail once; the second click on Grava goes through.
    failStatementWith("SPItbgTopicoScript");
    user.expect({error("Tentativa de Inserir falhou!")});
    user.click(form, "Grava");
    // The script row must vanish together with its failed slots, and the messages page stays
    // closed as there is no saved script to hold them.
    EXPECT_EQ(count("tbgScript where nmScript = 'Novo'"), 0);
    EXPECT_FALSE(user.canUse(form, "Mensagens"));

    // The form still holds the typed name, so saving again is enough. It creates eight slots: one
    // each of topics 14, 15 and 17, and five of topic 16.
    user.click(form, "Grava");
    EXPECT_EQ(user.grid(user.page(form, "Mensagens")).rows().integers("idTopico"),
              (QList{14, 15, 16, 16, 16, 16, 16, 17}));
    user.expect({yes("Deseja realmente excluir")});
    user.click(form, "Exclui");
    EXPECT_EQ(count("tbgScript where nmScript = 'Novo'"), 0);

    // This script is refused even though the user confirms, so the confirmation and the error both
    // have to be queued.
    form.Localiza(4);
    user.expect({yes("Deseja realmente excluir"), error("Tentativa de Excluir falhou!")});
    user.click(form, "Exclui");
}

TEST_F(Scripts, QuestionsAreAddedEditedAndRemoved)
{
    QWidget& page = user.page(openOn(2), "Mensagens");
    Grid& slotList = user.grid(page);
    for (const int position : {2, 3}) {
        user.select(slotList, "nnSequencia", position);
        // The first click fills the slot, and the second must be turned away because the selection
        // is still on that slot.
        user.expect({written("Gostou?"), info("Mensagem Incluida com Sucesso"), info("já tem uma pergunta")});
        user.click(page, "Incluir");
        user.click(page, "Incluir");
        EXPECT_EQ(slotList.current().integer("nnSequencia"), position);
        // Of the two slots only the one at position 3 gets a funPerguntaPosOS row. It is also the
        // slot left selected for the editing below, which needs that row.
        EXPECT_EQ(slotList.current().isNull("idPerguntaPosOS"), position == 2);
    }

    user.expect({dialog<TfrmEditaMensagemPosServico>([&](auto& editor) {
                     user.type(editor, "Mensagem", "Aprovou?");
                     // The failure hits the funPerguntaPosOS update, yet the wording in
                     // tbgPerguntas must stay unchanged too: both are saved or neither. The editor
                     // remains open, so the second click can save.
                     failStatementWith("SPUfunPerguntaPosOS");
                     user.expect({error("Erro ao Alterar a Mensagem")});
                     user.click(editor, "Salvar");
                     EXPECT_EQ(count("tbgPerguntas where nmPergunta = 'Aprovou?'"), 0);
                     user.click(editor, "Salvar");
                 }),
                 info("Mensagem Alterada com Sucesso")});
    user.click(page, "Editar");
    EXPECT_EQ(slotList.current().text("nmPergunta"), "Aprovou?");

    // The second removal finds the slot already empty, hence the error.
    user.expect({info("Mensagem Removida com Sucesso"), error("Erro ao Remover a Mensagem")});
    user.click(page, "Remover");
    user.click(page, "Remover");
    // Removal keeps the question's text and marks the entry as deactivated instead of deleting it.
    EXPECT_EQ(
        count("tbgQuestionario join funPerguntaPosOS using (idPerguntaPosOS) where flDesativado and dsPergunta = ?",
              "Aprovou?"),
        1);
}

TEST_F(Scripts, AQuestionCorrectedAtAnotherWorkstationIsNotWrittenOver)
{
    QWidget& page = user.page(openOn(2), "Mensagens");
    user.select(user.grid(page), "nnSequencia", 3);
    user.expect({written("Gostou?"), info("Mensagem Incluida com Sucesso")});
    user.click(page, "Incluir");
    const Value question = user.grid(page).current()["idPergunta"];
    user.expect({dialog<TfrmEditaMensagemPosServico>([&](auto& editor) {
        user.type(editor, "Mensagem", "Aprovou?");
        // The change comes after the editor has read the question and before it saves, which is
        // what makes the save stale.
        otherWorkstation()->run("update tbgPerguntas set nmPergunta = 'Gostou do atendimento?' where idPergunta = ?",
                                question);
        user.expect({error(VersoesLidas::alteradoPorOutro)});
        user.click(editor, "Salvar");
        // A refused save leaves the editor open with what was typed, so the test has to close it
        // itself.
        EXPECT_TRUE(editor.isVisible());
        editor.reject();
    })});
    user.click(page, "Editar");
    EXPECT_EQ(count("tbgPerguntas where idPergunta = ? and nmPergunta = 'Gostou do atendimento?'", question), 1);
    EXPECT_EQ(count("funPerguntaPosOS where dsPergunta = 'Aprovou?'"), 0);
}

TEST_F(Scripts, LinksAreOfferedOnceAndRemovedByTick)
{
    auto& form = openOn(2);
    for (const char* caption : {"Filiais", "Tipo OS", "Plano Exequor"}) {
        QWidget& page = user.page(form, caption);
        user.expect({dialog<TfrmMontaCheckBox>([&](auto& picker) {
            user.click(picker, "Marcar / Desmarcar Todos");
            user.click(picker, "OK");
        })});
        user.click(page, "Incluir");
        EXPECT_GT(user.grid(page).count(), 1) << caption;
        // The picker offers only what is not linked yet. After everything was linked nothing is
        // left to tick, so OK raises the error and keeps the picker open until it is rejected.
        user.expect({dialog<TfrmMontaCheckBox>([&](auto& picker) {
            user.click(picker, "Marcar / Desmarcar Todos");
            user.expect({error("Não Foi selecionado Nenhum Item!")});
            user.click(picker, "OK");
            picker.reject();
        })});
        user.click(page, "Incluir");

        // Removing with no row ticked is an error; only after ticking does the same button empty
        // the page.
        user.expect({error("Marque na lista")});
        user.click(page, "Remover");
        user.check(page, "Marcar / Desmarcar todos");
        user.click(page, "Remover");
        EXPECT_EQ(user.grid(page).count(), 0) << caption;
    }
    user.search(form, "Filial", db.value("select nmFilial from tbgFilial where idFilial = 1").text());
    // Script 2 lost all its branches in the loop, so the search by branch 1 must no longer find
    // it.
    EXPECT_THAT(user.grid(form).rows().integers("idScript"), testing::UnorderedElementsAre(3, 4));
}

// The chooser offers what the script lacks as it opens; another workstation links one of those meanwhile. OK links
// the rest, and that one once, with no error.
TEST_F(Scripts, ALinkGivenMeanwhileIsNotGivenTwice)
{
    const struct {
        const char *caption, *table, *column, *offered;
    } cases[] = {
        {"Filiais", "tbgScriptFilial", "idFilial", "select min(idFilial) from tbgFilial where not flDesativada"},
        {"Tipo OS", "tbgScriptTipoOS", "idTipoOS", "select min(idTipoOS) from funTipoOS where not flDesativado"},
        {"Plano Exequor", "tbgScriptServico", "idServico",
         "select min(idServico) from cntServico where flAtivo and flUnico and flAdministrativo"}};
    auto& form = openOn(2);
    for (const auto& [caption, table, column, offered] : cases) {
        SCOPED_TRACE(caption);
        // Sql::name puts the table in as an identifier, not as a quoted value. Starting with no
        // links ensures that the one taken below is among those offered.
        db.run(Sql("delete from ? where idScript = 2", Sql::name(table)));
        const int taken = db.value(offered).integer();
        QWidget& page = user.page(form, caption);
        user.expect({dialog<TfrmMontaCheckBox>([&](auto& picker) {
            user.click(picker, "Marcar / Desmarcar Todos");
            // The other link is made after the ticks and before OK, so the picker's list is
            // already out of date when it is confirmed.
            otherWorkstation()->run(
                Sql("insert into ? (idScript, ?) values (2, ?)", Sql::name(table), Sql::name(column), taken));
            user.click(picker, "OK");
        })});
        user.click(page, "Incluir");
        EXPECT_EQ(count("? where idScript = 2 and ? = ?", Sql::name(table), Sql::name(column), taken), 1);
        // The grid must also show the link made elsewhere, not just those added here.
        EXPECT_EQ(user.grid(page).count(), count("? where idScript = 2", Sql::name(table)));
        EXPECT_GT(user.grid(page).count(), 1);
    }
}

// The page lists two links; another workstation removes one of them meanwhile. Removing both here takes the other
// away, and is no error for the one that is gone already.
TEST_F(Scripts, ALinkRemovedMeanwhileIsNoError)
{
    const struct {
        const char *caption, *table, *column, *linkable;
    } cases[] = {
        {"Filiais", "tbgScriptFilial", "idFilial", "select idFilial from tbgFilial order by 1 limit 2"},
        {"Tipo OS", "tbgScriptTipoOS", "idTipoOS", "select idTipoOS from funTipoOS order by 1 limit 2"},
        {"Plano Exequor", "tbgScriptServico", "idServico",
         "select idServico from cntServico where flAtivo and flUnico and flAdministrativo order by 1 limit 2"}};
    auto& form = openOn(2);
    for (const auto& [caption, table, column, linkable] : cases) {
        SCOPED_TRACE(caption);
        db.run(Sql("delete from ? where idScript = 2", Sql::name(table)));
        // The inner query is embedded as SQL and yields two ids, so the script starts with exactly
        // two links.
        db.run(Sql("insert into ? (idScript, ?) select 2, * from (?) L", Sql::name(table), Sql::name(column),
                   Sql(linkable)));
        QWidget& page = user.page(form, caption);
        ASSERT_EQ(user.grid(page).count(), 2);
        // Removes the higher of the two ids while the page still lists both.
        otherWorkstation()->run(Sql("delete from ? where idScript = 2 and ? = (select max(?) from (?) L)",
                                    Sql::name(table), Sql::name(column), Sql::name(column), Sql(linkable)));
        user.check(page, "Marcar / Desmarcar todos");
        user.click(page, "Remover");
        EXPECT_EQ(count("? where idScript = 2", Sql::name(table)), 0);
        EXPECT_EQ(user.grid(page).count(), 0);
    }
}

// The links are added under the script's lock on what is linked by then: a branch that another workstation linked while
// the picker offered it here is linked once, and the rest are added.
TEST_F(Scripts, ALinkThatAnotherWorkstationMadeMeanwhileIsMadeOnce)
{
    QWidget& page = user.page(openOn(2), "Filiais");
    const QList<int> livres = db.query(R"(select idFilial from tbgFilial
                                          where not flDesativada
                                            and idFilial not in (select idFilial from tbgScriptFilial where idScript = 2)
                                          order by idFilial)")
                                  .integers("idFilial");
    // At least two are needed: one for the other workstation to link and one more for the picker
    // to add.
    ASSERT_GT(livres.size(), 1);
    user.expect({dialog<TfrmMontaCheckBox>([&](auto& picker) {
        // Here the link is made before the ticks, while the picker already offers that branch.
        otherWorkstation()->run("insert into tbgScriptFilial (idScript, idFilial) values (2, ?)", livres[0]);
        user.click(picker, "Marcar / Desmarcar Todos");
        user.click(picker, "OK");
    })});
    user.click(page, "Incluir");
    for (const int filial : livres)
        EXPECT_EQ(count("tbgScriptFilial where idScript = 2 and idFilial = ?", filial), 1) << filial;
}

TEST_F(Scripts, EachDetailButtonHasItsRight)
{
    deny(113053364);
    // The right is denied before the page opens; it takes away Editar alone and leaves Remover
    // usable.
    QWidget& page = user.page(openOn(4), "Mensagens");
    EXPECT_FALSE(user.canUse(page, "Editar"));
    EXPECT_TRUE(user.canUse(page, "Remover"));
}

using NoteTypes = FormTest;

TEST_F(NoteTypes, ColourIsStoredByNameAndTheFixedRowsStay)
{
    auto& kinds = user.open<TfrmCad_SP>("Tipo de Inclusão");
    user.click(kinds, "Inclui");
    user.type(kinds, "Tipo de Inclusão", "Aviso");
    user.choose(kinds, "Cor do Tipo", "clMoneyGreen");
    user.click(kinds, "Grava");
    // The stored value is a name that converts back to the colour with red 192, green 220 and blue
    // 192. A name that is not known gives an invalid colour instead of some default.
    EXPECT_EQ(corDeNome(kinds.QRY().text("dsCor")), QColor(0xC0DCC0));
    EXPECT_FALSE(corDeNome("verde").isValid());

    // Notes and calls that use these rows are cleared first, so that the refusals below cannot be
    // put down to rows still referring to them.
    db.run("delete from funInformacaoExtra");
    db.run("update funPosOS set idTipoAssunto = null");
    for (const auto& [menu, key] : {std::pair{"Tipo de Inclusão", 1}, {"Tipo de Assunto", 9}}) {
        auto& form = user.open<TfrmCad_SP>(menu);
        form.Localiza(key);
        user.expect({yes("Deseja realmente excluir"), error("Tentativa de Excluir falhou!")});
        user.click(form, "Exclui");
    }
}
