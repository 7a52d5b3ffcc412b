/*
 * Tests the list of orders awaiting a follow-up call, from two sides: some tests run the query
 * that filaPosOS builds for a channel and a filter, the others work the "Atendimento" window,
 * whose grids "LSV" and "lsvKinBox" split the orders by channel. Both sides look for the fixture's
 * one order, idOS, after its rows have been changed directly in the database. A message or dialog
 * is announced through user.expect before the click that raises it.
 */
#include "FollowUp.h"
#include "post_service/worklist/filas.h"

using WorkList = FollowUp;
using Channel = TfrmEscolherTipoAtendimentoPosServico;

TEST_F(WorkList, ScriptOfThePlanWinsAndThenTheNewest)
{
    // Runs the query anew at each call, so every expectation below sees the update made just
    // before it.
    const auto script = [&] {
        return db.first(filaPosOS(CanalPosOS::callCenter, {.tipo = FiltroPosOS::OS, .cdOS = order.integer("cdOS")}))
            .integer("idScript");
    };
    db.run("insert into tbgScriptTipoOS (idScript, idTipoOS) values (3, ?) on conflict do nothing", order["idTipoOS"]);
    EXPECT_EQ(script(), 4);
    // Only the order's service changes here, and the choice follows it: 4 brings script 3, and
    // going back to 1 brings script 4 again.
    db.run("update funOS set idServico = 4 where idOS = ?", idOS);
    EXPECT_EQ(script(), 3);
    db.run("update funOS set idServico = 1 where idOS = ?", idOS);
    EXPECT_EQ(script(), 4);
    db.run("update tbgScript set flDesativado = true where idScript = 4");
    EXPECT_EQ(script(), 3) << "a script of other plans still serves";

    // Without the branch's script rows no script is left to find, so the double click is answered
    // by a message instead of a call.
    db.run("delete from tbgScriptFilial where idFilial = 1");
    Grid& queue = user.grid(user.open("Atendimento"), "LSV");
    user.select(queue, "idOS", idOS);
    user.expect({info("Não Identificado um Script pra OS Selecionada!")});
    user.doubleClick(queue);
}

TEST_F(WorkList, EachFilterTakesItsOwnInput)
{
    // The two phone numbers differ so that the CONTATO and CONTATO CELULAR cases can tell which
    // column is searched. The doubled quote stores D'OR.
    db.run(
        "update tbgPessoa set nmPessoa = 'ZULEICA D''OR', cdTelefones = '000111', cdFoneSMS = '000222' where idPessoa = ?",
        order["idPessoaSolicitante"]);
    db.run("update tbgPessoa set nmPessoa = 'XISTO' where idPessoa = ?", order["idPessoaFalecida"]);
    // An order that already has a follow-up row with status 7 still counts as not attended, as the
    // cases expect.
    db.run("insert into funPosOS (idOS, idPosOSStatus) values (?, 7)", idOS);
    // A null input marks a filter that works by period. The typed "ca d'or" matches inside ZULEICA
    // D'OR whatever the case, while "%" must be taken as a plain character: as a wildcard it would
    // list the order.
    const struct {
        const char *filter, *input;
        QString typed;
        bool listed;
    } cases[] = {{"TODAS", nullptr, {}, true},
                 {"NÃO ATENDIDAS", nullptr, {}, true},
                 {"ATENDIDAS", nullptr, {}, false},
                 {"EM ATENDIMENTO", nullptr, {}, false},
                 {"REJEITADAS", nullptr, {}, false},
                 {"OS", "Nº da OS", order.text("cdOS"), true},
                 {"SOLICITANTE", "Texto", "ca d'or", true},
                 {"SOLICITANTE", "Texto", "%", false},
                 {"FALECIDO", "Texto", "xisto", true},
                 {"CONTATO", "Texto", "000111", true},
                 {"CONTATO CELULAR", "Texto", "000111", false},
                 {"CONTATO CELULAR", "Texto", "000222", true}};
    auto& form = user.open("Atendimento");
    for (const auto& each : cases) {
        user.choose(form, "Filtrar por", each.filter);
        // The dates are usable exactly when the filter has no input of its own.
        EXPECT_EQ(user.canUse(form, "Data Inicial"), !each.input) << each.filter;
        if (each.input)
            user.type(form, each.input, each.typed);
        user.click(form, "Atualizar Lista");
        EXPECT_EQ(user.grid(form, "LSV").rows().integers("idOS").contains(idOS), each.listed) << each.filter;
    }
    // The last case left a text filter chosen, so a lone space counts as no text.
    user.type(form, "Texto", " ");
    user.expect({info("Informe o filtro a ser pesquisado")});
    user.click(form, "Atualizar Lista");
}

