/*
 * Tests the entries of the order's menu that serve the family: last wishes, the obituary and the
 * messages of the wake. Each test queues the dialogs it expects, chooses the entry, and then reads
 * the database to see what was really stored. Failures, a second workstation and a broken line are
 * provoked at chosen moments, to tell what was undone from what was committed. The fixture opens a
 * stored order on its ceremonial page before each test.
 */
#include "StoredOrder.h"

namespace {

class OrderFamily : public StoredOrder {
protected:
    OrderFamily() { open("Cerimonial"); }

    // The answers go in first, since the dialogs open and close inside the menu call. Their order
    // is the order in which the dialogs must appear.
    void menu(const QString& caption, std::vector<Answer> answers)
    {
        user.expect(std::move(answers));
        user.menu(*form, caption);
    }
    Answer typed(const QString& text)
    {
        // The text is captured by copy: the handler runs later, when the box opens, and the
        // argument is gone by then.
        return dialog<TfrmSimples>([=, this](TfrmSimples& box) {
            user.type(box, "Digite o nome da pessoa que recebeu a lista dos Últimos Desejos:", text);
            user.click(box, "OK");
        });
    }
    // Read once the base class has set the order's id, as members are initialised after the base.
    const int deceased = db.value("select idPessoaFalecida from funOS where idOS = ?", idOS).integer();
    static constexpr char noWishes[] = "O falecido não registrou os seus Últimos Desejos!";
    static constexpr char reminder[] = "dê baixa clicando no botão 'Opções'";
};

TEST_F(OrderFamily, LastWishesArePrintedAndTheirDeliveryRecordedOnce)
{
    db.run("delete from tbgUltimoDesejo where idPessoa = ?", deceased);
    menu("Últimos Desejos", {info(noWishes)});
    menu("Registrar aviso de \"Últimos Desejos\"", {info(noWishes)});
    // Neither refused entry may leave an empty row behind, which would later pass for registered
    // wishes.
    EXPECT_EQ(count("tbgUltimoDesejo where idPessoa = ?", deceased), 0);

    db.run(R"(insert into tbgUltimoDesejo (idPessoa, dtRegistro, dsMusica, dsFlores, dsMensagem)
              values (?, '2024-03-01', 'Carinhoso', 'Girassóis', 'Sejam felizes.'))",
           deceased);
    QString text;
    menu("Últimos Desejos", {info(reminder), preview("UltimosDesejos.fr3", text)});
    EXPECT_TRUE(text.contains("Carinhoso") && text.contains("Girassóis") && text.contains("01/03/2024")) << text;
    EXPECT_FALSE(text.contains("Oração")) << "a wish that was not made has no heading";

    // Giving up in the name box records nothing: the next call asks for the name again instead of
    // saying that the list was delivered.
    menu("Registrar aviso de \"Últimos Desejos\"", {dialog<TfrmSimples>([](TfrmSimples& box) { box.reject(); })});
    menu("Registrar aviso de \"Últimos Desejos\"", {typed("ROSA, A FILHA")});
    // Besides the name and today's date, the condition checks that the wishes and their own date
    // were left untouched.
    EXPECT_EQ(count("tbgUltimoDesejo where idPessoa = ? and nmPessoaAvisada = 'ROSA, A FILHA' and dtAviso::date = ? "
                    "and dsMusica = 'Carinhoso' and dtRegistro = '2024-03-01'",
                    deceased, today()),
              1);
    menu(
        "Registrar aviso de \"Últimos Desejos\"",
        {info("A lista dos últimos desejos já foi entregue para 'ROSA, A FILHA' no dia " + formatDate(today()) + ".")});
    // With the delivery recorded, the paper comes without the reminder that preceded it above.
    menu("Últimos Desejos", {preview("UltimosDesejos.fr3")});
}

// Only the handing over is written: a wish corrected at another workstation while the name is typed stays, and a
// handing over recorded there meanwhile is not recorded twice.
TEST_F(OrderFamily, RecordingTheDeliveryKeepsWhatAnotherWorkstationWrote)
{
    db.run("insert into tbgUltimoDesejo (idPessoa, dsMusica) values (?, 'Carinhoso')", deceased);
    const auto other = otherWorkstation();
    const auto meanwhile = [&](const char* change) {
        // The change is written after the name is typed and before OK, when this form has already
        // read the old row. The connection is captured by reference because its owner cannot be
        // copied.
        return dialog<TfrmSimples>([=, this, &other](TfrmSimples& box) {
            user.type(box, "Digite o nome da pessoa que recebeu a lista dos Últimos Desejos:", "ROSA");
            // The change is wrapped as SQL to become part of the statement; as a plain value it
            // would be bound as a text.
            other->run(Sql("update tbgUltimoDesejo set ? where idPessoa = ?", Sql(change), deceased));
            user.click(box, "OK");
        });
    };
    menu("Registrar aviso de \"Últimos Desejos\"", {meanwhile("dsMusica = 'Asa Branca'")});
    EXPECT_EQ(
        count("tbgUltimoDesejo where idPessoa = ? and dsMusica = 'Asa Branca' and nmPessoaAvisada = 'ROSA'", deceased),
        1);

    // Takes back the first delivery so that the second round starts from wishes still undelivered.
    db.run("update tbgUltimoDesejo set nmPessoaAvisada = null, dtAviso = null where idPessoa = ?", deceased);
    menu("Registrar aviso de \"Últimos Desejos\"",
         {meanwhile("nmPessoaAvisada = 'JOSÉ', dtAviso = '2026-01-02'"),
          info("A lista dos últimos desejos já foi entregue para 'JOSÉ' no dia 02/01/2026.")});
    // The name typed here was ROSA, yet the delivery recorded first stays and its receiver is the
    // one told.
    EXPECT_EQ(count("tbgUltimoDesejo where idPessoa = ? and nmPessoaAvisada = 'JOSÉ'", deceased), 1);
}

