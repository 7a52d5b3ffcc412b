/*
 * Tests the attachment services against a table of one column, so that the row of a file and its
 * object in the store can be compared after each outcome. A test prepares a file, which fixes its
 * stored name, and gives attach, replace or remove a handler that changes the row. When the store
 * refuses or the handler throws, both sides must be as they were. Downloads are written to a
 * temporary folder, from the store or from a web address.
 */
#include "core/documents/Attachments.h"
#include "core/documents/services.h"
#include "platform/values/files.h"
#include "support/DatabaseTest.h"
#include "support/outside.h"

using namespace testing;

namespace {

class AttachmentService : public DatabaseTest {
protected:
    // PostgreSQL refuses a text longer than the 250 characters of this column, which is what the
    // long name in MakesNamesThatFitTheirColumns is tried against.
    AttachmentService() { db.run("create table anexo (nmArquivo varchar(250))"); }

    static QStringList rows() { return db.query("select nmArquivo from anexo").texts("nmArquivo"); }
    // Empties the table before inserting, so that one handler serves attaching and replacing
    // alike. The file is captured by value, because the handler may run after the caller's file is
    // gone.
    static Handler listing(const Attachment& file)
    {
        return [file] {
            db.run("delete from anexo");
            db.run("insert into anexo values (?)", file.storedName);
        };
    }
    static void deleteRow() { db.run("delete from anexo"); }
    // Throws only after deleting, so that the row is there afterwards only if the service rolled
    // the deletion back.
    static void failHalfway()
    {
        deleteRow();
        throw Error("falha provocada");
    }

    Attachment chosen(const QString& name) const { return Anexos::OS.prepare(fileWith(name, name.toUtf8())); }
    Attachment attached(const QString& name) const
    {
        const Attachment file = chosen(name);
        Anexos::OS.attach(file, listing(file));
        return file;
    }
    void expectOnly(const Attachment& file) const
    {
        EXPECT_THAT(rows(), ElementsAre(file.storedName));
        EXPECT_EQ(Anexos::OS.read(file.storedName), readFile(file.localFile));
    }
    // Hidden files count too, so that a temporary file left behind under a dotted name would show.
    QStringList downloaded() const { return QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir downloads;
};

} // namespace

TEST_F(AttachmentService, SendsAFileToANewBucketAndGetsItBack)
{
    StoreServer server;
    useStore(server.account());
    // The prefix of the stored name is this moment down to the millisecond: 240305 for the date,
    // 101530 for the time and 050.
    setClock(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30, 50)));
    // Padded or cut to exactly 1536 bytes, which is 1.5 times 1024 and so reads as 1,5 KB.
    const QByteArray content = samplePdf().leftJustified(1536, '\0', true);

    const Attachment file = Anexos::OS.prepare(fileWith("Relatório Março (å).pdf", content));
    EXPECT_EQ(file.storedName, "240305101530050-Relatorio_Marco__å_.pdf");
    EXPECT_EQ(Anexos::OS.nameOf(file.storedName), file.name);
    EXPECT_EQ(file.size, "1,5 KB");
    Anexos::OS.attach(file, listing(file));

    // Reads with a client of its own, so that the bucket and the folder are checked too, not just
    // that the service finds what it wrote.
    EXPECT_EQ(ObjectStore::open(server.account(), {})->get("arquivos", "exequor-os/" + file.storedName), content);
    Anexos::OS.download(file.storedName, downloads.path(), file.name);
    EXPECT_EQ(readFile(downloads.filePath(file.name)), content);
}

TEST_F(AttachmentService, MakesNamesThatFitTheirColumns)
{
    setClock(QDate(2024, 3, 5));
    EXPECT_EQ(Anexos::Protocolos.prepare("/fotos/a b.jpg").storedName, "240305100000-a_b.jpg");
    EXPECT_EQ(Anexos::Protocolos.nameOf("240305100000-a_b.jpg"), "a_b.jpg");

    // The name has 250 characters, and the prefix of 15 digits and a dash would make it 266, so
    // the part before the extension must be shortened.
    const Attachment file = attached(QString(246, 'a') + ".pdf");
    EXPECT_TRUE(file.storedName.endsWith(".pdf"));
    expectOnly(file);
}

