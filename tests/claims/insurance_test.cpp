/*
 * Tests how an insurance claim moves through its statuses in the monitoring form and how the card
 * delivery is confirmed. The Claims fixture leaves one claim in status 1, and its tests drive the
 * form, often through attending and record, and check the rows it writes. Two further tests
 * enlarge the list and use a second database connection to hold back the rest of it with a lock.
 * The last two start from the demo data as it stands.
 */
#include "claims/insurance/sinistros.h"
#include "claims/insurance/ufrmConfirmaEntregaCartaoSinistro.h"
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"
#include "support/outside.h"

#include <thread>

namespace {

/// The only claim is one that the user has filed, not attended yet.
class Claims : public FormTest {
protected:
    // claim is initialized before this body runs, although it is declared last, so its key can
    // decide which row survives. The history is emptied too, so that steps reports only what the
    // test itself records.
    Claims()
    {
        db.run("delete from funAnaliseSinistro where idAnaliseSinistro <> ?", claim["idAnaliseSinistro"]);
        db.run("delete from funHistoricoAnaliseSinistro");
        db.run("update funAnaliseSinistro set idStatus = 1, idUsuarioAtualiza = 1");
    }

    QWidget& attending()
    {
        auto& form = user.open("Monitoramento de OS Seguradas");
        user.grid(form).selectFirst();
        user.click(form, "Atendimento");
        return form;
    }
    // Needs a form that is already attending a claim. The note is derived from the option, so
    // "Encerrado" is recorded with "Passo Encerrado".
    void record(QWidget& form, const QString& option)
    {
        user.choose(form, "Opções de Atendimento", option);
        user.type(form, "Observação", "Passo " + option);
        user.click(form, "Gravar");
    }
    // Joins the history rows in idHistorico order as old>new pairs: a move from 1 to 4 and then to
    // 3 reads "1>4 4>3".
    static QString steps()
    {
        return db
            .value(
                "select string_agg(idStatusAnterior || '>' || idStatusNovo, ' ' order by idHistorico) from funHistoricoAnaliseSinistro")
            .text();
    }

    const Record claim = db.first(R"(select idAnaliseSinistro, idOS, cdOS, nmPessoa
                                     from funAnaliseSinistro join funOS using (idOS) join vwPessoa on idPessoa = idPessoaFalecida
                                     where not flOSDeMembro and idOS in (select idOS from funDocumentoSinistro) order by 1)");
};

} // namespace

TEST_F(Claims, MoveThroughTheirStatusesUntilTheFilerConfirmsTheCard)
{
    VerificaOSSinstroConfirmacaoCartao();
    for (const char* option : {"Com Pendência", "Na Seguradora", "Seguro Pago", "Encerrado", "Cartão Enviado"})
        record(attending(), option);

    logInAs("atendente");
    // The card is now marked as sent, but another user is logged in, so no dialog is queued for
    // this call.
    VerificaOSSinstroConfirmacaoCartao();
    logInAs("admin");
    const auto describes = [this](const QString& text) {
        return dialog<TfrmSimples>([this, text](auto& input) {
            user.type(input, "descriação", text);
            user.click(input, "OK");
        });
    };
    user.expect({dialog<TfrmConfirmaEntregaCartaoSinistro>([&](auto& form) {
        // Three clicks on Confirmar use up these four answers: without a selection comes the first
        // error, a blank description brings the second, and "Entregue" goes through, after which
        // the list is empty.
        user.expect({error("Selecione a OS para Confirmar"), describes(" "), error("Informe uma breve descriação!"),
                     describes("Entregue")});
        user.click(form, "Confirmar");
        user.grid(form).selectFirst();
        user.click(form, "Confirmar");
        user.click(form, "Confirmar");
        EXPECT_EQ(user.grid(form).count(), 0);
        form.reject();
    })});
    VerificaOSSinstroConfirmacaoCartao();
    // The five options chosen above give statuses 4, 3, 2, 8 and 6; the confirmation in the dialog
    // adds the last step, 6>5.
    EXPECT_EQ(steps(), "1>4 4>3 3>2 2>8 8>6 6>5");
}

