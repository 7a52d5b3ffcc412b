/*
 * Tests the viewer of stored files and the one for claim documents, which adds approval and
 * rejection. The tests store their objects, build a viewer on the names and open it. They then
 * look at the Qt class of the widget in view, which depends on the bytes of the file and not on
 * its extension, or at the row that a decision wrote.
 */
#include "core/documents/ufrmMensagensNOVO_Incluir.h"
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"
#include "platform/values/files.h"
#include "support/FormTest.h"
#include "support/outside.h"

namespace {

class Viewer : public FormTest {
protected:
    // The grid lists names without the prefix, so foto.pdf finds 240305101530251-foto.pdf.
    void look(TfrmVerArquivosNaNuvem& viewer, const QString& name)
    {
        user.select(user.grid(viewer), "nmArquivo", name);
    }

    /// The Qt class of what is in view.
    static QString shownBy(const QWidget& viewer)
    {
        return descendants<FileView>(&viewer).at(0)->currentWidget()->metaObject()->className();
    }
    // Shows the window without a modal loop, so that the test goes on while it is open. Errors
    // that loading the first file raises must be expected before this call.
    static void open(TfrmSimples& viewer)
    {
        viewer.prepare();
        viewer.show();
        User::settle();
    }
};

class ClaimViewer : public Viewer {
protected:
    // The name is declared further down, but members are initialised before this body runs.
    ClaimViewer() { storeObject("arquivos-documentos/" + name, samplePdf()); }

    Record stored() const { return db.first("select * from funDocumentoSinistro where idDocumentoSinistro = ?", key); }
    // One document still pending and one attached, which carries the key given. The tests select
    // nothing, and their decisions fall on the attached one.
    QList<TfrmVerArquivosNaNuvem_Sinistro::Documento> document(int idDocumentoSinistro) const
    {
        return {{0, "", "Segurado - CPF", "Pendente"}, {idDocumentoSinistro, name, "Segurado - RG", "Anexado"}};
    }

    const QString name = "240305101530250-rg.pdf";
    // The decisions need a row that exists, so the key is taken from the sample data.
    const int key = db.value("select min(idDocumentoSinistro) from funDocumentoSinistro").integer();
};

} // namespace

TEST_F(Viewer, ShowsWhatItCanByContentAndSavesAnything)
{
    // Names and contents disagree on purpose: a PDF called .jpg, and a JPEG called .pdf.
    storeObject("exequor-os/240305101530250-certidao.jpg", samplePdf(2));
    storeObject("exequor-os/240305101530251-foto.pdf", samplePicture("JPEG"));
    storeObject("exequor-os/240305101530252-quebrado.pdf", "%PDF-1.4 and no more");
    TfrmVerArquivosNaNuvem viewer(Anexos::OS, {"240305101530250-certidao.jpg", "240305101530251-foto.pdf", "",
                                               "240305101530252-quebrado.pdf", "240305101530253-sumido.pdf"});
    open(viewer);
    // The file sumido.pdf is listed although nothing is stored under its name; that shows only
    // when it is selected.
    EXPECT_EQ(user.grid(viewer).count(), 4);
    EXPECT_EQ(shownBy(viewer), "QPdfView");
    look(viewer, "foto.pdf");
    EXPECT_EQ(shownBy(viewer), "QGraphicsView");

    user.expect({error("Erro ao baixar arquivo para a memória. ERRO: O arquivo \"sumido.pdf\" não foi encontrado no "
                       "armazenamento de arquivos.")});
    look(viewer, "sumido.pdf");
    EXPECT_EQ(shownBy(viewer), "QLabel");

    // The signature of a PDF without the rest cannot be drawn, but saving must still write the
    // bytes just as they are stored.
    look(viewer, "quebrado.pdf");
    EXPECT_TRUE(user.sees(viewer, "Não é possível exibir"));
    user.expect({file(folder.filePath("copia.pdf")), info("Download Concluído!")});
    user.click(viewer, "Salvar arquivo");
    EXPECT_EQ(readFile(folder.filePath("copia.pdf")), "%PDF-1.4 and no more");
}

TEST_F(Viewer, SaysWhatToDoWhenTheSettingsNameABucketThatTheStoreDoesNotHave)
{
    storeObject("exequor-os/240305101530250-certidao.pdf", samplePdf());
    Geral.Ini.WriteString("Armazenamento", "Bucket", "arquivos-da-matriz");
    TfrmVerArquivosNaNuvem viewer(Anexos::OS, {"240305101530250-certidao.pdf"});
    // The window loads its first file as it opens, so the error is expected before open.
    user.expect({error("Erro ao baixar arquivo para a memória. ERRO: O armazenamento de arquivos recusou a operação: "
                       "ele não tem o bucket \"arquivos-da-matriz\"; confira o nome do bucket nas configurações do "
                       "armazenamento (NoSuchBucket).")});
    open(viewer);
    EXPECT_EQ(shownBy(viewer), "QLabel");
}

