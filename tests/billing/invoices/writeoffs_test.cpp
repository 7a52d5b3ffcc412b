/*
 * Plays a user at the write-off screens for orders and sales and at the retroactive one, then
 * reads the database to see what was paid, cancelled or left alone. A test bills something, lets a
 * helper open the form on it, ticks invoices by reference and clicks Baixar. The messages a click
 * should bring are queued with user.expect before that click. Changes made once the form is filled
 * leave its list stale, which is how the concurrent cases arise.
 */
#include "billing/invoices/Billed.h"
#include "billing/slips/gerador.h"
#include "billing/writeoffs/ufrmBaixaParcelas.h"
#include "billing/writeoffs/ufrmBaixaParcelasVenda.h"
#include "billing/writeoffs/ufrmDocumentosDaBaixa.h"
#include "support/FormTest.h"

using testing::HasSubstr;

namespace {

class WriteOffs : public FormTest {
protected:
    // Serves the order and the sale screens, which share these widget names and differ in the
    // search button. A row is selected before the Parcelas page is opened, because without one the
    // form asks for an order instead.
    template <class Form>
    Form& instalmentsOf(const Billed& billed, const QString& searchButton)
    {
        Form& form = Geral.CriaForm<Form>();
        user.type(form, "EdtTextoLocaliza", billed.code);
        user.click(form, searchButton);
        user.grid(form, "lsvOs").selectFirst();
        user.page(form, "Parcelas");
        return form;
    }

    // Return in the code field starts the search. The date is typed as bare digits: 10032025 is 10
    // March 2025, the payment date that later checks look for. With VENDA, EdtCdOs takes a sale's
    // code.
    QWidget& retroactive(const Billed& billed, const QString& kind = "OS")
    {
        auto& form = user.open("Baixa Retroativa");
        user.choose(form, "Tipo a ser Baixo:", kind);
        user.type(form, "EdtCdOs", billed.code);
        user.press(user.find<QLineEdit>(form, "EdtCdOs"), Qt::Key_Return);
        user.type(form, "Data de Baixa:", "10032025");
        return form;
    }

    // Ticking toggles, and a refused attempt keeps its marks. After 003 alone was refused, a call
    // with 003 and 002 leaves just 002 ticked.
    void tick(QWidget& form, const QStringList& references)
    {
        for (const QString& reference : references)
            user.tick(user.grid(form), "cdReferencia", Value(reference));
    }

    // The lambda runs when the dialog opens, so it can be queued ahead of the click. It types no
    // value and leaves the amount to the dialog.
    Answer oneCheque()
    {
        return dialog<TfrmDocumentosDaBaixa>([this](auto& documents) {
            user.choose(documents, "Forma de Pagamento:", "Cheque");
            user.click(documents, "Adicionar");
            user.click(documents, "OK");
        });
    }
};

} // namespace

TEST_F(WriteOffs, AnOrderIsPaidOldestFirstAndGetsItsReceipt)
{
    const Billed order = Billed::order();
    // Invoice 002 is worth 200. With the discount taken off, 190 would be stored, but the full 200
    // is wanted below.
    db.run("update cntFatura set vlDesconto = 10 where idFatura = ?", order.invoices[1]);
    order.pay(0);
    auto& form = instalmentsOf<TfrmBaixaParcelas>(order, "Localizar OS");
    tick(form, {"003"});
    user.expect({info("existem faturas anteriores em aberto!")});
    user.click(form, "Baixar");

    // 003 is still marked from the refusal, so this clears it and marks 002. One invoice is
    // therefore written off, and 003 stays open.
    tick(form, {"003", "002"});
    user.expect({info("1 fatura(s) baixada(s).")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), QStringList{"003"});
    EXPECT_EQ(order.invoice(1).decimal("vlPago"), 200);
    EXPECT_TRUE(order.invoice(1).isNull("idAcordo"));

    QString receipt;
    user.expect({preview("ReciboDePagamentoOS.fr3", receipt)});
    user.click(form, "Imprimir recibo");
    EXPECT_THAT(receipt.simplified().toStdString(), testing::AllOf(HasSubstr("cem reais"), HasSubstr("duzentos")));
}