TEST_F(Claims, AStepIsWrittenWithItsHistoryOrNotAtAll)
{
    QWidget& form = attending();
    user.expect(
        {error("Selecione o Novo Status!"), error("Informe uma breve Descrição!"), error("Erro ao Gravar os Dados")});
    user.click(form, "Gravar");
    user.choose(form, "Opções de Atendimento", "Encerrado");
    user.click(form, "Gravar");
    // Makes the history insert fail after the form has passed its own checks. The status has to
    // stay 1, because the update and its history row belong together.
    failStatementWith("SPIfunHistoricoAnaliseSinistro");
    record(form, "Encerrado");
    EXPECT_EQ(count("funAnaliseSinistro where idStatus = 1"), 1);

    // The status changes behind the open form. The expected 7>8 shows that the old status is taken
    // from the table and not from what the form loaded, and that the failed attempt left no row.
    otherWorkstation()->run("update funAnaliseSinistro set idStatus = 7");
    user.click(form, "Gravar");
    EXPECT_EQ(steps(), "7>8");
}

TEST_F(Claims, AreFoundAndOpenTheirOrderAndDocuments)
{
    auto& form = user.open("Monitoramento de OS Seguradas");
    user.expect({error("Selecione a OS que deseja Fazer o Atendimento!")});
    user.click(form, "Revisar OS");
    // Starting at the fourth character and in lower case, the text matches only if the search
    // ignores case and looks inside the name.
    user.type(form, "Nome do Falecido(a)", claim.text("nmPessoa").mid(3).toLower());
    for (const auto& [code, found] : {std::pair{1, 0}, {claim.integer("cdOS"), 1}}) {
        user.type(form, "Código O.S.", QString::number(code));
        user.click(form, "Atualizar");
        EXPECT_EQ(user.grid(form).count(), found);
    }
    user.grid(form).selectFirst();
    auto& orders = Geral.CriaForm<TfrmCadOS>();
    // Set to another criterion first, so that the checks below prove that Revisar OS switches it
    // back to the order number.
    user.choose(orders, "Localizar por", "Data da OS");
    user.click(form, "Revisar OS");
    EXPECT_EQ(orders.QRY()["idOS"], claim["idOS"]);
    EXPECT_EQ(user.read(orders, "Localizar por"), "Nº da OS");
    EXPECT_EQ(user.read(orders, "Texto a localizar"), claim.text("cdOS"));

    for (const QString& name :
         db.query("update funDocumentoSinistro set idStatusDocumentoSinistro = 1 where idOS = ? returning nmArquivo",
                  claim["idOS"])
             .texts("nmArquivo"))
        storeObject("arquivos-documentos/" + name, samplePdf());
    user.click(attending(), "Ver Anexos");
    auto& viewer = dynamic_cast<TfrmVerArquivosNaNuvem_Sinistro&>(*mainWindow->MDIChildren().back());
    user.expect({info("Aprovado com sucesso"), info("Não existem anexos na OS em atendimento!")});
    user.click(viewer, "Aprovar Anexo");
    EXPECT_EQ(count("funDocumentoSinistro where idOS = ? and idStatusDocumentoSinistro = 4", claim["idOS"]), 1);
    db.run("delete from funDocumentoSinistro");
    user.click(form, "Ver Anexos");
}

TEST_F(Claims, EnterClosesTheCardNoticeAndConfirmsNothing)
{
    db.run("update funAnaliseSinistro set idStatus = ?, idUsuarioAtualiza = 1", StatusSinistro::CartaoEnviado);
    bool closed = false;
    user.expect({dialog<TfrmConfirmaEntregaCartaoSinistro>([&](auto& form) {
        user.grid(form).selectFirst();
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QTest::keyClick(focused, Qt::Key_Return);
        closed = !form.isVisible();
        // Without this, a dialog that ignored Enter would stay open and the call below would not
        // return.
        if (!closed)
            form.reject();
    })});
    VerificaOSSinstroConfirmacaoCartao();
    EXPECT_TRUE(closed);
    EXPECT_EQ(count("funAnaliseSinistro where idStatus = ?", StatusSinistro::CartaoEnviado), 1);
}