TEST_F(WorkList, OldComplaintsStayPendingOnlyAmongTheMessages)
{
    db.run("insert into funPosOS (idOS, idPosOSStatus) values (?, 1)", idOS);
    // The period covers tomorrow only. It keeps the order out of the call centre's queue, but not
    // out of the messages' queue once the flag is set.
    const FiltroPosOS tomorrow{
        .tipo = FiltroPosOS::ReclamacaoPendente, .inicio = today().addDays(1), .fim = today().addDays(1)};
    EXPECT_FALSE(db.query(filaPosOS(CanalPosOS::callCenter, tomorrow)).integers("idOS").contains(idOS));
    db.run("update funPosOS set flAtendimentoKinbox = true where idOS = ?", idOS);
    EXPECT_TRUE(db.query(filaPosOS(CanalPosOS::mensagens, tomorrow)).integers("idOS").contains(idOS));
}

TEST_F(WorkList, ACallMovesToTheMessagesAndIsAlteredAndPrintedThere)
{
    auto& form = user.open("Atendimento");
    Grid &byPhone = user.grid(form, "LSV"), &byMessages = user.grid(form, "lsvKinBox");
    user.select(byPhone, "idOS", idOS);
    // Neither altering nor printing is possible before the first call is finished; the two
    // messages answer the two menu clicks below.
    user.expect({info("Status Não Definido para poder Alterar!"), info("OS com Atendimento Não Concluído!")});
    user.menu(form, "Alterar Solicitação");
    user.menu(form, "Imprimir Atendimento");

    user.expect({dialog<Channel>([&](Channel& chooser) { user.click(chooser, "Auditoria Via WhatsApp"); }),
                 dialog<Call>([&](Call& call) {
                     answer(call, false, "10");
                     finish(call, "Concluído");
                 })});
    user.doubleClick(byPhone);
    // The finished call leaves the phone grid and turns up in the message grid with one call
    // counted.
    EXPECT_EQ(byPhone.count(), 0);
    EXPECT_EQ(user.select(byMessages, "idOS", idOS).integer("QtdInforOS"), 1);

    QString printout;
    user.expect({preview("AtendimentoPosOSImpressao.fr3", printout)});
    user.menu(form, "Imprimir Atendimento");
    EXPECT_THAT(printout, testing::AllOf(HasText("(x)Não"), HasText("Sem Reclamação"), testing::Not(HasText("$"))));

    user.expect({dialog<Call>([&](Call& call) { finish(call, "Concluído", "Gravar"); })});
    user.menu(form, "Alterar Solicitação");
    // Altering rewrites the existing call; a second one would make this 2.
    EXPECT_EQ(calls("flAtendimentoKinbox"), 1);
    deny(113052237);
    user.expect({info("Status Concluído Sem Permissão para Alterar!")});
    user.menu(form, "Alterar Solicitação");
}

/// The phones are laid out as every list lays them out, whatever was typed; a text with words stays as typed.
TEST_F(WorkList, ShowsThePhonesAsTheListsDo)
{
    // Eleven digits gain an area code, 85998765432 becoming (85) 99876-5432, and nine go without
    // one. With no mobile the row starts at the bar.
    const struct {
        const char *phones, *mobile, *row, *label;
    } cases[] = {
        {"8532221234", "85998765432", "(85) 99876-5432 | (85) 3222-1234", "Telefones: (85) 3222-1234"},
        {"(85) 3222-1234", "998765432", "99876-5432 | (85) 3222-1234", "Telefones: (85) 3222-1234"},
        {"neta 85 3222-1234", "", "| neta 85 3222-1234", "Telefones: neta 85 3222-1234"},
    };
    auto& form = user.open("Atendimento");
    for (const auto& each : cases) {
        db.run("update tbgPessoa set cdTelefones = ?, cdFoneSMS = nullif(?, '') where idPessoa = ?", each.phones,
               each.mobile, order["idPessoaSolicitante"]);
        user.click(form, "Atualizar Lista");
        Grid& queue = user.grid(form, "LSV");
        user.select(queue, "idOS", idOS);
        // The cell is read by position, so moving the grid's columns means changing this 4.
        const QModelIndex cell = queue.model()->index(queue.currentIndex().row(), 4);
        EXPECT_EQ(cell.data().toString(), QString(each.row)) << each.phones;

        attend([&](Call& call) {
            EXPECT_TRUE(user.sees(call, QString(each.label))) << each.phones;
            // The part of the row before " | " is the mobile as laid out, which the call must show
            // too.
            if (*each.mobile)
                EXPECT_TRUE(user.sees(call, "Fone SMS: " + QString(each.row).section(" | ", 0, 0)));
            user.press(call, Qt::Key_Escape);
        });
    }
}