TEST_F(WriteOffs, OnlyWholeDaysMakeAnInstalmentOverdue)
{
    // At 23:59 nearly a whole day has passed since midnight, so a due date compared with the time
    // of day included would turn red too early.
    setClock(QDateTime(today(), QTime(23, 59)));
    const Grid& instalments = user.grid(instalmentsOf<TfrmBaixaParcelas>(Billed::order(), "Localizar OS"));
    EXPECT_EQ(instalments.model()->index(0, 0).data(Qt::ForegroundRole), QColor(Qt::red));
    EXPECT_FALSE(instalments.model()->index(1, 0).data(Qt::ForegroundRole).isValid());
}

TEST_F(WriteOffs, OrdersAreFoundByEachOption)
{
    const Record order = db.first(R"(select O.idOS, O.dtOS, PF.cdCPF, S.nmPessoa, F.nmPessoa as nmFalecido from funOS O
                                     join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaSolicitante and PF.cdCPF <> ''
                                     join tbgPessoa S on S.idPessoa = O.idPessoaSolicitante
                                     join tbgPessoa F on F.idPessoa = O.idPessoaFalecida)");
    auto& form = Geral.CriaForm<TfrmBaixaParcelas>();
    // The requester's name loses its first two letters and its capitals, so it is found only if
    // the search matches inside a name and ignores case.
    for (const auto& [option, typed] : {std::pair{"CPF do Solicitante", order.text("cdCPF")},
                                        {"Nome do Solicitante", order.text("nmPessoa").mid(2).toLower()},
                                        {"Nome do Falecido", order.text("nmFalecido")},
                                        {"Data da OS", formatDate(order.date("dtOS"))}}) {
        user.choose(form, "cmbLocalizaPor", option);
        user.type(form, "EdtTextoLocaliza", typed);
        user.click(form, "Localizar OS");
        EXPECT_THAT(user.grid(form).rows().integers("idOS"), testing::Contains(order.integer("idOS"))) << option;
        // An ignored filter would list the order too. A result below half of all orders shows that
        // the option really narrowed the list.
        EXPECT_LT(user.grid(form).count(), count("funOS") / 2) << option;
    }
    user.expect({info("Selecione uma OS abaixo.")});
    descendants<QTabWidget>(&form).front()->setCurrentIndex(1);
}

TEST_F(WriteOffs, TheFirstFailureStopsTheRest)
{
    const Billed order = Billed::order();
    auto& form = instalmentsOf<TfrmBaixaParcelas>(order, "Localizar OS");
    // Paid after the form read its list, so the form still offers 001. The odd amount of 99 would
    // be overwritten if the write-off did not check the invoice again.
    otherWorkstation()->run("update cntFatura set dtPago = getdate(), vlPago = 99 where idFatura = ?",
                            order.invoices[0]);
    user.check(form, "Marcar / Desmarcar todos");
    user.expect({error("A fatura '001' já foi baixada por outro usuário."), info("0 fatura(s) baixada(s).")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.invoice(0).decimal("vlPago"), 99);
    EXPECT_EQ(order.open(), (QStringList{"002", "003"}));

    user.check(form, "Marcar / Desmarcar todos");
    // The failure strikes while the slips of 002 are being cancelled, and 002 must then stay
    // unpaid: its payment does not stand without the cancellation.
    failStatementWith("slip_has_movement");
    user.expect({error("ERRO: "), error("ERRO ao cancelar boletos da fatura '002'"), info("0 fatura(s) baixada(s).")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), (QStringList{"002", "003"}));

    // An agreement made at another workstation retires it meanwhile.
    otherWorkstation()->run("update cntFatura set flExcluida = true where idFatura = ?", order.invoices[1]);
    user.check(form, "Marcar / Desmarcar todos");
    user.expect({error("A fatura '002' foi excluída por outro usuário."), info("0 fatura(s) baixada(s).")});
    user.click(form, "Baixar");
    EXPECT_TRUE(order.invoice(1).isNull("dtPago"));
}

TEST_F(WriteOffs, AWriteOffWhoseListCannotBeReadAgainIsToldAsDone)
{
    const Billed order = Billed::order();
    const QString afterwards = "\r\rPorém, não foi possível atualizar a lista de faturas:\rfalha provocada";
    auto& form = instalmentsOf<TfrmBaixaParcelas>(order, "Localizar OS");
    tick(form, {"001"});
    // The failure waits until the write-off has committed, so it strikes the query that refills
    // the list. The error repeats the success message, and the user still reads that the payment
    // was made.
    failStatementAfterCommitWith("slip_has_movement");
    user.expect({info("1 fatura(s) baixada(s)."), error("1 fatura(s) baixada(s)." + afterwards)});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), (QStringList{"002", "003"}));

    QWidget& retroactiveForm = retroactive(order);
    tick(retroactiveForm, {"002"});
    failStatementAfterCommitWith("slip_has_movement");
    user.expect({info("Faturas Baixadas."), error("Faturas Baixadas." + afterwards)});
    user.click(retroactiveForm, "Baixar");
    EXPECT_EQ(order.open(), QStringList{"003"});
}

