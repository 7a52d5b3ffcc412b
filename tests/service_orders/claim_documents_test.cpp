/*
 * Checks how the papers of an insurance claim are attached, removed and sent for analysis from an
 * order's page. The fixture adds the insurance to the contract, marks the order as a claim and
 * sets up the mail before it opens the page. The tests mix actions on the page with direct changes
 * to the database, and call recarrega when the page is meant to see them; where that call is left
 * out, the page is acting on older data. Results are read from the lists, the stored objects, the
 * captured mail and the history.
 */
#include "StoredOrder.h"
#include "service_orders/documents/ufrmAssociarArquivo.h"
#include "support/outside.h"

namespace {

/// The holder of a contract with life insurance has died of natural causes: three papers of the insured, three of
/// the beneficiaries.
class ClaimDocuments : public StoredOrder {
protected:
    static constexpr int seguro = 8;

    ClaimDocuments()
    {
        // Inserts nothing if the contract already has the service, so it never gets a second row;
        // hence the ids are bound twice.
        db.run(R"(insert into cntServicoContrato (idContrato, idServico, dtAdesao)
                  select ?, ?, date '2020-01-01'
                  where not exists (select from cntServicoContrato where idContrato = ? and idServico = ?))",
               idContrato, seguro, idContrato, seguro);
        change("flOSSinistro = true, flTitularFalecido = true");
        useMailServer(mail);
        // The claim mail takes its recipient from this setting.
        Geral.Ini.WriteString("Destinatarios", "Sinistros", "sinistros@example.com");
        open("Sinistro Anexos");
    }

    Grid& insured() { return user.grid(*page, "lvDocumentosSegurado"); }
    Grid& beneficiaries() { return user.grid(*page, "lvDocumentosBeneficiarios"); }
    // Works out the pending papers from the database alone, whatever the page shows: those the
    // insurance asks for on a natural death, less those with a row for this order. Empty means
    // complete.
    QStringList missing() const
    {
        return db
            .query(R"(select D.nmDocumento
                           from cntServicoDocumento SD join tbgDocumento D using (idDocumento)
                           where SD.idServico = ? and SD.flNatural
                             and not exists (select from funDocumentoSinistro
                                             where idOS = ? and idServicoDocumento = SD.idServicoDocumento)
                           order by SD.idServicoDocumento)",
                   seguro, idOS)
            .texts("nmDocumento");
    }
    /// Attaches a file for the first document that the dialog offers.
    QString attachNext()
    {
        QString chosen;
        // The answers are in the order in which they are needed: the file is picked first, then
        // tied to a document. The click handles both before it returns, so chosen is filled by
        // then.
        click("Anexar", {file(fileWith("documento.pdf", samplePdf())),
                         dialog<TfrmAssociarArquivo>([&](TfrmAssociarArquivo& association) {
                             // Nothing is selected when the dialog opens, and OK is refused until
                             // something is.
                             user.expect({error("Selecione o Documento")});
                             user.click(association, "OK");
                             // An attached document leaves the choices, so index 1 is a different
                             // one on each call and six calls cover all six papers.
                             association.cbbDocumentos->setCurrentIndex(1);
                             chosen = association.cbbDocumentos->currentText();
                             user.click(association, "OK");
                         })});
        return chosen;
    }
    // Selects the row first, then queues the answers, because the menu entry raises its dialogs
    // while it is being handled.
    void onList(Grid& list, const QString& document, const QString& entry, std::vector<Answer> answers)
    {
        user.select(list, "nmDocumento", document);
        user.expect(std::move(answers));
        user.menu(list, entry);
    }
    // Gives an empty record, which tests as false, while no analysis has been asked for.
    Record claim() const { return db.first("select * from funAnaliseSinistro where idOS = ?", idOS); }

    MailServer mail;
};

