/*
 * Drives the ticket registry and the window of answered tickets as a user would, then checks the
 * rows, history lines and stored objects that result. Tests put tickets straight into the table in
 * the state they need, queue the dialogs they expect with user.expect, and then make the click
 * that raises them; the queue must be filled first because the answers are given while the click
 * is still running. The fixture empties the ticket table and sets the clock, so that counts start
 * at zero and stored file names can be written out in full. Steps for the inbox run later, when
 * the startup check or the main window's activation shows it.
 */
#include "claims/area.h"
#include "claims/tickets/ufrmCadProtocolo.h"
#include "claims/tickets/ufrmProtocolosConcluidosOuRejeitados.h"
#include "core/documents/Attachments.h"
#include "platform/values/files.h"
#include "service_orders/area.h"
#include "support/FormTest.h"
#include "support/outside.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

/// The demo's tickets are gone; the user files new ones, which the department then works as its tools do.
class Tickets : public FormTest {
protected:
    Tickets()
    {
        db.run("delete from proProtocolo");
        // These digits come back in the names of stored files: 20 June 2031 at 09:30:15 gives the
        // prefix 310620093015, with a two-digit year first. The seconds also show whether a filed
        // ticket keeps its full time.
        setClock(QDateTime(QDate(2031, 6, 20), QTime(9, 30, 15)));
    }

    /// A ticket of the user's, stored as the department has left it.
    static int ticket(int request, int production, int requester = 1, const QString& title = "Impressora")
    {
        // Placeholders are filled by position (title, requester, request status, production
        // status), which is not the order of the parameters. The insert bypasses the form and its
        // checks, so any pair of statuses can be set up.
        return db
            .value(R"(insert into proProtocolo (dtProtocolo, dsTitulo, dsTelefone, dsSolicitacao, idSolicitante,
                                                idFilial, idStatusSolicitacao, idStatusProducao, idAssunto)
                      values (getdate(), ?, '8533330000', 'Não imprime.', ?, 1, ?, ?, 1) returning idProtocolo)",
                   title, requester, request, production)
            .integer();
    }
    /// A line that the department writes, naming the equipment or not.
    static void departmentWrites(int key, const QString& text, const Value& equipment = Null)
    {
        // Signed by user 4, someone other than the requester 1 whom the tests act as, and dated an
        // hour back. Leaving out the equipment stores null, for a line about the ticket as a
        // whole.
        db.run(R"(insert into proHistorico (dtHistorico, dsHistorico, idUsuario, idProtocolo, idEquipamento)
                  values (getdate() - interval '1 hour', ?, 4, ?, ?))",
               text, key, equipment);
    }
    static Record stored(int key) { return db.first("select * from proProtocolo where idProtocolo = ?", key); }
    static QString history(int key)
    {
        // Lines are joined in the order of their keys, not of their dates. A ticket without lines
        // makes string_agg return null, which is read here as an empty text; the refused reproval
        // is checked that way.
        return db
            .value("select string_agg(dsHistorico, ' | ' order by idHistorico) from proHistorico where idProtocolo = ?",
                   key)
            .text();
    }

    /// Chooses these files of one folder in the file dialog.
    static Answer files(const QString& folder, const QStringList& names)
    {
        return dialog<QFileDialog>([folder, names](QFileDialog& chooser) {
            chooser.setDirectory(folder);
            // Each name is put in quotes and parted by a blank, the form in which the dialog
            // accepts several files: a.jpg and b.pdf become "a.jpg" "b.pdf". Names with blanks
            // survive for the same reason.
            chooser.findChild<QLineEdit*>("fileNameEdit")->setText('"' + names.join("\" \"") + '"');
            // QFileDialog declares accept as protected, while QDialog has it public; the call
            // through the base is virtual and still runs the file dialog's own version.
            static_cast<QDialog&>(chooser).accept();
        });
    }
    QString inFolder(const QString& subfolder, const QString& name, const QByteArray& content) const
    {
        // Subfolders let two files share a name and differ in content. An existing folder is no
        // failure for mkpath, so several files can go into one.
        QDir(folder.path()).mkpath(subfolder);
        return fileWith(subfolder + '/' + name, content);
    }

    /// A ticket of the user's, open at its files.
    TfrmCadProtocolo& attachmentsOf(int key)
    {
        // The form is placed on the ticket and filled before the page is opened, so that the
        // Anexos list belongs to this key.
        auto& form = Geral.CriaForm<TfrmCadProtocolo>();
        form.Localiza(key);
        form.mostraDados();
        user.page(form, "Anexos");
        return form;
    }

    static Answer reason(const QString& text)
    {
        // The input is found by its type alone, which suffices while the window has a single line
        // to type in.
        return dialog<TfrmSimples>([text](auto& input) {
            input.template findChild<QLineEdit*>()->setText(text);
            input.accept();
        });
    }
    /// Queues the steps for the next time the inbox is shown.
    void inbox(const std::function<void(TfrmProtocolosConcluidosOuRejeitados&)>& steps)
    {
        // The steps are copied into the answer because they run after this function has returned.
        // Whatever they capture by reference must still be alive when the window is shown. The
        // final reject closes the window and lets the call that showed it go on.
        user.expect({dialog<TfrmProtocolosConcluidosOuRejeitados>([steps](auto& window) {
            steps(window);
            window.reject();
        })});
    }
};

