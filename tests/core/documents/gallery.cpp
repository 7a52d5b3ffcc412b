/*
 * Photographs the document windows, filled with sample data. The viewers read from the store, so
 * their tests first store the objects under the folder of the service, exequor-os/ or
 * arquivos-documentos/, and then give the window the bare names.
 */
#include "support/Gallery.h"
#include "core/documents/ufrmEnvioEmail.h"
#include "core/documents/ufrmEnvioEmailOS.h"
#include "core/documents/ufrmMensagensNOVO_Incluir.h"
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"
#include "support/outside.h"

TEST_F(Gallery, TfrmVerArquivosNaNuvem)
{
    const QStringList names{"240305101530250-Foto.jpg", "240305101530251-Autorizacao_da_familia.docx"};
    storeObject("exequor-os/" + names[0], samplePicture("JPEG"));
    // These two bytes are neither a picture nor a PDF, whatever the name says, which gives the
    // view of other files.
    storeObject("exequor-os/" + names[1], "PK");
    TfrmVerArquivosNaNuvem viewer(Anexos::OS, names);
    show(viewer, "Imagem");
    viewer.select(names[1]);
    show(viewer, "Outro");
}

TEST_F(Gallery, AStoreWithoutTheBucketOfTheSettings)
{
    const QString name = "240305101530250-Foto.jpg";
    storeObject("exequor-os/" + name, samplePicture("JPEG"));
    // Changed only after the object is stored, so that just the viewer asks for the bucket that
    // the store lacks.
    Geral.Ini.WriteString("Armazenamento", "Bucket", "arquivos-da-matriz");
    TfrmVerArquivosNaNuvem viewer(Anexos::OS, {name});
    // Both answers are queued before ShowModal, which blocks: first the message, then the viewer
    // itself.
    user.expect({photographedMessage("não tem o bucket", "BucketInexistente"), photographed("BucketInexistente")});
    viewer.ShowModal();
}

TEST_F(Gallery, TfrmVerArquivosNaNuvem_Sinistro)
{
    const QString name = "240305101530250-Certidao_de_obito.pdf";
    storeObject("arquivos-documentos/" + name, samplePdf(2));
    TfrmVerArquivosNaNuvem_Sinistro viewer({{1, name, "Segurado - Certidão de óbito", "Anexado"}});
    // The pages are rendered in the background.
    user.expect({dialog<TfrmSimples>([this](TfrmSimples& form) {
        QTest::qWait(500);
        photograph(form);
        // Closes the window; ShowModal would not return otherwise.
        form.reject();
    })});
    viewer.ShowModal();
}

TEST_F(Gallery, TfrmMensagensNOVO_Incluir)
{
    TfrmMensagensNOVO_Incluir note;
    show(note);
}

TEST_F(Gallery, TfrmEnvioEmail)
{
    TfrmEnvioEmail slips;
    slips.lblContrato->setText("OS: 10234");
    slips.lblCliente->setText("Solicitante: Maria da Conceição Araújo");
    slips.edtEmail->setText("maria@example.com");
    show(slips);
}

TEST_F(Gallery, TfrmEnvioEmailOS)
{
    TfrmEnvioEmailOS sale;
    sale.setWindowTitle("Enviar E-mail - Venda de Componentes");
    sale.lblOS->setText("Venda: 7001");
    sale.lblCliente->setText("Cliente: Floricultura São José Ltda");
    show(sale);
}