TEST_F(ClaimDocuments, AttachesWhatTheChecklistAsksAndSendsTheClaim)
{
    EXPECT_EQ(insured().rows().texts("nmDocumento"),
              QStringList({"Certidão de Óbito", "RG e CPF", "Aviso de Sinistro"}));
    EXPECT_EQ(beneficiaries().rows().texts("nmStatus"), QStringList({"Pendente", "Pendente", "Pendente"}));
    EXPECT_FALSE(user.canUse(*page, "Enviar para análise"));
    click("Imprimir Checklist", {preview("ChecklistSinistro.fr3", [](ReportPreview&) {})});

    QStringList attached;
    for (int documento = 0; documento < 6; ++documento) {
        // Checked before each attachment, so five papers out of six still do not unlock the
        // sending.
        EXPECT_FALSE(user.canUse(*page, "Enviar para análise"));
        attached << attachNext();
    }
    EXPECT_EQ(missing(), QStringList());
    EXPECT_EQ(attached.first(), "Segurado - Certidão de Óbito");
    EXPECT_EQ(attached.last(), "Beneficiário - Autorização de Crédito em Conta");
    EXPECT_EQ(storedObjects().size(), 6);
    EXPECT_EQ(insured().rows().texts("nmStatus"), QStringList({"Anexado", "Anexado", "Anexado"}));
    // The history runs from oldest to newest.
    EXPECT_EQ(history().first(), QString("INCLUSÃO DE ANEXO: Segurado - Certidão de Óbito"));

    click("Enviar para análise", {info("Solicitação realizada com sucesso!")});
    EXPECT_EQ(claim().integer("idStatus"), StatusSinistro::NaoAtendida);
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(mail.messages().size(), 1);
    EXPECT_EQ(mail.messages()[0].recipients, QStringList{"sinistros@example.com"});
    EXPECT_EQ(mail.messages()[0].headers["Subject"], "Documentos anexados em uma O.S.");
    EXPECT_EQ(mail.messages()[0].body.trimmed(),
              "Foi solicitada a análise para a O.S. de número: " + QString::number(idOS));
    EXPECT_TRUE(user.sees(*page, "Não Atendida"));

    onList(insured(), "RG e CPF", "Excluir Anexo",
           {info("Documento em análise. Somente em caso de reprovação, pode-se excluir o mesmo!")});
    // Sending again needs a confirmation and moves the status from NaoAtendida to Revisada.
    click("Enviar para análise",
          {yes("Esta O.S. já está em análise, reenviar pedido?"), info("Solicitação realizada com sucesso!")});
    EXPECT_EQ(claim().integer("idStatus"), StatusSinistro::Revisada);
}

TEST_F(ClaimDocuments, NoClaimGoesOutWhileARequiredPaperIsUnknownOrGone)
{
    // Without a cause of death the required papers are unknown. The empty list must not pass for a
    // complete one, so sending stays locked.
    change("idCausaMorte = null");
    form->contexto.recarrega();
    EXPECT_TRUE(insured().rows().isEmpty());
    EXPECT_FALSE(user.canUse(*page, "Enviar para análise"));

    change("idCausaMorte = 1");
    form->contexto.recarrega();
    for (int documento = 0; documento < 6; ++documento)
        attachNext();
    // The rest only means something if the page believes the claim complete.
    ASSERT_TRUE(user.canUse(*page, "Enviar para análise"));
    // Another user takes one paper away while this page still shows them all.
    db.run(R"(delete from funDocumentoSinistro
              where idDocumentoSinistro = (select max(idDocumentoSinistro) from funDocumentoSinistro where idOS = ?))",
           idOS);
    // The click checks the database again and finds five papers of six: no mail, no claim row, and
    // the button locks.
    click("Enviar para análise", {info("Documento pendente de anexo!")});
    EXPECT_EQ(mail.messages().size(), 0);
    EXPECT_FALSE(claim());
    EXPECT_FALSE(user.canUse(*page, "Enviar para análise"));
}

