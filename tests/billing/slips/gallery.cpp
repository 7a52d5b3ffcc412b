/*
 * Issues slips, prints them to PDF and reads the files back, so that barcodes and text are judged
 * as they stand on the page and not as stored. The first test goes through twelve banks and makes
 * one file for each; the second prints two slips into one file and checks the order of its pages.
 * Both start from a request whose invoice has been tied to an order in funFaturaOS.
 */
#include "support/Gallery.h"
#include "billing/slips/SlipTest.h"
#include "billing/slips/impressao.h"
#include "support/readers.h"

namespace {

/// An instalment of one of the demo's orders.
PedidoDeBoleto newOrderRequest()
{
    const PedidoDeBoleto request = newRequest();
    // Without a group by, min() gives one row, so each request gets exactly one link to an order.
    db.run("insert into funFaturaOS (idFatura, idOS, idFormaPagamento) select ?, min(idOS), 4 from funOS",
           request.idFatura);
    return request;
}

} // namespace

TEST_F(Gallery, SlipOfEachBank)
{
    setClock(QDate(2026, 11, 10));
    switchOn(9110);
    const LoopbackBV bv;
    QDir().mkpath(pathOf("slips"));

    const std::pair<int, QString> banks[] = {{2, "bradesco"},  {3, "itau"},    {4, "bb"},     {5, "santander"},
                                             {7, "cemiterio"}, {9, "grafeno"}, {13, "safra"}, {14, "sofisa"},
                                             {15, "c6"},       {26, "bmp"},    {27, "bv"},    {28, "qi"}};
    for (const auto& [idBanco, name] : banks) {
        const PedidoDeBoleto request = newOrderRequest();
        ASSERT_EQ(issue(idBanco, request).Erro, "") << name;
        const QString path = pathOf("slips/" + name + ".pdf");
        RelatorioDeBoletos({BoletoEscolhido::de(slipOf(request))}, BoletosDeOS()).savePdf(path);

        // Read again, because the record handed to the report was fetched before printing could
        // set flImpresso.
        const Record slip = slipOf(request);
        EXPECT_TRUE(slip.flag("flImpresso"));
        QStringList expected{"I2/5:" + slip.text("cdCodBarras")};
        if (idBanco == BancoBoleto::Safra || idBanco == BancoBoleto::BV)
            expected << "QR-Code:" + slip.text("codQrCode");
        // The match ignores the order but allows nothing extra, so a QR code on another bank's
        // slip fails too.
        const QStringList printed = barcodesIn(path);
        EXPECT_THAT(printed, testing::UnorderedElementsAreArray(expected)) << name;
        for (const QString& code : printed.filter(QRegularExpression("^QR-Code:")))
            EXPECT_TRUE(hasItsCrc(code.mid(8))) << name << ": " << code.toStdString();
    }
}

TEST_F(Gallery, SlipsOfAnAgreement)
{
    const PedidoDeBoleto later = newOrderRequest(), sooner = newOrderRequest();
    // The due date orders the pages: this slip is handed over second and is yet expected on
    // pages[0].
    db.run("update cntFatura set dtVencimento = '2026-11-10' where idFatura = ?", sooner.idFatura);
    ASSERT_TRUE(GeraBoleto(BancoBoleto::BV, later));
    ASSERT_TRUE(GerarBoleto(sooner, PrefixoBoletoCemiterio, 10, QDate(2026, 11, 1).startOfDay()));

    user.expect({photographed()});
    ImprimeBoletos(mainWindow.get(), {BoletoEscolhido::de(slipOf(later)), BoletoEscolhido::de(slipOf(sooner))},
                   BoletosDeAcordoDeOS());
    const QStringList pages = pdfPages(pathOf("BoletoUnificado.pdf"));
    ASSERT_EQ(pages.size(), 2);
    for (const QString& text : {slipOf(sooner).text("dsLinhaDigitavel"), QString("Acordo de OS: "),
                                QString("CPF 529.982.247-25"), QString("desconto de R$ 10,00")})
        EXPECT_THAT(pages[0], HasText(text));
    // The cemetery's account is one of Santander's: the header names the bank.
    EXPECT_THAT(pages[0], testing::AllOf(HasText("Santander 033-7"), testing::Not(HasText("Cemitério"))));
    // Without a credential, BV has given no barcode.
    EXPECT_THAT(pages[1], HasText("não registrado"));
}
