/*
 * Drives the order editor to file two kinds of request, then opens the claims screens to check
 * that what was filed arrived. The fixture first points mail at a test server and sets two
 * recipients. Both tests pick an existing order with SQL, clear its earlier analysis rows, click
 * the sending button and look the order up in the matching list by its cdOS.
 */
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"
#include "core/ufrmPrincipal.h"
#include "service_orders/ufrmCadOS.h"
#include "service_orders/ufrmOpcaoAnalise.h"
#include "support/FormTest.h"
#include "support/outside.h"

namespace {

/// What the order editor files, as the claims office finds it.
class FiledFromTheOrder : public FormTest {
protected:
    FiledFromTheOrder()
    {
        useMailServer(mail);
        Geral.Ini.WriteString("Destinatarios", "Superintendencia", "superintendencia@example.com");
        Geral.Ini.WriteString("Destinatarios", "Sinistros", "sinistros@example.com");
    }

    QWidget& orderPage(int idOS, const QString& page)
    {
        TfrmCadOS& form = AbreOS(idOS);
        user.page(form, "Dados");
        return user.page(form, page);
    }
    QString cdOS(int idOS) const { return db.value("select cdOS from funOS where idOS = ?", idOS).text(); }

    MailServer mail;
};

TEST_F(FiledFromTheOrder, AnOutOfAreaRequestReachesTheAnalystsList)
{
    const int idOS = db.value("select min(idOS) from funOS where flOsForaAtuacao and not flOSDeMembro").integer();
    // With earlier requests for the order gone, the single row found at the end can only be the
    // one sent here.
    db.run("delete from funAnaliseOS where idOS = ?", idOS);
    db.run("update funOS set idIntermediador = 2 where idOS = ?", idOS);
    QWidget& documents = orderPage(idOS, "Documentos");
    // The answers are queued before the click that raises the windows, in the order they appear:
    // the options dialog, then the two notices.
    user.expect({dialog<TfrmOpcaoAnalise>([this](TfrmOpcaoAnalise& options) {
                     user.choose(options, "Opções de Atendimento", "Dispensa");
                     user.click(options, "Ok");
                 }),
                 info("Sua solicitação foi enviada"), info("OS Fora de Atuação: Email Enviada com Sucesso!")});
    user.click(documents, "Enviar Análise");
    ASSERT_EQ(mail.messages().size(), 1);

    auto& analyst = user.open("Solicitações de Análise OS's Fora de Atuação");
    user.choose(analyst, "Filtrar por:", "OS");
    user.type(analyst, "Número da OS (Obrigatório):", cdOS(idOS));
    user.click(analyst, "Atualizar Lista");
    ASSERT_EQ(user.grid(analyst).count(), 1);
    EXPECT_EQ(user.grid(analyst).rows().first().text("TipoSolicitado"), "DISPENSA");
}

TEST_F(FiledFromTheOrder, AClaimReachesTheMonitorWithItsDocuments)
{
    const int idOS =
        db.value(R"(select min(idOS) from funOS O where flOSSinistro and not flOSDeMembro and idStatusOS = 1
                                   and exists (select from funDocumentoSinistro where idOS = O.idOS))")
            .integer();
    db.run("delete from funAnaliseSinistro where idOS = ?", idOS);
    // Adds a row for each document that the contract's services ask for, with flNatural matching
    // the cause of death, and that the order does not have yet. A missing idServicoDocumento of 7
    // becomes 250101000000000-documento7.pdf.
    const QStringList stored = db.query(R"(
        insert into funDocumentoSinistro (idOS, idServicoDocumento, nmArquivo, dsTamanho, idUsuarioRegistro)
        select O.idOS, D.idServicoDocumento, '250101000000000-documento' || D.idServicoDocumento || '.pdf', '1 KB', 1
        from funOS O
        join funCausaMorte M on M.idCausaMorte = O.idCausaMorte
        join cntServicoContrato SC on SC.idContrato = O.idContrato
        join cntServicoDocumento D on D.idServico = SC.idServico and D.flNatural = M.flNatural
        where O.idOS = ? and not exists (select from funDocumentoSinistro
                                         where idOS = O.idOS and idServicoDocumento = D.idServicoDocumento)
        returning nmArquivo)",
                                        idOS)
                                   .texts("nmArquivo");
    // The names are read from the table again instead of taken from stored, so the documents the
    // order already had get an object too.
    for (const QString& name :
         db.query("select nmArquivo from funDocumentoSinistro where idOS = ?", idOS).texts("nmArquivo"))
        storeObject("arquivos-documentos/" + name, samplePdf());
    // Fails when the order lacked nothing, because the insert would then have added no document.
    ASSERT_FALSE(stored.isEmpty());

    QWidget& claim = orderPage(idOS, "Sinistro Anexos");
    user.expect({info("Solicitação realizada com sucesso!")});
    user.click(claim, "Enviar para análise");

    auto& monitor = user.open("Monitoramento de OS Seguradas");
    user.select(user.grid(monitor), "cdOS", db.value("select cdOS from funOS where idOS = ?", idOS));
    user.click(monitor, "Atendimento");
    user.click(monitor, "Ver Anexos");
    // The window just opened is taken to be the last MDI child; the cast to a reference throws
    // std::bad_cast if it is of another type.
    auto& viewer = dynamic_cast<TfrmVerArquivosNaNuvem_Sinistro&>(*mainWindow->MDIChildren().back());
    EXPECT_EQ(user.grid(viewer).count(),
              db.value("select count(*) from funDocumentoSinistro where idOS = ?", idOS).integer());
}

} // namespace
