#include "areas.h"
#include "support/FormTest.h"

using ServerWords = FormTest;

/// The firm's administrator set a time that a statement may wait for a lock, and another workstation holds the bank
/// that the clerk saves: the clerk reads why and what to do, the server's words go to the log, the form keeps what was
/// typed, and the same "Grava" saves once the other has let go.
TEST_F(ServerWords, ASaveThatWaitedTooLongForALockIsToldInWordsAndKeepsWhatWasTyped)
{
    if (onAMovedClock())
        GTEST_SKIP() << "the server's lock timeout does not keep time on a moved clock";
    openMainWindow(allAreas());
    auto& form = user.open("Bancos");
    user.click(form, "Inclui");
    user.type(form, "Nome do Banco", "Banco do Sertão");
    user.click(form, "Grava");
    const int bank = db.value("select idBanco from funBanco where nmBanco = 'BANCO DO SERTÃO'").integer();
    db.run(Sql("alter database ? set lock_timeout = '100ms'", Sql::name(databaseName)));
    cutConnection();

    const std::unique_ptr<Database> other = otherWorkstation();
    other->run("begin read write");
    other->run("select from funBanco where idBanco = ? for update", bank);
    user.click(form, "Altera");
    user.type(form, "Nome do Banco", "Banco do Cariri");
    const ProgramLog log("exequor.database");
    user.expect({error("Aconteceu um erro ao tentar gravar: \r\rOs dados que esta operação usa estão reservados por "
                       "outra operação no banco de dados, e a espera por eles passou do tempo que o servidor "
                       "permite. Tente de novo em instantes.")});
    user.click(form, "Grava");
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_THAT(log.lines[0], HasText("55P03 canceling statement due to lock timeout"));
    EXPECT_EQ(user.read(form, "Nome do Banco"), "BANCO DO CARIRI");
    EXPECT_EQ(count("funBanco where nmBanco = 'BANCO DO SERTÃO'"), 1);

    other->run("rollback");
    user.click(form, "Grava");
    EXPECT_EQ(db.value("select nmBanco from funBanco where idBanco = ?", bank), "BANCO DO CARIRI");
}