/// Without documents each invoice is written off on its own: one that fails says which were written off before it.
TEST_F(WriteOffs, ARetroactiveWriteOffThatFailsPartwayNamesWhatItWroteOff)
{
    const Billed order = Billed::order();
    QWidget& form = retroactive(order);
    tick(form, {"001", "002", "003"});
    // Paid after the ticks, so 001 and 002 go through and 003 is refused. The list of open
    // invoices ends empty because of this payment.
    order.pay(2);
    user.expect({error("Faturas baixadas: 001, 002.\r\rPorém, não foi possível baixar as demais:\r"
                       "A fatura '003' já foi baixada por outro usuário.")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), QStringList{});
    EXPECT_EQ(order.invoice(0).date("dtPago"), QDate(2025, 3, 10));
}

/// A slip left at the bank for an invoice paid here could be paid a second time, whichever bank it went through.
TEST_F(WriteOffs, AnInstalmentPaidAtTheDeskLeavesNoLiveSlipAtAnyBank)
{
    const Billed order = Billed::order();
    db.run("insert into braBoleto (idFatura, flImpresso) values (?, true)", order.invoices[0]);
    db.run("insert into itauBoleto (idFatura, flImpresso) values (?, true), (?, true)", order.invoices[0],
           order.invoices[1]);
    // A slip is live while the view shows it without a cancellation movement, so a deleted slip
    // and a cancelled one both count as 0. Each call queries anew.
    const auto live = [&](int index) {
        return count("vwBoletoUnificado B where idFatura = ? and not slip_has_movement(B.idBancoBoleto, B.idBoleto, ?)",
                     order.invoices[index], MovimentoDeBoleto::Cancelamento);
    };

    auto& form = instalmentsOf<TfrmBaixaParcelas>(order, "Localizar OS");
    tick(form, {"001"});
    user.expect({info("1 fatura(s) baixada(s).")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), (QStringList{"002", "003"}));
    EXPECT_EQ(live(0), 0);
    EXPECT_EQ(live(1), 1);
}

TEST_F(WriteOffs, ARetroactiveWriteOffCancelsTheSlipsOfEveryBank)
{
    const Billed order = Billed::order();
    // 001 and 003 have slips at one bank and 002 at the other, so writing off 001 and 002 has to
    // reach both.
    db.run("insert into braBoleto (idFatura, flImpresso) values (?, true), (?, true)", order.invoices[0],
           order.invoices[2]);
    db.run("insert into itauBoleto (idFatura, flImpresso) values (?, true)", order.invoices[1]);
    const auto live = [&](int index) {
        return count("vwBoletoUnificado B where idFatura = ? and not slip_has_movement(B.idBancoBoleto, B.idBoleto, ?)",
                     order.invoices[index], MovimentoDeBoleto::Cancelamento);
    };

    QWidget& form = retroactive(order);
    tick(form, {"001", "002"});
    user.expect({info("Faturas Baixadas.")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), QStringList{"003"});
    EXPECT_EQ(live(0), 0);
    EXPECT_EQ(live(1), 0);
    // These counts call slip_has_movement themselves, so they have to run before the failure on
    // that text is armed. The click uses the failure up, and the last count can run again.
    EXPECT_EQ(live(2), 1);

    // A slip that cannot be cancelled leaves its invoice open, and the user is told which.
    failStatementWith("slip_has_movement");
    tick(form, {"003"});
    user.expect({error("falha provocada"), error("ERRO ao cancelar boletos da fatura '003'")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), QStringList{"003"});
    EXPECT_EQ(live(2), 1);
}

