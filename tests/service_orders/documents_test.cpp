/*
 * Exercises the files attached to an order: documents and the one photo on the page, and the death
 * certificate from the window's menu. After each step the list on the page is compared with the
 * objects in the store, so that neither can hold a file that the other lacks. A store that refuses
 * is put in place for a limited scope, to show that a failed change leaves file, flag and history
 * as they were.
 */
#include "StoredOrder.h"
#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "service_orders/certidao.h"
#include "support/outside.h"

namespace {

class OrderDocuments : public StoredOrder {
protected:
    OrderDocuments() { open("Documentos"); }

    // Stores the certificate without going through the window, so it asks nothing and leaves no
    // line in the histories checked below. The form read the order earlier, so the flag is set in
    // the row and the order read again.
    void giveCertificate()
    {
        GravaCertidao(idOS, Anexos::OS.prepare(fileWith("certidao.pdf", samplePdf())), [] {});
        change("flAnexoCertidao = true");
        form->contexto.recarrega();
    }
    void menu(const QString& caption, std::vector<Answer> answers)
    {
        // The answers are queued first because the windows open while the menu entry is still
        // running.
        user.expect(std::move(answers));
        user.menu(*form, caption);
    }
    // The names are copied into the answer and compared when the viewer opens, which is then
    // closed.
    Answer views(const QStringList& names)
    {
        return dialog<TfrmVerArquivosNaNuvem>([=, this](auto& viewer) {
            EXPECT_EQ(user.grid(viewer).rows().texts("nmArquivo"), names);
            viewer.reject();
        });
    }
    Grid& list() { return user.grid(*page); }
    /// The names of the listed files, which must be just what the store holds.
    QStringList files()
    {
        QStringList objects, names;
        for (const QString& stored : list().rows().texts("nmArquivo")) {
            objects << "exequor-os/" + stored;
            // Stored names begin with 16 characters that differ from file to file, and dropping
            // them leaves the name that a test can expect.
            names << stored.mid(16);
        }
        EXPECT_EQ(objects, storedObjects());
        return names;
    }
};

TEST_F(OrderDocuments, AttachesFilesAndOnePhoto)
{
    const QString photo = fileWith("rosto.png", samplePicture());
    // The accents are dropped from the stored name, and the 1536 bytes are 1.5 x 1024, shown as
    // "1,5 KB" in the list.
    click("Anexar", {file(fileWith("Declaração.txt", QByteArray(1536, 'x')))});
    click("Anexar Foto Falecido", {file(photo)});
    // The only answer is the error: the refusal comes before a file is asked for.
    click("Anexar Foto Falecido", {error("Já existe uma Imagem do Falecido Anexada!")});
    EXPECT_EQ(files(), QStringList({"Declaracao.txt", "rosto.png"}));
    EXPECT_EQ(list().rows().first().text("dsTamanho"), "1,5 KB");
    click("Visualizar", {views(files())});
    giveCertificate();

    // No row is selected, so the button asks for one instead of for a confirmation.
    click("btnExcluirAnexo", {info("Selecione o Anexo que deseja excluir!")});
    user.select(list(), "idTipoArquivo", TipoArquivoOS::ImagemDoFalecido);
    {
        // The store refuses until the end of this block, after which the same deletion goes
        // through.
        const RefusingStore refusing;
        click("btnExcluirAnexo", {yes("excluir este anexo?"), error("ERRO: Erro ao remover o arquivo.")});
        // The form's words come first, then the store's, which say what to do.
        click("Anexar", {file(photo), error("ERRO: Erro ao anexar arquivo.\rO armazenamento de arquivos recusou a "
                                            "operação: a chave de acesso da empresa não tem permissão para esta "
                                            "operação; peça ao administrador do armazenamento que a conceda")});
    }
    click("btnExcluirAnexo", {yes("excluir este anexo?")});
    EXPECT_EQ(files(), QStringList({"Declaracao.txt", "certidao.pdf"}));
    // Neither the failed deletion nor the failed attachment has a line here.
    EXPECT_EQ(history(), QStringList({"INCLUSÃO DOCUMENTO - ARQUIVOS DIVERSOS : Declaracao.txt",
                                      "INCLUSÃO DOCUMENTO - IMAGEM DO FALECIDO : rosto.png",
                                      "EXCLUSÃO DOCUMENTO - IMAGEM DO FALECIDO : rosto.png"}));
}

TEST_F(OrderDocuments, TheCertificateSurvivesAStoreThatRefuses)
{
    // With no certificate on the order, both menu entries end in a message and no file is asked
    // for.
    menu("Certidão de Óbito", {info("OS Sem Certidão Anexada!")});
    menu("Alterar Certidão de Óbito", {info("OS sem Certidão Anexada!")});
    giveCertificate();
    const QString newer = fileWith("nova.pdf", samplePdf());
    {
        const RefusingStore refusing;
        menu("Alterar Certidão de Óbito", {file(newer), error("ERRO: Erro ao anexar arquivo.")});
        menu("Excluir Certidão de Óbito", {yes("Excluir o Arquivo?"), error("ERRO: Erro ao remover o arquivo.")});
    }
    // After a failed replacement and a failed deletion the first certificate is still the one that
    // opens.
    menu("Certidão de Óbito", {views({"certidao.pdf"})});

    // A replacement leaves one file, since files() would also report the old one if it were still
    // in the store.
    menu("Alterar Certidão de Óbito", {file(newer), info("Arquivo Anexado com Sucesso!")});
    EXPECT_EQ(files(), QStringList{"nova.pdf"});
    menu("Excluir Certidão de Óbito", {yes("Excluir o Arquivo?"), info("Arquivo Removido com Sucesso!")});
    EXPECT_EQ(files(), QStringList{});
    EXPECT_EQ(LeOS(idOS)["flAnexoCertidao"], Value(false));
    EXPECT_EQ(history(), QStringList({"ALTERADO CERTIDÃO DE ÓBITO", "EXCLUÍDO CERTIDÃO DE ÓBITO"}));
}

TEST_F(OrderDocuments, TheCertificatesRightsHoldInTheListToo)
{
    giveCertificate();
    list().selectFirst();
    // With both rights denied, the menu refuses to alter and to delete, and the page's own delete
    // button refuses as well when the selected file is the certificate.
    deny(113052225);
    deny(113052250);
    menu("Alterar Certidão de Óbito", {error("sem permissão para alterar Certidão")});
    menu("Excluir Certidão de Óbito", {error("sem permissão para excluir Certidão")});
    list().selectFirst();
    click("btnExcluirAnexo", {error("sem permissão para excluir Certidão")});
    // Only one right is given back, and that is enough to delete from the list. The confirmation
    // then says that the file is the certificate, and its flag on the order is cleared with it.
    grant(113052250);
    click("btnExcluirAnexo", {yes("Este item é a Certidão de Óbito da OS.")});
    EXPECT_EQ(files(), QStringList{});
    EXPECT_EQ(LeOS(idOS)["flAnexoCertidao"], Value(false));
}

} // namespace