TEST_F(Tickets, AreFiledWithTheirFilesAndNeverAlteredOrDeleted)
{
    auto& form = user.open<TfrmCadProtocolo>("Cadastro de Protocolo");
    user.click(form, "Inclui");
    EXPECT_EQ(user.read(form, "Data"), "20/06/2031");
    EXPECT_EQ(user.read(form, "Hora"), "09:30");
    EXPECT_EQ(user.read(form, "Status da Solicitação"), "Aberto");
    EXPECT_EQ(user.read(form, "Solicitante"), Geral.Nome);
    // Inclui fills in the user's phone, so it has to be cleared or the message for a missing phone
    // would not come up.
    user.type(form, "Telefone", "");
    // The order of the rows is the order in which the form checks its fields; moving a row breaks
    // the loop below.
    const std::pair<const char*, const char*> missing[] = {{"Destino", "Escolha o Destino!"},
                                                           {"Assunto", "Escolha o Assunto!"},
                                                           {"Telefone", "Informe o Telefone!"},
                                                           {"Título", "Informe o Título!"},
                                                           {"Texto", "Informe a Descrição do Protocolo!"}};
    // Each pass is refused for one field and then fills that field, so the next press gets one
    // check further. After five refusals the table must still be empty, and the sixth press stores
    // the ticket.
    for (const auto& [field, message] : missing) {
        user.expect({error(message)});
        user.click(form, "Grava");
        if (QString(field) == "Destino")
            user.choose(form, "Destino", "Tecnologia da Informação");
        else if (QString(field) == "Assunto")
            user.choose(form, "Assunto", "Acesso ao sistema");
        else
            user.type(form, field, QString(field) == "Telefone" ? "85 3333-0000" : "Novo acesso");
    }
    EXPECT_EQ(count("proProtocolo"), 0);
    user.click(form, "Grava");

    const Record filed = db.first("select * from proProtocolo");
    // The number is compared with the stored row because it is not known until the ticket is
    // filed.
    EXPECT_EQ(user.read(form, "Número"), filed.text("nnProtocolo"));
    // A filed ticket shows its time to the second.
    EXPECT_EQ(user.read(form, "Hora"), filed.dateTime("dtProtocolo").toString("HH:mm:ss"));
    EXPECT_EQ(filed.dateTime("dtProtocolo").time().second(), 15);
    EXPECT_EQ(filed.integer("idSolicitante"), Geral.idUsuario);
    EXPECT_EQ(filed.integer("idAssunto"), 2);
    EXPECT_EQ(filed.text("dsSolicitacao"), "Novo acesso");
    // Packs both statuses into one number: request 1 and production 1 give 11. The same sum
    // further down gives 45 for request 4 and production 5.
    EXPECT_EQ(filed.integer("idStatusSolicitacao") * 10 + filed.integer("idStatusProducao"), 11);
    EXPECT_FALSE(filed.flag("flRejeicaoLida"));

    user.expect({info("Não é permitido alterar nesta tela, apenas incluir.")});
    user.click(form, "Altera");
    user.expect({info("Não é permitido excluir nesta tela, apenas incluir.")});
    user.click(form, "Exclui");

    // Another user's tickets are not listed, nor found.
    ticket(1, 1, 2, "Novo acesso de outro");
    // Both titles contain the searched text, so a single row proves that the requester limits the
    // search and not the title.
    user.search(form, "Título", "Novo acesso");
    EXPECT_EQ(user.grid(form).count(), 1);
}