/// Told only of the slip, the user would believe that no invoice was written off.
TEST_F(WriteOffs, ARetroactiveWriteOffStoppedByASlipNamesWhatItWroteOff)
{
    const Billed order = Billed::order();
    // 001 has no slip, so it gets past the statement that is made to fail and is paid before 002
    // stops the run.
    db.run("insert into itauBoleto (idFatura, flImpresso) values (?, true)", order.invoices[1]);
    QWidget& form = retroactive(order);
    tick(form, {"001", "002"});
    failStatementWith("from cntBoleto where idBanco");
    user.expect({error("ERRO: falha provocada"), error("Faturas baixadas: 001.\r\rPorém, não foi possível baixar as "
                                                       "demais:\rERRO ao cancelar boletos da fatura '002'")});
    user.click(form, "Baixar");
    EXPECT_EQ(order.open(), (QStringList{"002", "003"}));
}

TEST_F(WriteOffs, ASalesHiddenButtonCancelsOnlyTheNewestSlipOfItsOwnLink)
{
    const Billed sale = Billed::sale(FormaPagamento::BoletoAVista);
    db.run(R"(insert into tbgBoleto (idFunFaturaVenda, cdOcorrencia, nnDocumento, dtProcessamento)
              select ?::integer, '01', * from (values ('new', getdate()), ('old', '2020-01-01')) V)",
           sale.instalments.parcelas().first()["idVinculo"]);
    auto& form = instalmentsOf<TfrmBaixaParcelasVenda>(sale, "Localizar Venda");
    EXPECT_FALSE(user.canUse(form, "Baixar"));
    tick(form, {"001", "002"});
    user.click(form, "Imprimir recibo");

    user.expect({info("2 fatura(s) baixada(s).")});
    // The user cannot reach this button, so the widget is clicked directly. Qt's click() works on
    // a hidden button as long as it is enabled.
    form.findChild<QPushButton*>("BtnBaixar")->click();
    EXPECT_EQ(count("tbgBoleto where cdOcorrencia = '02' and nnDocumento = 'new'"), 1);
    EXPECT_EQ(count("tbgBoleto where cdOcorrencia = '01' and nnDocumento = 'old'"), 1);

    QString receipt;
    user.expect({preview("ReciboDePagamentoVenda.fr3", receipt)});
    user.click(form, "Imprimir recibo");
    EXPECT_THAT(receipt.toStdString(), HasSubstr("200,00"));
}

TEST_F(WriteOffs, ARetroactiveOneGoesUnderTheChosenUserAndDate)
{
    // The form asks for a date without a time. Typed at 14:32:05, 10 March 2025 is stored as
    // 2025-03-10 14:32:05.
    setClock(QDateTime(today(), QTime(14, 32, 5)));
    const Billed sale = Billed::sale();
    db.run("update cntFatura set vlDesconto = 10 where idFatura = ?", sale.invoices[0]);
    db.run("insert into cntServicoFatura select ?, min(idServico), 12.34 from cntServico where flAtivo",
           sale.invoices[0]);
    const Record cashier = db.first("select idPessoa, idFilial from segUsuario where idFilial <> 1");
    QWidget& form = retroactive(sale, "VENDA");
    user.choose(form, "Selecione o usuário para registrar a Baixa:", cashier.integer("idPessoa"));
    user.click(form, "Baixar");
    tick(form, {"001", "003"});
    user.expect({info("deixando anteriores abertas")});
    user.click(form, "Baixar");
    // 001 keeps its mark, 003 loses it and 002 gains it. That closes the gap, so 001 and 002 are
    // paid and one row remains.
    tick(form, {"003", "002"});
    user.expect({info("Faturas Baixadas.")});
    user.click(form, "Baixar");

    EXPECT_EQ(user.grid(form).count(), 1);
    // The discount of 10 set above must be back at 0. The payment goes under the cashier, while
    // nmUsuarioSeguranca stays admin.
    EXPECT_EQ(count(R"(cntFaturaBAK where idFatura = any(?) and dtPago = '2025-03-10 14:32:05' and vlPago = vlFatura
                       and vlDesconto = 0 and idPessoaBaixa = ? and idFilialBaixa = ? and nmUsuarioSeguranca = 'admin')",
                    sale.invoices, cashier["idPessoa"], cashier["idFilial"]),
              2);
    EXPECT_EQ(count("cntServicoFatura where idFatura = ? and vlServico = 12.34 and vlPago = 12.34", sale.invoices[0]),
              1);
}

