/*
 * Checks from both sides that a call and its order share their notes. A concluded call must show
 * as a note on the order's page, and a complaint entered on the order must turn up in the
 * follow-up list. Both forms stay open together, so the list has to be refreshed after each
 * change.
 */
#include "FollowUp.h"
#include "service_orders/notes/ufrmCadInformacaoExtra.h"
#include "service_orders/ufrmCadOS.h"

namespace {

constexpr int reclamacao = 2, preparacaoDoCorpo = 3;

/// The notes of a call and those made on the order are the same rows.
using OrderNotesAndCalls = FollowUp;

TEST_F(OrderNotesAndCalls, ACallsNoteShowsOnTheOrderAndTheOrdersComplaintIsFoundByTheList)
{
    conclude(false);
    TfrmCadOS& editor = AbreOS(idOS);
    user.page(editor, "Dados");
    QWidget& page = user.page(editor, "Infor. Extras");
    Grid& notes = user.grid(page, "lstInforExtras");
    ASSERT_EQ(notes.count(), 1);
    EXPECT_EQ(notes.rows().first().text("nmTipoAssunto"), "Sem Reclamação");
    EXPECT_EQ(notes.rows().first().text("dsInformacao"), "Palavra da família");

    // The call found a complaint about the body's preparation, which the order does not record yet.
    db.run("update funPosOS set idTipoAssunto = ? where idOS = ?", preparacaoDoCorpo, idOS);
    auto& list = user.open("Atendimento");
    user.choose(list, "Filtrar por", "OS");
    user.type(list, "Nº da OS", order.text("cdOS"));
    user.click(list, "Atualizar Lista");
    // Reads the grid anew at every call, so the same check serves before and after the refresh.
    const auto consta = [&] { return user.grid(list, "LSV").rows().first().integer("QtdInforOS") > 0; };
    EXPECT_FALSE(consta());

    // Two answers are queued, as saving the note closes the dialog and then raises the
    // confirmation.
    user.expect({dialog<TfrmCadInformacaoExtra>([&](TfrmCadInformacaoExtra& dialog) {
                     user.choose(dialog, "cbbTIpo", reclamacao);
                     user.choose(dialog, "cbbAssunto", preparacaoDoCorpo);
                     user.type(dialog, "edtDescricao", "o corpo chegou tarde para o velório");
                     user.click(dialog, "3");
                     user.click(dialog, "Gravar");
                 }),
                 info("Inserção Feita com Sucesso!")});
    user.click(page, "Cadastrar Elogio/Reclamação");
    user.click(list, "Atualizar Lista");
    EXPECT_TRUE(consta());
}

} // namespace