TEST_F(Tickets, KeepEveryFileAndGoOnPastOneThatFails)
{
    auto& form = attachmentsOf(ticket(1, 1));
    // The list stays the same object throughout, and its marks outlast a download: later steps
    // rely on rows that are still marked from an earlier one.
    Grid& list = user.grid(form, "lsvAnexos");

    user.expect({error("Não há arquivos na lista.")});
    user.click(form, "Download");

    // Two of one name in the same second, in the folder that all tickets share.
    const QString first = inFolder("a", "foto.jpg", "first"), second = inFolder("b", "foto.jpg", "second");
    inFolder("a", "Relatório Março.pdf", "report");
    user.expect({files(folder.filePath("a"), {"foto.jpg", "Relatório Março.pdf"})});
    user.click(form, "Anexar");
    user.expect({files(folder.filePath("b"), {"foto.jpg"})});
    user.click(form, "Anexar");
    // The second foto.jpg would collide with 310620093015-foto.jpg and therefore gets the next
    // second, 093016. Accents are dropped and the blank becomes an underscore, so Relatório
    // Março.pdf is stored as Relatorio_Marco.pdf.
    EXPECT_THAT(storedObjects(),
                UnorderedElementsAre("protocolo/310620093015-foto.jpg", "protocolo/310620093015-Relatorio_Marco.pdf",
                                     "protocolo/310620093016-foto.jpg"));
    // This column leaves out the time prefix, so the two photos look alike in the list. Where one
    // of them is meant, the test has to go by nmArquivo.
    EXPECT_THAT(list.rows().texts("nmArquivoSemAData"), ElementsAre("foto.jpg", "Relatorio_Marco.pdf", "foto.jpg"));

    // Files are listed but none is marked, which has a message of its own, unlike the empty list
    // above.
    user.expect({error("Selecione os arquivos para fazer o download.")});
    user.click(form, "Download");
    QTemporaryDir downloads;
    user.check(form, "Marcar todos");
    {
        // The store refuses for as long as this object lives, that is, to the end of the block.
        // Three marked files bring three errors, for downloading as for removing: one failure does
        // not end the loop. Rows must stay when their objects could not be removed, and a refused
        // upload must not add one.
        const RefusingStore refusing;
        user.expect({file(downloads.path()), error("ERRO: "), error("ERRO: "), error("ERRO: ")});
        user.click(form, "Download");
        user.expect({yes("Deseja realmente excluir os anexos selecionados?"), error("ERRO: "), error("ERRO: "),
                     error("ERRO: ")});
        user.click(form, "Excluir");
        EXPECT_EQ(count("proArquivoProtocolo"), 3);
        user.expect({file(first), error("Falha ao anexar arquivos!")});
        user.click(form, "Anexar");
        EXPECT_EQ(count("proArquivoProtocolo"), 3);
    }
    // A file that is gone from the store is reported, and the others still come down.
    Anexos::Protocolos.discard("310620093015-Relatorio_Marco.pdf");
    user.check(form, "Marcar todos");
    // One error for the missing report and no closing message: "Operação concluída!" comes only
    // when every marked file arrived.
    user.expect({file(downloads.path()), error("ERRO: ")});
    user.click(form, "Download");
    EXPECT_THAT(QDir(downloads.path()).entryList(QDir::Files),
                UnorderedElementsAre("310620093015-foto.jpg", "310620093016-foto.jpg"));
    // Comparing the content shows that the later photo was not mixed up with its namesake.
    EXPECT_EQ(readFile(downloads.filePath("310620093016-foto.jpg")), readFile(second));

    // Row 1 is the report that is gone from the store. Without it the two photos remain marked,
    // and they are written again over the copies already in the folder without a question.
    list.setChecked(list.rows()[1], false);
    user.expect({file(downloads.path()), info("Operação concluída!")});
    user.click(form, "Download");

    list.checkAll(false);
    user.tick(list, "nmArquivo", "310620093015-foto.jpg");
    user.expect({yes("Deseja realmente excluir os anexos selecionados?")});
    user.click(form, "Excluir");
    // The report's row stays although its object is gone, because it was not marked; the removed
    // photo loses both its row and its object.
    EXPECT_THAT(db.query("select nmArquivo from proArquivoProtocolo order by 1").texts("nmArquivo"),
                ElementsAre("310620093015-Relatorio_Marco.pdf", "310620093016-foto.jpg"));
    EXPECT_THAT(storedObjects(), ElementsAre("protocolo/310620093016-foto.jpg"));
}