TEST_F(WriteOffs, DocumentsAreCheckedAndStoredWithThePayment)
{
    const Billed order = Billed::order();
    QWidget& form = retroactive(order);
    tick(form, {"001", "002"});
    user.check(form, "Registrar Documentos");
    const auto enterDocuments = [&](TfrmDocumentosDaBaixa& documents) {
        // Each call meets one refusal and then types a value, so the chain walks through the
        // checks in their order. The plain click after a chain is the one that adds the document.
        const auto refusedUntil = [&](const QString& refusal, const QString& field, const QString& typed) {
            user.expect({error(refusal)});
            user.click(documents, "Adicionar");
            user.type(documents, field, typed);
        };
        EXPECT_FALSE(user.canUse(documents, "OK"));
        // The two invoices come to 100 + 200 = 300, so this is one cent too much. That is refused
        // only once the card fields pass, and 120 then fits.
        user.type(documents, "Valor:", "300,01");
        refusedUntil("Informe o Código de Autenticação.", "cdAUT", "12345");
        refusedUntil("deve contér 6 digitos", "cdAUT", "123456");
        refusedUntil("4 últimos", "cd4DigitosCartao", "9876");
        refusedUntil("maior que o restante", "Valor:", "120");
        // Two documents of 120 make 240; removing one leaves 120 covered and 180 to go.
        user.click(documents, "Adicionar");
        user.click(documents, "Adicionar");
        user.grid(documents).selectFirst();
        user.click(documents, "Remover");

        user.choose(documents, "Forma de Pagamento:", "PIX");
        refusedUntil("Informe o Banco do Déposito.", "dsObservacoes", QString(150, 'x'));
        user.choose(documents, "idBancoDeposito", "Bradesco");
        refusedUntil("A data do Déposito", "dtDeposito", "09032025");
        refusedUntil("O nome do depositante", "nmDepositante", " Ana ");
        user.click(documents, "Adicionar");
        // The PIX document takes the 120 still in the value field, so 300 - 120 - 120 leaves 60
        // for cash.
        EXPECT_EQ(user.read(documents, "Valor a pagar em espécie:"), "60,00");
        user.click(documents, "OK");
    };
    user.expect({dialog<TfrmDocumentosDaBaixa>(enterDocuments), info("Faturas Baixadas.")});
    user.click(form, "Baixar");

    // One payment of 300 is joined to both invoices, hence two rows. Their number is asserted
    // because the next query reads the first.
    const Rows payment = db.query(R"(select * from tbgFaturaPagamento join tbgPagamento using (idPagamento)
                                     where idFatura = any(?) and vlPagamento = 300 and dtPagamento = '2025-03-10')",
                                  order.invoices);
    ASSERT_EQ(payment.size(), 2);
    // concat_ws skips nulls, so the PIX line shows that the card's codes were not carried over.
    // The 0 is the length of an empty note, stored as text and not as null. The depositor's name
    // has lost its surrounding blanks.
    EXPECT_EQ(db.query(R"(select concat_ws(' ', idFormaPagamento, vlPagamento, length(dsObservacoes), idBancoDeposito,
                                           dtDeposito::date, nmDepositante, cdAUT, cd4DigitosCartao) as line
                          from tbgPagamentoDoc where idPagamento = ? order by idPagamentoDoc)",
                       payment.first()["idPagamento"])
                  .texts("line"),
              (QStringList{"18 120.00 0 123456 9876", "15 120.00 150 2 2025-03-09 Ana"}));
}

TEST_F(WriteOffs, WithDocumentsItIsAllOrNothing)
{
    const Billed order = Billed::order();
    const int payments = count("tbgPagamento");
    QWidget& form = retroactive(order);
    user.check(form, "Registrar Documentos");

    tick(form, {"001", "002"});
    user.expect({dialog<TfrmDocumentosDaBaixa>([](auto& documents) { documents.reject(); }),
                 error("NENHUMA FATURA FOI BAIXADA!")});
    user.click(form, "Baixar");

    tick(form, {"001", "002"});
    // This attempt gets past the dialog and fails in the database, so the count of payments at the
    // end must show nothing left behind.
    failStatementWith("SPITbgFaturaPagamento");
    user.expect({oneCheque(), error("ACONTECEU UM ERRO")});
    user.click(form, "Baixar");

    tick(form, {"001", "002"});
    // 001 could still be paid, yet it must stay open. Without documents it would have kept its
    // payment when 002 failed.
    order.pay(1);
    user.expect({oneCheque(), error("A fatura '002' já foi baixada por outro usuário.")});
    user.click(form, "Baixar");

    EXPECT_EQ(order.open(), (QStringList{"001", "003"}));
    EXPECT_EQ(count("tbgPagamento"), payments);
}