/// A long list shows its first rows while the rest come, and the analyst may attend a claim meanwhile.
TEST_F(FormTest, AClaimIsAttendedWhileTheRestOfTheListComes)
{
    // Copying from a snapshot makes each pass add the same number of orders: 100 become 400 after
    // three passes, where reading funOS itself would give 800. The new idos and cdos come from
    // sequences, and the JSON keys are in lower case because PostgreSQL folds unquoted names that
    // way.
    db.run("create temp table copia as select * from funOS where not flOSDeMembro");
    for (int times = 0; times < 3; ++times)
        db.run(R"(insert into funOS
                  select (jsonb_populate_record(C, jsonb_build_object(
                              'idos', nextval(pg_get_serial_sequence('funos', 'idos')), 'cdos', nextval('SEQ_cdOS')))).*
                  from copia C)");
    db.run(R"(insert into funAnaliseSinistro (idOS)
              select idOS from funOS where not flOSDeMembro and idOS not in (select idOS from funAnaliseSinistro))");
    const int all = count("funAnaliseSinistro join funOS using (idOS) where not flOSDeMembro");
    // The rest wait until the other workstation lets the table go.
    const std::unique_ptr<Database> holder = otherWorkstation();
    bool held = false;
    // The first page is read with a limit and passes; the query without one triggers the lock,
    // once. Access exclusive mode makes even plain reads by other connections wait until the
    // commit.
    db.observer = [&](const Sql& statement) {
        if (!held && statement.text().contains("from funAnaliseSinistro A") && !statement.text().contains("limit")) {
            held = true;
            holder->run("begin read write");
            holder->run("lock table funAnaliseSinistro in access exclusive mode");
        }
    };

    auto& form = user.open("Monitoramento de OS Seguradas");
    Grid& list = user.grid(form);
    ASSERT_TRUE(list.loading()) << list.count() << " of " << all << (held ? " held" : "");
    EXPECT_EQ(list.count(), 200);
    const Record chosen = user.select(list, "idAnaliseSinistro", list.rows()[5]["idAnaliseSinistro"]);
    user.click(form, "Atendimento");
    user.choose(form, "Opções de Atendimento", "Na Seguradora");
    user.type(form, "Observação", "Enviado");
    // Gravar has to wait for the locked table and blocks this thread meanwhile, so the commit must
    // come from another one.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->run("commit");
    });
    user.click(form, "Gravar");
    letGo.join();

    EXPECT_EQ(
        db.value("select idStatus from funAnaliseSinistro where idAnaliseSinistro = ?", chosen["idAnaliseSinistro"]),
        StatusSinistro::NaSeguradora);
    // Events have to be processed by hand for the remaining rows to arrive; the 30 seconds keep a
    // stuck load from hanging the test.
    QElapsedTimer watch;
    for (watch.start(); list.loading() && watch.elapsed() < 30'000;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(list.count(), all);
    EXPECT_EQ(count("funHistoricoAnaliseSinistro where idAnaliseSinistro = ? and dsHistorico = 'Enviado'",
                    chosen["idAnaliseSinistro"]),
              1);
}