/// Told as a failure, the user would attach or remove the same files again.
TEST_F(Tickets, FilesStoredOrRemovedAreToldSoWhenTheListCannotBeReadAgain)
{
    auto& form = attachmentsOf(ticket(1, 1));
    const QString afterwards = "A alteração foi gravada.\r\rPorém, não foi possível atualizar a tela:\rfalha provocada";
    inFolder("a", "laudo.pdf", "laudo");
    // The text picks out the query that fills the list, and the failure is held back until after
    // the commit. The file is thus stored for good when the reload fails, which the count
    // confirms.
    failStatementAfterCommitWith("nmArquivoSemAData");
    user.expect({files(folder.filePath("a"), {"laudo.pdf"}), error(afterwards)});
    user.click(form, "Anexar");
    EXPECT_EQ(count("proArquivoProtocolo"), 1);

    // Leaving the page and coming back reads the list again, so that the file just attached is
    // there to be marked.
    user.page(form, "Protocolo");
    user.page(form, "Anexos");
    user.check(form, "Marcar todos");
    failStatementAfterCommitWith("nmArquivoSemAData");
    user.expect({yes("Deseja realmente excluir os anexos selecionados?"), error(afterwards)});
    user.click(form, "Excluir");
    EXPECT_EQ(count("proArquivoProtocolo"), 0);
}

TEST_F(Tickets, ShowEachFileByNameOnceItIsStored)
{
    auto& form = attachmentsOf(ticket(1, 1));
    Grid& list = user.grid(form, "lsvAnexos");

    // The second file is gone by the time its turn comes: the first is stored, the second still on its way.
    inFolder("a", "laudo.pdf", "laudo");
    const QString gone = inFolder("a", "foto.jpg", "foto");
    user.expect({dialog<QFileDialog>([&](QFileDialog& chooser) {
        chooser.setDirectory(folder.filePath("a"));
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(R"("laudo.pdf" "foto.jpg")");
        static_cast<QDialog&>(chooser).accept();
        // Removed only after accept, since the dialog wants existing files. Uploading starts once
        // this answer returns, so laudo.pdf can be read and foto.jpg cannot.
        QFile::remove(gone);
    })});
    QStringList whileFailing;
    // The first file is stored by then: the failure of the second is told after it.
    const QString told =
        "A alteração foi gravada.\n\nPorém, não foi possível concluir a operação:\nNão foi possível ler";
    // An answer written by hand, because the list has to be read while the message is open.
    // Returning false says that the window is not the expected one.
    user.expect({{"error \"" + told + '"', [&](QDialog& window) {
                      auto* message = qobject_cast<QMessageBox*>(&window);
                      if (!message || !message->text().contains(told))
                          return false;
                      whileFailing = list.rows().texts("nmArquivoSemAData");
                      message->button(QMessageBox::Ok)->click();
                      return true;
                  }}});
    user.click(form, "Anexar");
    // A file on its way holds its place with a waiting text; after the failure that row must
    // vanish and not stay behind as a file.
    EXPECT_THAT(whileFailing, ElementsAre("laudo.pdf", "Enviando arquivo... Aguarde."));
    EXPECT_THAT(list.rows().texts("nmArquivoSemAData"), ElementsAre("laudo.pdf"));
}