TEST_F(ClaimDocuments, ADeletionThatTheStoreRefusesLosesNothing)
{
    attachNext();
    onList(beneficiaries(), "RG e CPF", "Visualizar Anexo", {info("Documento Pendente de Anexo!")});
    onList(insured(), "RG e CPF", "Excluir Anexo", {info("Documento pendente de anexo!")});
    const QTemporaryDir folder;
    // The model is listed but its object is not stored yet, so the download fails and must leave
    // no file behind.
    onList(insured(), "Aviso de Sinistro", "Baixar Modelo",
           {file(folder.path()), error("ERRO: Aviso_de_Sinistro.pdf")});
    EXPECT_FALSE(QFile::exists(folder.filePath("Aviso_de_Sinistro.pdf")));
    // The stored name has digits and a hyphen in front; the download is saved without them.
    storeObject("arquivos-documentos/240115093000000-Aviso_de_Sinistro.pdf", samplePdf());
    onList(insured(), "Aviso de Sinistro", "Baixar Modelo", {file(folder.path()), info("Download Concluído!")});
    EXPECT_TRUE(QFile::exists(folder.filePath("Aviso_de_Sinistro.pdf")));
    onList(insured(), "Certidão de Óbito", "Baixar Modelo", {info("Documento não possui modelo!")});
    {
        // The store refuses only while this object lives; the block ends before the deletion that
        // has to succeed.
        const RefusingStore refusing;
        onList(insured(), "Certidão de Óbito", "Excluir Anexo",
               {yes("Deseja realmente excluir o anexo selecionado?"), error("ERRO: ")});
        onList(insured(), "Certidão de Óbito", "Baixar Anexo", {file(folder.path()), error("ERRO: documento.pdf")});
    }
    // The attachment and the model stored above. The refused deletion must keep both the object
    // and its row.
    EXPECT_EQ(storedObjects().size(), 2);
    EXPECT_EQ(insured().rows().first().text("nmStatus"), "Anexado");

    user.select(insured(), "nmDocumento", "Certidão de Óbito");
    user.expect({yes("Deseja realmente excluir o anexo selecionado?")});
    // The Delete key asks the same question as the menu entry.
    user.press(insured(), Qt::Key_Delete);
    // What is left is the model.
    EXPECT_EQ(storedObjects().size(), 1);
    EXPECT_EQ(insured().rows().first().text("nmStatus"), "Pendente");
    EXPECT_EQ(history().last(), QString("EXCLUSÃO DE ANEXO: Associado - Certidão de Óbito"));
}

TEST_F(ClaimDocuments, AFinishedClaimTakesNothingMore)
{
    for (int documento = 0; documento < 6; ++documento)
        attachNext();
    db.run("insert into funAnaliseSinistro (idOS, idStatus) values (?, ?)", idOS, StatusSinistro::Finalizado);
    form->contexto.recarrega();
    EXPECT_FALSE(user.canUse(*page, "Enviar para análise"));
    EXPECT_FALSE(user.canUse(*page, "Anexar"));
    db.run("update funDocumentoSinistro set idStatusDocumentoSinistro = 3 where idOS = ?", idOS);
    form->contexto.recarrega();
    onList(insured(), "RG e CPF", "Excluir Anexo", {info("A OS já foi finalizada!")});

    // The page still shows the claim open when the claims office finishes it.
    db.run("delete from funDocumentoSinistro where idOS = ? and idStatusDocumentoSinistro = 3", idOS);
    db.run("update funAnaliseSinistro set idStatus = ? where idOS = ?", StatusSinistro::NaoAtendida, idOS);
    form->contexto.recarrega();
    // No reload follows, so the page still lets a file be attached.
    db.run("update funAnaliseSinistro set idStatus = ? where idOS = ?", StatusSinistro::Finalizado, idOS);
    const QStringList before = history();
    // The refusal comes only after the document is confirmed, when the claim's current status
    // counts. Neither a row nor a history entry may remain.
    click("Anexar", {file(fileWith("documento.pdf", samplePdf())),
                     dialog<TfrmAssociarArquivo>([&](TfrmAssociarArquivo& association) {
                         association.cbbDocumentos->setCurrentIndex(1);
                         user.click(association, "OK");
                     }),
                     info("A OS já foi finalizada!")});
    EXPECT_FALSE(db.exists("select from funDocumentoSinistro where idOS = ?", idOS));
    EXPECT_EQ(history(), before);
}

TEST_F(ClaimDocuments, TheNoticeComesOnceAfterASave)
{
    // The order stops being marked as a claim, which makes the notice due on the next save.
    change("flOSSinistro = false");
    const Answer notice = dialog<TfrmSimples>([&](TfrmSimples& message) {
        EXPECT_EQ(message.windowTitle(), "Sinistro Seguro");
        user.click(message, "Marcar como Lida");
    });
    user.expect({notice});
    form->contexto.gravada(false);
    // Only one notice was queued above, so the second save must not raise another; the single
    // history entry confirms it.
    form->contexto.gravada(false);
    EXPECT_EQ(history(), QStringList{"MENSAGEM SINISTRO LIDA"});
    EXPECT_TRUE(user.canUse(*form, "Sinistro Anexos"));
}

} // namespace
