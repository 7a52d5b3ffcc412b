/*
 * Drives the two windows for out-of-area service order requests, the analyst's and the requesting
 * user's, and compares what they show with the rows of funAnaliseOS. The tests insert requests
 * straight into the table with the status they need, so a case does not have to go through the
 * earlier steps of a request. Dialogs open while a click is still running, so their answers are
 * queued before the click, and checks on a dialog's content run inside its answer.
 */
#include "claims/analyses/ufrmInformacoesAdicionaisAnalise.h"
#include "claims/analyses/ufrmSolicitacaoAnaliseOS.h"
#include "claims/exemptions/ufrmCadDispensa.h"
#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "service_orders/ufrmCadOS.h"
#include "service_orders/ufrmOpcaoAnalise.h"
#include "support/FormTest.h"
#include "support/outside.h"

namespace {

/// One out-of-area order of a contract, with no request yet.
class Analyses : public FormTest {
protected:
    // The lists and the count of waiting requests are compared exactly, so requests that the data
    // already holds would break them. The member "order" is read before this body runs, which does
    // no harm because its query does not use this table.
    Analyses() { db.run("delete from funAnaliseOS"); }

    // A status other than 1 also gets today's date as dtAtendida, and status 5 alone sets
    // flRejeitada. So request() is waiting, request(3) is attended, and request(5) is attended and
    // rejected at once. The financial status matters only to tests that follow a request up.
    int request(int idStatus = 1, int idStatusFinanceiro = 1)
    {
        return db
            .value(
                R"(insert into funAnaliseOS (idOS, idUsuarioSolicita, dtSolicitacao, idStatus, idStatusFinanceiro, dtAtendida, flRejeitada)
                           values (?, 2, getdate(), ?, ?, ?, ?) returning idAnalise)",
                order["idOS"], idStatus, idStatusFinanceiro, idStatus == 1 ? QDate() : today(), idStatus == 5)
            .integer();
    }
    static Record stored(int key) { return db.first("select * from funAnaliseOS where idAnalise = ?", key); }

    // Requests must be inserted before this call, since the list is loaded here and limited to the
    // fixture's order.
    QWidget& analyst()
    {
        auto& form = user.open("Solicitações de Análise OS's Fora de Atuação");
        user.choose(form, "Filtrar por:", "OS");
        user.type(form, "Número da OS (Obrigatório):", order.text("cdOS"));
        user.click(form, "Atualizar Lista");
        // "Atendimento" is what makes the finishing button usable. The button may be usable
        // already when a test calls this again, as the loop over the options does, and then the
        // step is skipped.
        if (!user.canUse(form, "Finalizar Análise"))
            user.click(form, "Atendimento");
        return form;
    }
    // Clears the ticks of earlier calls first, so that "ticked" is the whole selection; an empty
    // list tests the click without a selection.
    void click(QWidget& form, const QList<int>& ticked, const QString& button, std::vector<Answer> answers)
    {
        user.grid(form).checkAll(false);
        for (const int key : ticked)
            user.tick(user.grid(form), "idAnalise", key);
        user.expect(std::move(answers));
        user.click(form, button);
    }
    // Finds the request in the user's own window and double-clicks it, which starts whatever its
    // status and financial status call for. An empty list of answers means that no dialog is
    // expected on the way.
    void followUp(int key, std::vector<Answer> answers)
    {
        auto& form = user.open("Solicitações de Análise OS's do Usuário");
        user.choose(form, "Filtrar por:", "OS");
        user.type(form, "Nº OS", order.text("cdOS"));
        user.press(user.find<QLineEdit>(form, "Nº OS"), Qt::Key_Return);
        user.select(user.grid(form), "idAnalise", key);
        user.expect(std::move(answers));
        user.doubleClick(user.grid(form));
    }
    // The dialog opens long after this function has returned, so the texts are captured by value.
    // The preset is compared before the button is pressed, which shows that the window chose the
    // option from the request's status.
    Answer option(const QString& preset, const QString& button)
    {
        return dialog<TfrmOpcaoAnalise>([=, this](auto& form) {
            EXPECT_EQ(form.rgOpcoes->displayText(), preset);
            user.click(form, button);
        });
    }
    // Matches the whole text, so a history line with anything added to it does not count.
    int history(const QString& text)
    {
        return count("funHistoricoOS where idOS = ? and dsHistorico = ?", order["idOS"], text);
    }

    // Lowest key first, so that every test works on the same order. The join adds dtFalecimento,
    // from which the receipt test derives the due date of its invoice.
    const Record order =
        db.first(R"(select O.*, dtFalecimento from funOS O join tbgPessoaFisica on idPessoa = idPessoaFalecida
                                     where flOsForaAtuacao and idContrato is not null and idIntermediador is not null order by idOS)");
};

} // namespace