TEST_F(Tickets, ConcludedOnesAreApprovedOrReprovedWithTheirHistory)
{
    // Request and production status decide what the window offers: 1 and 6 can be approved or
    // reproved, 2 and 11 is listed without any action, and 1 and 2 is not listed.
    const int printer = ticket(1, 6), air = ticket(1, 6, 1, "Ar-condicionado"), checking = ticket(2, 11),
              waiting = ticket(1, 2);
    departmentWrites(printer, "Cilindro trocado.", 1);
    departmentWrites(printer, "Testada na recepção.", 1);
    departmentWrites(printer, "Cliente avisado.");
    db.run("update proProtocolo set nnProtocolo = 123 where idProtocolo = ?", printer);

    // None of this runs yet; it waits for the startup check called after the block.
    inbox([&](auto& window) {
        Grid& list = user.grid(window, "lsvProtocolo");
        EXPECT_THAT(list.rows().integers("idProtocolo"), UnorderedElementsAre(printer, air, checking));
        user.select(list, "idProtocolo", checking);
        EXPECT_FALSE(user.canUse(window, "Aprovar") || user.canUse(window, "Reprovar") ||
                     user.canUse(window, "Marcar como Lido"));

        user.select(list, "idProtocolo", printer);
        EXPECT_EQ(list.current().text("nnProtocolo"), "000123");
        EXPECT_THAT(user.grid(window, "lsvHistorico").rows().texts("nnTombamentoVORUX"),
                    ElementsAre("004512", "004512", ""));
        user.expect({dialog<TfrmCadProtocolo>([&](auto& record) {
            user.page(record, "Equipamentos");
            // Two lines name the same equipment and the third names none, so the page shows one
            // row while the history keeps all three.
            EXPECT_THAT(user.grid(record, "lsvEquipamentos").rows().texts("nmMarca"), ElementsAre("Imprimax"));
            user.page(record, "Histórico");
            EXPECT_EQ(user.grid(record, "lsvHistorico").count(), 3);
            EXPECT_FALSE(user.canUse(record, "Inclui"));
            record.reject();
        })});
        user.doubleClick(list);

        user.expect({yes("Deseja aprovar o protocolo?"), info("O protocolo nº 000123 foi aprovado por você!")});
        user.click(window, "Aprovar");
        EXPECT_THAT(list.rows().integers("idProtocolo"), UnorderedElementsAre(air, checking));

        // Cancelling the reason changes nothing; an empty one is a reason.
        user.select(list, "idProtocolo", air);
        user.expect({yes("Deseja reprovar o protocolo?"), dialog<TfrmSimples>([](auto& input) { input.reject(); })});
        user.click(window, "Reprovar");
        EXPECT_EQ(stored(air).integer("idStatusProducao"), 6);
        // The ticket changes behind the window, which still shows it as awaiting an answer.
        // Reproving must look at the stored status, refuse, and leave no history line.
        otherWorkstation()->run("update proProtocolo set idStatusProducao = 2 where idProtocolo = ?", air);
        user.expect({yes("Deseja reprovar o protocolo?"), reason("Continua pingando"),
                     error("Este protocolo não aguarda mais a sua resposta.")});
        user.click(window, "Reprovar");
        EXPECT_EQ(history(air), "");
        otherWorkstation()->run("update proProtocolo set idStatusProducao = 6 where idProtocolo = ?", air);
        // After the refusal the status is put back, and the list is read anew before the ticket is
        // selected again.
        window.MontaProtocolos();
        user.select(list, "idProtocolo", air);
        user.expect(
            {yes("Deseja reprovar o protocolo?"), reason("Continua pingando"), info("foi reprovado por você!")});
        user.click(window, "Reprovar");
    });
    VerificaProtocolosConcluidosOuRejeitados();

    EXPECT_EQ(stored(printer).integer("idStatusSolicitacao") * 10 + stored(printer).integer("idStatusProducao"), 45);
    EXPECT_EQ(history(printer), "Cilindro trocado. | Testada na recepção. | Cliente avisado. | Protocolo aprovado.");
    // A reproved ticket returns to 1 and 1, the state of one just filed.
    EXPECT_EQ(stored(air).integer("idStatusSolicitacao") * 10 + stored(air).integer("idStatusProducao"), 11);
    EXPECT_EQ(history(air), "Protocolo reprovado. MOTIVO: Continua pingando");
    EXPECT_EQ(stored(waiting).integer("idStatusProducao"), 2);
}