TEST_F(AttachmentService, WritesNoRowForAFileThatWasNotStored)
{
    // Preparing a file that does not exist succeeds; it is attach that fails, and names it.
    const Attachment file = chosen("a.pdf"), missing = Anexos::OS.prepare(folder.filePath("missing.pdf"));
    EXPECT_THAT([&] { Anexos::OS.attach(missing, listing(missing)); }, ThrowsMessage<Error>(HasSubstr("missing.pdf")));

    const RefusingStore refusing;
    EXPECT_THAT([&] { Anexos::OS.attach(file, listing(file), "Erro ao anexar arquivo."); },
                ThrowsMessage<StoreRefusal>(StrEq("Erro ao anexar arquivo.")));

    Geral.Ini.WriteString("Armazenamento", "ChaveSecreta", "");
    EXPECT_THAT([&] { Anexos::OS.attach(file, listing(file), "Erro ao anexar arquivo."); },
                ThrowsMessage<Refusal>(HasSubstr("\"ChaveSecreta\" na seção [Armazenamento]")));
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AttachmentService, KeepsTheOldFileUntilItsReplacementIsCommitted)
{
    const Attachment old = attached("old.pdf"), next = chosen("new.pdf");
    {
        const RefusingStore refusing;
        EXPECT_THROW(Anexos::OS.replace(old.storedName, next, listing(next)), StoreRefusal);
    }
    EXPECT_THROW(Anexos::OS.replace(old.storedName, next, failHalfway), Error);
    {
        // The replacement succeeds, but the transaction around it ends without a commit, so the
        // old object must not be deleted before that outer commit.
        const Transaction abandoned(db);
        Anexos::OS.replace(old.storedName, next, listing(next));
    }
    expectOnly(old);

    Anexos::OS.replace(old.storedName, next, listing(next));
    // The old and the new name are the same here, so deleting the old object would lose the file
    // just stored.
    Anexos::OS.replace(next.storedName, next, listing(next));
    expectOnly(next);
    EXPECT_THAT(storedObjects(), SizeIs(1));
}

TEST_F(AttachmentService, RemovesBothTheRowAndTheFileOrNeither)
{
    const Attachment file = attached("a.pdf");
    {
        const RefusingStore refusing;
        EXPECT_THAT([&] { Anexos::OS.remove(file.storedName, deleteRow); },
                    ThrowsMessage<StoreRefusal>(HasSubstr("AccessDenied")));
    }
    EXPECT_THROW(Anexos::OS.remove(file.storedName, failHalfway), Error);
    expectOnly(file);

    Anexos::OS.remove(file.storedName, deleteRow);
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(storedObjects(), IsEmpty());
}

TEST_F(AttachmentService, DownloadsIntoTheChosenFolderOnly)
{
    const Attachment file = attached("a.pdf");
    // What follows the last slash or backslash is kept, so ../../up.pdf becomes up.pdf. A bare ..
    // gives way to arquivo, and the colon of C:drive.pdf to an underscore.
    for (const char* name : {"../../up.pdf", "..\\back.pdf", "/etc/root.pdf", "..", "C:drive.pdf"})
        Anexos::OS.download(file.storedName, downloads.path(), name);
    EXPECT_THAT(downloaded(), UnorderedElementsAre("up.pdf", "back.pdf", "root.pdf", "arquivo", "C_drive.pdf"));
}

TEST_F(AttachmentService, AFailedDownloadLeavesTheFolderAsItWas)
{
    WebServer server;
    useStore({server.url(), "us-east-2", "chave", "segredo"});
    Geral.Ini.WriteString("Rede", "TempoLimite", "1");
    writeFile(downloads.filePath("a.pdf"), "earlier");

    const WebServer::Answer failures[] = {
        {.status = 404}, {.status = 503}, {.fault = WebServer::hang}, {.body = "long", .fault = WebServer::dropMidway}};
    // Each failure is met twice, by a stored name and by a web address, which download takes as
    // well.
    for (const auto& failure : failures) {
        server.answer("/", failure);
        EXPECT_THROW(Anexos::OS.download("1-a.pdf", downloads.path(), "a.pdf"), Error);
        EXPECT_THROW(Anexos::OS.download(server.url("/b.pdf"), downloads.path(), "b.pdf"), Error);
    }
    EXPECT_THAT(downloaded(), ElementsAre("a.pdf"));
    EXPECT_EQ(readFile(downloads.filePath("a.pdf")), "earlier");

    server.answer("/b.pdf", {.body = "from the web"});
    Anexos::OS.download(server.url("/b.pdf"), downloads.path(), "b.pdf");
    EXPECT_EQ(readFile(downloads.filePath("b.pdf")), "from the web");
}