TEST_F(Viewer, ChangesFilesOnlyThroughItsOpener)
{
    for (const char* name : {"exequor-os/a.png", "exequor-os/b.png"})
        storeObject(name, samplePicture());
    TfrmVerArquivosNaNuvem viewer(Anexos::OS, {"a.png", "b.png"});
    // Selecting before the window opens decides the file that it starts with, and so the one that
    // the deletion below is given.
    viewer.select("b.png");
    open(viewer);
    EXPECT_FALSE(user.canUse(viewer, "Incluir arquivo"));
    EXPECT_FALSE(user.canUse(viewer, "Excluir arquivo"));

    // The viewer leaves the work to these handlers, which hand it the new list through setFiles.
    viewer.offerInclusion([&] { viewer.setFiles({"a.png"}); });
    viewer.offerDeletion([&](const QString& storedName) {
        // The list is emptied before the name is compared, so the name passed must not refer into
        // the list that the viewer has just dropped.
        viewer.setFiles({});
        EXPECT_EQ(storedName, "b.png");
    });
    user.click(viewer, "Excluir arquivo");
    EXPECT_EQ(shownBy(viewer), "QLabel");
    // The list is empty now, so a second deletion has nothing to act on and ends in this error.
    user.expect({error("Selecione um arquivo na lista da esquerda.")});
    user.click(viewer, "Excluir arquivo");
    user.click(viewer, "Incluir arquivo");
    EXPECT_EQ(shownBy(viewer), "QGraphicsView");
}

TEST_F(ClaimViewer, RejectsWithAReasonAndApproves)
{
    TfrmVerArquivosNaNuvem_Sinistro viewer(document(key));
    open(viewer);
    user.expect({dialog<TfrmMensagensNOVO_Incluir>([&](auto& note) {
                     // Queued while the note is open, for the two texts that it refuses: blanks,
                     // and 19 characters where 20 are the least.
                     user.expect({error("Digite a mensagem."), error("no mínimo 20 caracteres!")});
                     user.type(note, "Mensagem", "  ");
                     user.click(note, "OK");
                     user.type(note, "Mensagem", QString(19, 'x'));
                     user.click(note, "OK");
                     // Exactly 20 characters, counting the blank at the end, which is also stored.
                     user.type(note, "Mensagem", "A cópia é ilegível. ");
                     user.click(note, "OK");
                 }),
                 info("Reprovado com sucesso")});
    user.click(viewer, "Reprovar Anexo");
    EXPECT_EQ(stored().integer("idStatusDocumentoSinistro"), 3);
    EXPECT_EQ(stored().text("dsRejeicao"), "A cópia é ilegível. ");
    EXPECT_TRUE(user.sees(viewer, "Segurado - RG - Reprovado"));

    user.expect({info("Aprovado com sucesso")});
    user.click(viewer, "Aprovar Anexo");
    EXPECT_EQ(stored().integer("idStatusDocumentoSinistro"), 4);
    // Approval clears the reason that the rejection left in the row.
    EXPECT_TRUE(stored().isNull("dsRejeicao"));
    EXPECT_TRUE(user.sees(viewer, "Segurado - RG - Aprovado"));
}

TEST_F(ClaimViewer, ApprovesNothingThatIsNotThere)
{
    // The key 0 is refused as unidentified, while 9999999 is meant to match no row and ends in the
    // error of the approval itself. The caption must stay at Anexado in both cases.
    for (const auto& [missing, message] : {std::pair{0, "Arquivo não identificado!"}, {9999999, "Erro ao aprovar"}}) {
        TfrmVerArquivosNaNuvem_Sinistro viewer(document(missing));
        open(viewer);
        user.expect({error(message)});
        user.click(viewer, "Aprovar Anexo");
        EXPECT_TRUE(user.sees(viewer, "Segurado - RG - Anexado"));
    }
}

TEST_F(ClaimViewer, OffersEachDecisionUnderItsRight)
{
    // Approval goes off and rejection stays, which shows that the two buttons depend on different
    // rights.
    deny(114000081);
    TfrmVerArquivosNaNuvem_Sinistro viewer(document(key));
    open(viewer);
    EXPECT_FALSE(user.canUse(viewer, "Aprovar Anexo"));
    EXPECT_TRUE(user.canUse(viewer, "Reprovar Anexo"));
}