TEST_F(Tickets, ARejectionComesFirstAtEachStartUntilItIsRead)
{
    // The first is merely rejected; the second is rejected and also has production status 6.
    // Marking the first as read must leave the second in the list.
    const int rejected = ticket(3, 1), both = ticket(3, 6);
    departmentWrites(rejected, "Fora do escopo do setor.");
    ticket(3, 1, 2);

    // First of the checks, before the order values; the others' windows are only counted here.
    openMainWindow({claimsArea(), serviceOrdersArea()});
    QStringList shown;
    // Takes the windows for which no answer is queued, notes their class and closes them. The
    // inbox adds its own name to the same list, so the first entry tells which window came first.
    user.otherwise = [&](QDialog& window) {
        shown << classNameOf(typeid(window));
        window.reject();
    };
    inbox([&](auto& window) {
        Grid& list = user.grid(window, "lsvProtocolo");
        EXPECT_THAT(list.rows().integers("idProtocolo"), UnorderedElementsAre(rejected, both));
        user.select(list, "idProtocolo", rejected);
        EXPECT_EQ(user.grid(window, "lsvHistorico").count(), 1);
        EXPECT_FALSE(user.canUse(window, "Aprovar"));
        user.expect({yes("Deseja marcar este protocolo rejeitado como Lido?")});
        user.click(window, "Marcar como Lido");
        EXPECT_THAT(list.rows().integers("idProtocolo"), ElementsAre(both));
        shown << "inbox";
    });
    mainWindow->FormActivate();
    // Stops the test here if nothing was shown, since first() may not be called on an empty list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), "inbox");
    EXPECT_TRUE(stored(rejected).flag("flRejeicaoLida"));
    EXPECT_EQ(history(rejected), "Fora do escopo do setor.");

    // Without a where clause this reaches all tickets: no unread rejection and no production
    // status 6 remain, so the window opened from the menu has an empty list.
    db.run("update proProtocolo set flRejeicaoLida = true, idStatusProducao = 1");
    openMainWindow({claimsArea()});
    mainWindow->FormActivate();

    // From the menu it opens even when there is nothing to answer.
    user.expect({dialog<TfrmProtocolosConcluidosOuRejeitados>([&](auto& window) {
        EXPECT_EQ(user.grid(window, "lsvProtocolo").count(), 0);
        window.reject();
    })});
    user.menu(*mainWindow->menuBar(), "Protocolos Concluídos ou Rejeitados");
}

} // namespace

/// The user's phone is laid out as the lists lay it out; the user may still type it otherwise.
TEST_F(Tickets, PrefillThePhoneAsTheListsShowIt)
{
    // The mobile number goes before the other phone, which is used when the mobile is null. Eleven
    // digits are split 2, 5 and 4, ten digits 2, 4 and 4.
    const std::pair<Value, QString> cases[] = {{"85998765432", "(85) 99876-5432"}, {Null, "(85) 3222-1234"}};
    auto& form = user.open<TfrmCadProtocolo>("Cadastro de Protocolo");
    for (const auto& [mobile, shown] : cases) {
        db.run("update tbgPessoa set cdFoneSMS = ?::text, cdTelefones = '8532221234' "
               "where idPessoa = ?",
               mobile, Geral.idUsuario);
        user.click(form, "Inclui");
        EXPECT_EQ(user.read(form, "Telefone"), shown);
        // Cancelling lets the next pass press Inclui again, which must read the changed phone and
        // not one kept since the form was opened.
        user.click(form, "Cancela");
    }
}