TEST_F(OrderFamily, TheOrderGoesBackOnTheObituary)
{
    menu("Reativar Exibir no Obtuário", {info("OS Já definida para Exibir no Obtuário")});
    // Hides the order from the obituary behind the form's back; the entry must go by the stored
    // flag.
    change("flNaoExibirObtuario = true");
    menu("Reativar Exibir no Obtuário", {no("para Exibir no Obtuário ?")});
    failStatementWith("SPUfunOS_Obtuario");
    menu("Reativar Exibir no Obtuário",
         {yes("para Exibir no Obtuário ?"), error("ERRO ao Definir OS como Exibir Obtuário")});
    // The failed attempt must leave no history, or it would tell of a change that never took
    // place.
    EXPECT_TRUE(history().isEmpty());
    menu("Reativar Exibir no Obtuário",
         {yes("Deseja Realmente Definir a OS: " + form->contexto.os().text("cdOS") + " para Exibir no Obtuário ?"),
          info("OS Definida Para Exibir Obtuário")});
    EXPECT_FALSE(form->contexto.os().flag("flNaoExibirObtuario"));
    EXPECT_EQ(history(), QStringList({"Alterado OS: Exibir no Obtuário"}));
    menu("Reativar Exibir no Obtuário", {info("OS Já definida para Exibir no Obtuário")});

    // Once stored, an order that cannot be read again must not read as if it were not.
    change("flNaoExibirObtuario = true");
    // The failure is armed for after the commit, so it hits the reading that refreshes the form
    // and not the change itself.
    failStatementAfterCommitWith("as idServicoUnico");
    menu("Reativar Exibir no Obtuário",
         {yes("para Exibir no Obtuário ?"),
          error("OS Definida Para Exibir Obtuário\r\rPorém, não foi possível mostrar a OS:\rfalha provocada")});
    // Proves that the provoked failure was met; without it the test could pass with the statement
    // never sent.
    EXPECT_TRUE(failureHappened());
    EXPECT_FALSE(db.value("select flNaoExibirObtuario from funOS where idOS = ?", idOS).flag());
}

/// The line falls as the commit is answered, and the server is out of reach: the words say that the order may be back
/// on the obituary, not that it failed; once the server is back, it is, with one line of history.
TEST_F(OrderFamily, TheOrderBackOnTheObituaryInDoubtIsToldSo)
{
    LossyLine line;
    // The form's connection is reopened through the line that can be broken, before anything else
    // is done.
    db.open(line.server(), databaseName);
    // A second connection, which still reads while the first is cut off, tells what the server
    // really holds.
    const std::unique_ptr<Database> onlooker = otherWorkstation();
    change("flNaoExibirObtuario = true");
    // The answer to the commit is lost first and the server goes out of reach next, so the program
    // can neither know the result nor ask for it.
    line.loseNextCommitAnswer();
    line.thenUnreachable();
    menu("Reativar Exibir no Obtuário",
         {yes("para Exibir no Obtuário ?"), error("o que foi feito pode estar gravado")});
    EXPECT_FALSE(onlooker->value("select flNaoExibirObtuario from funOS where idOS = ?", idOS).flag());

    line.setUnreachable(false);
    // Back on line, the entry finds the order already on the obituary and does not write again,
    // which is why the history has one line.
    menu("Reativar Exibir no Obtuário", {info("OS Já definida para Exibir no Obtuário")});
    EXPECT_EQ(history(), QStringList({"Alterado OS: Exibir no Obtuário"}));
}

TEST_F(OrderFamily, TheWakesMessagesArePrinted)
{
    menu("Mensagens Velório", {error("OS Não Possui Mensagens")});
    db.run("insert into funMensagemVelorio (idOS, nmRemetente, dsContato, dsMensagem) values (?, 'JOANA', "
           "'11912345678', 'Força à família.')",
           idOS);
    QString text;
    menu("Mensagens Velório", {preview("MensagensVelorio.fr3", text)});
    // The phone is stored as bare digits and printed with its area code and dash.
    EXPECT_TRUE(text.contains("Força à família.") && text.contains("(11) 91234-5678")) << text;
}

} // namespace