/// Another analyst moves the claim being attended out of the filter before the rest of the list comes: the step is
/// still recorded on it.
TEST_F(FormTest, TheClaimBeingAttendedIsRecordedEvenWhenTheRestOfTheListNoLongerHoldsIt)
{
    db.run("create temp table copia as select * from funOS where not flOSDeMembro");
    for (int times = 0; times < 3; ++times)
        db.run(R"(insert into funOS
                  select (jsonb_populate_record(C, jsonb_build_object(
                              'idos', nextval(pg_get_serial_sequence('funos', 'idos')), 'cdos', nextval('SEQ_cdOS')))).*
                  from copia C)");
    db.run(R"(insert into funAnaliseSinistro (idOS)
              select idOS from funOS where not flOSDeMembro and idOS not in (select idOS from funAnaliseSinistro))");
    db.run("update funAnaliseSinistro set idStatus = ?", StatusSinistro::NaoAtendida);
    db.run("delete from funHistoricoAnaliseSinistro");

    auto& form = user.open("Monitoramento de OS Seguradas");
    Grid& list = user.grid(form);
    const int chosen = list.rows()[5].integer("idAnaliseSinistro");
    const std::unique_ptr<Database> other = otherWorkstation();
    bool moved = false;
    // The rest of the list is held back until the claim is being attended, however busy the machine.
    db.observer = [&](const Sql& statement) {
        // moved is set by the last operand, so the block is entered once, for the first query that
        // matches. The update is committed before the transaction with the lock begins, so the
        // waiting query sees the claim in its new status and leaves it out.
        if (!moved && statement.text().contains("A.idStatus") && !statement.text().contains("limit") &&
            (moved = true)) {
            other->run("update funAnaliseSinistro set idStatus = ? where idAnaliseSinistro = ?",
                       StatusSinistro::NaSeguradora, chosen);
            other->run("begin read write");
            other->run("lock table funAnaliseSinistro in access exclusive mode");
        }
    };
    user.choose(form, "Status", "Não Atendida");
    user.click(form, "Atualizar");
    ASSERT_TRUE(list.loading());
    user.select(list, "idAnaliseSinistro", chosen);
    user.click(form, "Atendimento");
    ASSERT_TRUE(moved);
    // Selecting and attending the claim ran under the lock, so they must work without waiting for
    // funAnaliseSinistro, or this line would not be reached.
    other->run("commit");
    QElapsedTimer watch;
    for (watch.start(); list.loading() && watch.elapsed() < 30'000;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(list.loading());
    EXPECT_FALSE(list.rows().integers("idAnaliseSinistro").contains(chosen));

    // The list no longer holds the claim, so the form must remember by itself which one it is
    // attending.
    user.choose(form, "Opções de Atendimento", "Com Pendência");
    user.type(form, "Observação", "Falta a certidão");
    user.click(form, "Gravar");
    EXPECT_EQ(db.value("select idStatus from funAnaliseSinistro where idAnaliseSinistro = ?", chosen),
              StatusSinistro::ComPendencia);
    EXPECT_EQ(
        count("funHistoricoAnaliseSinistro where idAnaliseSinistro = ? and dsHistorico = 'Falta a certidão'", chosen),
        1);
}

TEST_F(FormTest, TheDatabaseChecksHoldOnceNoClaimIsLeftInAStatus)
{
    // The demo's closed claims are sent their cards.
    for (const int claim : db.query("select idAnaliseSinistro from funAnaliseSinistro where idStatus = 8")
                               .integers("idAnaliseSinistro")) {
        auto& form = user.open("Monitoramento de OS Seguradas");
        user.select(user.grid(form), "idAnaliseSinistro", claim);
        user.click(form, "Atendimento");
        user.choose(form, "Opções de Atendimento", "Cartão Enviado");
        user.type(form, "Observação", "Cartão enviado pelo correio");
        user.click(form, "Gravar");
        form.close();
    }
    // The script is meant to run with status 8 empty, so the loop must have moved all its claims
    // on first.
    ASSERT_EQ(count("funAnaliseSinistro where idStatus = 8"), 0);
    EXPECT_EQ(failingCheck("70_claims.sql"), "");
}

TEST_F(FormTest, TheDemoHasExemptionsRequestsAndClaimsInEveryStatus)
{
    // So that each filter and each step of theirs can be seen on it.
    EXPECT_EQ(db.value("select count(distinct idStatusDispensa) from audDispensa").integer(), 3);
    // Nulls are left out by count(distinct), so a row without a status cannot make up for a
    // missing one.
    EXPECT_EQ(db.value("select count(distinct idStatus) from funAnaliseOS").integer(), 7);
    EXPECT_EQ(db.value("select count(distinct idStatus) from funAnaliseSinistro").integer(), 8);
}