// The labels do not follow the order of the status numbers, so each label is paired with the
// number that must reach the table.
TEST_F(Analyses, EachOptionWritesItsStatus)
{
    for (const auto& [text, idStatus] : {std::pair{"Deferido Serviço Correspondente", 2},
                                         {"Indeferido Sem Retorno", 5},
                                         {"Deferido 12 Parcelas", 3},
                                         {"Indeferido", 4},
                                         {"Deferido Dispensa", 7}}) {
        // Each option needs a request of its own, because one that is decided refuses a second
        // decision.
        const int key = request();
        QWidget& form = analyst();
        // Expected in every round, so an option chosen in the round before must not still be in
        // force. The refused click leaves the request undecided, or the next click could not
        // finish it.
        click(form, {key}, "Finalizar Análise", {info("Selecione uma das Opções!")});
        user.choose(form, "Opções de Atendimento", text);
        click(form, {key}, "Finalizar Análise", {info("Atendimento Finalizado com Sucesso!")});
        EXPECT_EQ(stored(key).integer("idStatus"), idStatus);
        // "Indeferido" gives status 4 and leaves the flag false; the flag belongs to "Indeferido
        // Sem Retorno" alone.
        EXPECT_EQ(stored(key).flag("flRejeitada"), idStatus == 5);
        // No observation was typed, and the column must then hold null and not an empty text.
        EXPECT_TRUE(stored(key).isNull("dsSUPER"));
    }
}

TEST_F(Analyses, ARequestIsDecidedOnceUntilItIsPutBack)
{
    const int key = request(), other = request();
    QWidget& form = analyst();
    user.choose(form, "Opções de Atendimento", "Indeferido");
    user.type(form, "Observação", "Faltam notas");
    click(form, {}, "Finalizar Análise", {error("Escolha a Solicitação na qual deseja Atender!")});
    click(form, {key, other}, "Finalizar Análise", {error("Escolha apenas UMA")});
    // Decides the request while the window still lists it as waiting. The first click after this
    // fails on the stored row, and the second is told that the request was attended, so the same
    // click gives two different messages.
    otherWorkstation()->run(
        "update funAnaliseOS set idStatus = 2, dtAtendida = getdate(), dtAuditado = getdate() where idAnalise = ?",
        key);
    click(form, {key}, "Finalizar Análise", {error("Tentativa de Finalizar Falhou!")});
    click(form, {key}, "Finalizar Análise", {error("Esta Análise Já foi Atendida!")});

    user.expect({info("Atendimento Atualizado com Sucesso!")});
    user.menu(form, "Marcar Como Não Atendida");
    // Putting a request back clears dtAtendida but leaves dtAuditado, which the other workstation
    // had set, as it was.
    EXPECT_EQ(count("funAnaliseOS where idAnalise = ? and dtAtendida is null and dtAuditado is not null", key), 1);
    click(form, {key}, "Finalizar Análise", {info("Sucesso")});
    // Option and observation were entered once, at the top; the refused attempts and the putting
    // back must not have emptied them.
    EXPECT_EQ(stored(key).text("dsSUPER"), "Faltam notas");
}

TEST_F(Analyses, OnlyApprovedOnesAreAuditedAndEachFilterListsItsOwn)
{
    const int waiting = request(), service = request(2), twelve = request(3), rejected = request(5);
    // One of the four requests is waiting, hence the 1 in the message. Once the right is denied
    // the same call is to stay silent, so no answer is queued for it.
    user.expect({info("Você Possui 1 OS FORA DE ATUAÇÃO Aberta para Análise!")});
    VerificaOSForadeAtuacao();
    deny(114000067);
    VerificaOSForadeAtuacao();

    QWidget& form = analyst();
    const Answer audited = info("Atendimento Auditado com Sucesso!");
    // Four rows are ticked but two messages are expected, one for each approved request. The
    // waiting and the rejected one are passed over without a message.
    click(form, {waiting, service, twelve, rejected}, "Marcar C/ Auditado", {audited, audited});
    // The groups are narrower than their names: the rejected request has a dtAtendida but is
    // missing from "ATENDIDAS", and the waiting one is not audited but is missing from "NÃO
    // AUDITADAS". The keys are compared in their order too.
    const std::pair<const char*, QList<int>> filters[] = {{"NÃO ATENDIDAS", {waiting}},
                                                          {"ATENDIDAS", {service, twelve}},
                                                          {"REJEITADAS", {rejected}},
                                                          {"NÃO AUDITADAS", {rejected}},
                                                          {"AUDITADAS", {service, twelve}}};
    for (const auto& [filter, keys] : filters) {
        user.choose(form, "Filtrar por:", filter);
        user.click(form, "Atualizar Lista");
        EXPECT_EQ(user.grid(form).rows().integers("idAnalise"), keys) << filter;
    }
}

TEST_F(Analyses, TheAnalystSeesTheTotalsAndEveryFile)
{
    // Takes the invoices that the contract already has out of the totals, so that the three
    // inserted next decide them alone.
    db.run("update cntFatura set flExcluida = true where idContrato = ?", order["idContrato"]);
    // Type 3 paid 10 gives the first total and type 4 paid 50 the second, together 60. The third
    // invoice has no payment and must add nothing, although its value is 50.
    db.run(R"(insert into cntFatura (idContrato, idTipoFatura, cdReferencia, dtVencimento, vlFatura, vlPago)
              select ?, kind, '001', getdate(), 50, paid from (values (3, 10), (4, 50), (4, null)) V(kind, paid))",
           order["idContrato"]);
    // The released amount is taken off the components' total: components worth 250 would show R$
    // 150,00.
    db.run("update funOS set vlLiberadoOS = 100 where idOS = ?", order["idOS"]);
    db.run("delete from funArquivoOS where idOS = ?", order["idOS"]);
    // Both names share the part before the hyphen, which the viewer must leave out when it lists
    // them as a.pdf and b.pdf.
    for (const QString name : {"250305101530250-a.pdf", "250305101530250-b.pdf"}) {
        db.run("insert into funArquivoOS (idOS, idTipoArquivo, nmArquivo) values (?, 1, ?)", order["idOS"], name);
        storeObject("exequor-os/" + name, samplePdf());
    }
    const Decimal bought =
        db.value("select sum(qtComponente * vlComponente) from funComponenteOSForaAtuacao where idOS = ?",
                 order["idOS"])
            .decimal();
    request();

    QWidget& form = analyst();
    user.grid(form).selectFirst();
    user.expect({dialog<TfrmInformacoesAdicionaisAnalise>([&](auto& details) {
        EXPECT_NE(user.read(details, "Serviços:"), "");
        user.page(details, "OS");
        EXPECT_EQ(user.read(details, "TOTAL:"), formatMoney(bought - 100));
        user.page(details, "Histórico Faturas");
        EXPECT_EQ(user.read(details, "Total Pago Carteirinhas:"), "R$ 10,00");
        EXPECT_EQ(user.read(details, "Total Pago Plano:"), "R$ 50,00");
        EXPECT_EQ(user.read(details, "Total Pago Geral:"), "R$ 60,00");
        for (const char* each : {"Total Pago Carteirinhas:", "Total Pago Plano:", "Total Pago Geral:"})
            EXPECT_TRUE(user.find<QLineEdit>(details, each).alignment() & Qt::AlignRight) << each;
        // Queued inside the first dialog's answer, since the viewer opens from that dialog. Both
        // have to be closed before the double click below returns.
        user.expect({dialog<TfrmVerArquivosNaNuvem>([&](auto& viewer) {
            EXPECT_EQ(user.grid(viewer).rows().texts("nmArquivo"), (QStringList{"a.pdf", "b.pdf"}));
            viewer.reject();
        })});
        user.click(details, "Visualizar");
        details.reject();
    })});
    user.doubleClick(user.grid(form));
}

TEST_F(Analyses, TheBranchCarriesOutWhatWasDecided)
{
    // Status 2 leaves nothing to do. Status 7 with financial status 2 is stopped because the
    // payment is not released; further down the same status with 3 goes through. Status 4 opens
    // the order itself, without a dialog.
    followUp(request(2, 3), {info("Status da Dispensa: Não Precisa de Atendimento Opcional")});
    followUp(request(7, 2), {info("Pagamento Ainda Não Liberado pelo Financeiro!")});
    followUp(request(4), {});
    EXPECT_EQ(Geral.CriaForm<TfrmCadOS>().QRY()["idOS"], order["idOS"]);

    const int exemption = request(7, 3);
    followUp(exemption, {option("Dispensa", "Cancelar")});
    // Cancelling opens no further window. Each "Ok" then adds an exemption window, so there are
    // three after the first and four after the second.
    EXPECT_EQ(mainWindow->MDIChildren().size(), 2u);
    followUp(exemption, {option("Dispensa", "Ok")});
    EXPECT_TRUE(dynamic_cast<TfrmCadDispensa*>(mainWindow->MDIChildren().back()));
    EXPECT_EQ(history("SOLICITADO DISPENSA: OS FORA DE ATUAÇÃO."), 1);
    followUp(exemption, {option("Dispensa", "Ok")});
    EXPECT_EQ(mainWindow->MDIChildren().size(), 4u) << "each exemption gets a window of its own";

    db.run("update cntFatura set flExcluida = true where idContrato = ?", order["idContrato"]);
    // The fee is due at the end of the month of death and is the one the receipt is based on:
    // twelve instalments of 41,50 make the 498,00 expected below.
    db.run(
        "insert into cntFatura (idContrato, idTipoFatura, cdReferencia, dtVencimento, vlFatura) values (?, 2, 'x', ?, 41.5)",
        order["idContrato"], lastOfMonth(order.date("dtFalecimento")));
    QString receipt;
    followUp(request(3, 3), {option("Recibo Para Pagamento", "Ok"), preview("ReciboOSForaAtuacao.fr3", receipt)});
    EXPECT_THAT(receipt, HasText("R$ 498,00"));
    EXPECT_EQ(history("IMPRESSO RECIBO: OS FORA DE ATUAÇÃO."), 1);

    // Attended requests of this order exist by now, so the empty list can only come from the
    // branch that user 1 no longer sees.
    db.run("delete from segVisibilidadeFilial where idUsuario = 1 and idFilial = ?", order["idFilialCadastro"]);
    auto& form = user.open("Solicitações de Análise OS's do Usuário");
    user.choose(form, "Filtrar por:", "ATENDIDAS");
    EXPECT_EQ(user.grid(form).count(), 0);
}
