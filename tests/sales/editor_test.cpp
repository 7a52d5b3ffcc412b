/*
 * Drives the sale form as a user would, from the first click to the stored rows, and checks what
 * the form shows against what funVenda then holds. The fixture's helpers build answers for
 * dialogs, and these are queued ahead of the click or call that opens the dialog. One test follows
 * a sale from a new client through billing, payment and mail, and each step there needs the rows
 * left by the one before. The others cover starting a new sale from a viewed one, lookup by key,
 * an update through the stored procedure, and the search modes of the print window.
 */
#include "billing/writeoffs/ufrmBaixaRetroativa.h"
#include "core/documents/ufrmEnvioEmailOS.h"
#include "platform/values/files.h"
#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "sales/SaleTest.h"
#include "sales/instalments/ufrmGeracaoFatura.h"
#include "sales/printing/ufrmImpFichaDeVenda.h"
#include "sales/ufrmHistoricoVenda.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "support/outside.h"

using testing::AllOf;
using testing::Not;

namespace {

class SaleEditor : public SaleTest {
protected:
    // The answer is queued before the click, because the click itself opens the dialog and the
    // dialog needs its handler by then.
    void beside(const QString& field, Answer answer)
    {
        user.expect({std::move(answer)});
        user.clickBeside(form, field);
    }
    // The registry's type is the template argument, so one helper serves people, firms and
    // streets. Nothing is searched first: the double click takes whatever row the grid stands on.
    template <class Registry>
    Answer picksFirst()
    {
        return dialog<Registry>([this](auto& registry) { user.doubleClick(user.grid(registry, "dbg")); });
    }
    Answer chooses(int idComponente)
    {
        // The handler runs after chooses() has returned, so idComponente is captured by value; a
        // reference to it would dangle.
        return dialog<TfrmEscolherComponente>([=, this](auto& chooser) {
            user.choose(chooser, "cmbComponente", idComponente);
            // The user combo is filled just when the chooser enables it, so the same helper works
            // for components that ask for a user and for those that don't.
            if (user.canUse(chooser, "cmbUsuario"))
                user.choose(chooser, "cmbUsuario", Geral.idUsuario);
            user.click(chooser, "OK");
        });
    }
    // Takes the highest idVenda as the latest sale, so it must be called before anything else adds
    // one.
    static Record newest() { return LeVenda(db.value("select max(idVenda) from funVenda").integer()); }
};

} // namespace

TEST_F(SaleEditor, ANewClientBuysIsBilledPaysAndIsMailed)
{
    // The comparison is the assigned value: component 33 gets true and the other rows false,
    // whatever the flags were before.
    db.run("update funComponente set flNotificaNAFE = (idComponente = 33)");
    click("Inclui");
    // The handler ends at the save without picking a row; the later checks for the name and the
    // CPF show that the sale took the person just added.
    beside("Nome do Cliente", dialog<TfrmCadPessoaFisica>([&](auto& people) {
               user.click(people, "Inclui");
               user.type(people, "nmPessoa", "ZULMIRA COMPRADORA");
               user.type(people, "cdCPF", "52998224725");
               user.type(people, "dsEmail", "zulmira@example.com");
               user.click(people, "Grava");
           }));
    beside("Logradouro", picksFirst<TfrmCadLogradouro>());
    // The blanks are deliberate: the number is expected to be stored as "12".
    user.type(form, "nnEnderecoReside", " 12 ");
    click("Grava");
    const Record stored = newest();
    // The fixture's sale is pointed at the new row, so that the later uses of sale.code and
    // sale.instalments() follow the sale made here.
    sale.id = stored.integer("idVenda");
    sale.code = stored.text("cdVenda");
    EXPECT_EQ(user.read(form, "Cód. Venda"), sale.code);
    // No recipient was entered. The invoice's person, street and number are expected to be taken
    // from the client and the residence address.
    EXPECT_EQ(stored["idPessoaNFSe"], stored["idPessoa"]);
    EXPECT_EQ(stored["idLogradouroNFSe"], stored["idLogradouroReside"]);
    EXPECT_EQ(stored.text("nnEnderecoNFSe"), "12");
    EXPECT_TRUE(user.sees(form, "SUB-TOTAL"));

    click("Incluir Componente", {chooses(44)});
    // One click gets three answers, in the order listed: choosing 33 leads to a second chooser,
    // answered with 1756, and then to a notice.
    click("Incluir Componente", {chooses(33), chooses(1756), info("SERVIÇO ESPECIAL")});
    // The total is read back from the database, so the test holds no catalogue price of its own.
    const QString total = formatMoney(newest().decimal("vlTotal"));
    EXPECT_TRUE(user.sees(form, total));
    click("Gerar Parcelas", {dialog<TfrmGeracaoFatura>([&](auto& plan) {
              user.type(plan, "Qtd. Parcelas:", "2");
              user.check(plan, "Com Entrada:");
              user.type(plan, "EdtVlEntrada", "123,45");
              user.type(plan, "1º Vencimento", today().addDays(30).toString("ddMMyyyy"));
              user.choose(plan, "Forma de Pagamento:", Sale::bySlips);
              user.click(plan, "OK");
          })});
    // Two instalments plus a down payment make three rows. The down payment is 001, with no
    // document number and no bank; the slips are 002 and 003, numbered with the sale's code
    // followed by 001 and 002.
    EXPECT_EQ(rowsAsText(user.grid(form).rows(), {"cdReferencia", "nnDocumento", "BancoBoleto"}),
              (QStringList{"001||", "002|" + sale.code + "001|Bradesco", "003|" + sale.code + "002|Bradesco"}));

    QString text;
    open("Parcelas", {"002", "003"});
    print("Boleto Bancário", preview("BoletoUnificado.fr3", text));
    EXPECT_THAT(text, AllOf(HasText("ZULMIRA COMPRADORA"), HasText("Venda: " + sale.code)));
    // The papers the client takes speak for the firm that sold, under its logo, and name no program.
    const QString firm = db.value("select E.nmRazaoSocial from tbgFilial F join tbgEmpresa E using (idEmpresa) "
                                  "where F.idFilial = ?",
                                  newest()["idFilialVende"])
                             .text();
    bool logo = false;
    // Each print overwrites text and logo, which are captured by reference, so both have to be
    // checked before the next paper is printed.
    const auto paper = [&](const QString& name) {
        return preview(name, [&](ReportPreview& shown) {
            text = shown.text();
            // The folder and its PDF vanish when the handler ends, so the file is read inside it.
            const QTemporaryDir folder;
            shown.savePdf(folder.filePath("a.pdf"));
            // This is how a PDF labels an embedded picture; finding it is taken as proof that the
            // logo was drawn.
            logo = readFile(folder.filePath("a.pdf")).contains("/Subtype /Image");
        });
    };
    // Phones kept as plain digits are printed as the lists show them.
    db.run("update tbgPessoa set cdTelefones = '85999998888' where idPessoa = ?", newest()["idPessoa"]);
    // Without a where clause the number goes to every branch, whichever one made the sale.
    db.run("update tbgFilial set cdTelefones = '8532221234'");
    print("Imprimir Ficha de Venda", paper("FichaDeVenda.fr3"));
    // Eleven digits are split five and four after the area code, 85999998888 giving (85)
    // 99999-8888; ten digits are split four and four, 8532221234 giving (85) 3222-1234.
    EXPECT_THAT(text, AllOf(HasText("529.982.247-25"), HasText(total), HasText("123,45"), HasText(firm),
                            HasText("(85) 99999-8888"), HasText("(85) 3222-1234"), Not(HasText("8532221234")),
                            Not(HasText(Geral.Copyright)), Not(HasText("Versão"))));
    EXPECT_TRUE(logo);
    print("Imprimir Ficha de Venda ( Sem Valores)", paper("FichaDeVenda.fr3"));
    EXPECT_THAT(text, AllOf(HasText("BOLETO PARCELADO"), HasText(firm), Not(HasText(Geral.Copyright))));
    EXPECT_TRUE(logo);
    // No amount may remain on this variant. The pattern is a digit, a comma and two digits, so
    // "123,45" would be caught at "3,45".
    EXPECT_FALSE(text.contains(QRegularExpression(R"(\d,\d\d)"))) << text;

    // The receipt printed below is for instalment 001, the 123,45 down payment, so that one is
    // written off first.
    auto& writeOff = Geral.CriaForm<TfrmBaixaRetroativa>();
    user.choose(writeOff, "Tipo a ser Baixo:", "VENDA");
    user.type(writeOff, "EdtCdOs", sale.code);
    user.press(user.find<QLineEdit>(writeOff, "EdtCdOs"), Qt::Key_Return);
    user.tick(user.grid(writeOff), "cdReferencia", "001");
    user.expect({info("Faturas Baixadas.")});
    user.click(writeOff, "Baixar");
    open("Parcelas", {"001"});
    print("Imprimir Recibo", paper("ReciboDePagamentoComponentes.fr3"));
    EXPECT_THAT(text, AllOf(HasText("R$ 123,45"), HasText(firm), HasText("(85) 3222-1234"),
                            HasText(db.value("select formatarCNPJ(cdCNPJ) from tbgFilial where idFilial = 1").text())));
    EXPECT_TRUE(logo);

    // The mail server and the payment address must be set before the link is asked for, since the
    // message is built and sent during that click.
    MailServer mail;
    useMailServer(mail);
    Geral.Ini.WriteString("Sites", "Pagamentos", "https://pague.example/");
    click("Gerar Link Pagamentos", {dialog<TfrmEnvioEmailOS>([&](auto& link) {
              // The notice comes from a click made inside the dialog, so it is queued inside the
              // handler.
              user.expect({info("Email Enviado com Sucesso!")});
              user.click(link, "Enviar E-mail");
          })});
    // An ASSERT, because the next lines index the first message and must not run on an empty list.
    ASSERT_EQ(mail.messages().size(), 1);
    EXPECT_EQ(mail.messages()[0].recipients, QStringList{"zulmira@example.com"});
    EXPECT_THAT(mail.messages()[0].body, HasText("cdVendaExequor=" + sale.code));

    // The slip's key is read before the deletion; afterwards the instalment is gone from the list
    // and the key could not be found through it.
    const Value lastSlip = sale.instalments()[2]["idBoleto"];
    open("Parcelas", {"003"});
    click("Excluir Parcela", {yes("Deseja realmente excluir as parcelas marcadas?")});
    EXPECT_EQ(sale.instalments().size(), 2);
    EXPECT_EQ(count("cntBoletoArquivoRemessa where idBoleto = ? and cdMovimento = '02'", lastSlip), 1);
    click("Histórico", {dialog<TfrmHistoricoVenda>([&](auto& history) {
              // The terms fit the steps above: three components added, two entries for a plan with
              // a down payment, and one deletion. The list starts with the newest entry.
              EXPECT_EQ(user.grid(history).count(), 3 + 2 + 1);
              EXPECT_THAT(user.grid(history).rows().first().text("dsHistorico"), HasText("EXCLUSÃO DE PARCELA(S)"));
              history.reject();
          })});
}

TEST_F(SaleEditor, ANewSaleKeepsNothingOfTheOneViewedAndIsNeverAltered)
{
    // A stored sale is shown first so that the form holds values which could leak into the new
    // one. The complaint about the missing client name proves that the name was cleared.
    AbreVenda(1);
    user.page(form, "Dados");
    click("Inclui");
    click("Grava", {info("O Campo 'Nome do Cliente' é obrigatório!")});
    beside("Nome do Cliente", picksFirst<TfrmCadPessoaFisica>());
    // A firm chosen after a person replaces that person, and the kind shown follows the last
    // choice.
    beside("Nome da Empresa", picksFirst<TfrmCadPessoaJuridica>());
    EXPECT_EQ(user.read(form, "Tipo Pessoa"), "Juridica");
    // With a firm as client the recipient's address has to be given separately; the stored
    // residence street is expected to be null.
    click("Grava", {info("O Campo 'Endereço do Beneficário' é obrigatório!")});
    beside("idLogradouroNFSe", picksFirst<TfrmCadLogradouro>());

    const Record order = db.first("select * from funOS join cntContrato using (idContrato) order by idOS");
    beside("Número da OS",
           dialog<TfrmLocalizaOS>([&](auto& finder) { user.pick(finder, "Código da OS/Venda", order.text("cdOS")); }));
    // Kept in a variable because the contract is chosen twice. It refers to order, which lives
    // until the test ends.
    const Answer contract = dialog<TfrmLocalizaContrato>([&](auto& finder) {
        user.type(finder, "edtLocaliza", order.text("cdContrato"));
        user.clickBeside(finder, "edtLocaliza");
        user.doubleClick(user.grid(finder));
    });
    user.check(form, "Venda Para Crédito Futuro");
    beside("Número do Contrato", contract);
    // Switching the box off and on again empties the contract number, so the contract has to be
    // chosen once more before saving.
    user.check(form, "Venda Para Crédito Futuro", false);
    user.check(form, "Venda Para Crédito Futuro");
    EXPECT_EQ(user.read(form, "Número do Contrato"), "");
    beside("Número do Contrato", contract);
    click("Grava");

    const Record stored = newest();
    EXPECT_FALSE(stored.flag("flPessoaFisica"));
    EXPECT_EQ(stored["idPessoaNFSe"], stored["idPessoa"]);
    EXPECT_TRUE(stored.isNull("idLogradouroReside"));
    EXPECT_EQ(stored["idOS"], order["idOS"]);
    EXPECT_EQ(stored["idContrato"], order["idContrato"]);
    click("Altera", {info("NÃO É PERMITIDO ALTERAR UMA VENDA")});
    EXPECT_FALSE(form.editando());
    EXPECT_FALSE(user.canUse(form, "Exclui"));
}

TEST_F(SaleEditor, IsALookupThatFindsASaleByItsKey)
{
    user.expect(
        {dialog<TfrmCadVenda>([&](auto& lookup) { user.pick(lookup, "Cód. da Venda", QString::number(sale.id)); })});
    // Opening the form as a lookup hands back the picked record, and Geral.Coringa holds its key.
    // The search is given sale.id, and the record found must carry sale.code.
    EXPECT_EQ(Geral.CriaFormSP<TfrmCadVenda>().text("cdVenda"), sale.code);
    EXPECT_EQ(Geral.Coringa.toInt(), sale.id);
}

TEST_F(SaleEditor, AnUpdateKeepsTheRecipientOfAnIssuedInvoice)
{
    // Repeats the same update with nothing but the recipient changing and returns what is stored
    // afterwards, so the result tells whether the change was accepted.
    const auto address = [&](int idPessoa) {
        db.call("SPUfunVenda", {{"@idVenda", sale.id},
                                {"@idUsuarioVende", 1},
                                {"@idFilialVende", 1},
                                {"@idPessoa", 1},
                                {"@idPessoaNFSe", idPessoa}});
        return LeVenda(sale.id).integer("idPessoaNFSe");
    };
    EXPECT_EQ(address(2), 2);
    db.run("update fisDestinatarioNFSe set flEmitida = true");
    // Once the invoice is issued the call still succeeds, but recipient 3 is ignored and 2 stays.
    EXPECT_EQ(address(3), 2);
}

TEST_F(SaleEditor, TheSheetWindowSearchesAsEachModeSays)
{
    // An order that no sale uses yet, so that searching by its number or its deceased can lead to
    // this sale alone.
    const Record order = db.first(
        "select * from funOS where not flOSDeMembro and idOS not in (select idOS from funVenda where idOS > 0)");
    const Value client = LeVenda(sale.id)["idPessoa"];
    // The client's other sales are moved to person 1; otherwise a search by CPF or name could find
    // several sales.
    db.run("update funVenda set idPessoa = 1 where idPessoa = ? and idVenda <> ?", client, sale.id);
    db.run("update funVenda set idOS = ?, dtVenda = '2001-02-03 18:00' where idVenda = ?", order["idOS"], sale.id);
    // The doubled quote is SQL's escape, so the stored name is ANA D'ÁVILA. The search below types
    // a lower-case piece from its middle, apostrophe and accent included.
    db.run("update tbgPessoa set nmPessoa = 'ANA D''ÁVILA', dsNomeSocial = null where idPessoa = ?", client);
    db.run("update tbgPessoa set nmPessoa = 'ZACARIAS FINADO', dsNomeSocial = null where idPessoa = ?",
           order["idPessoaFalecida"]);

    auto& sheet = user.open<TfrmImpFichaDeVenda>("Ficha de Venda");
    user.click(sheet, "Visualizar");
    // Every mode must find the same single sale. The date 03022001 is 3 February 2001, and the
    // sale was stored at 18:00, so the time of day must not hide it.
    const std::pair<const char*, QString> searches[] = {{"Nº da Venda", sale.code},
                                                        {"Nº da OS", order.text("cdOS")},
                                                        {"CPF do Cliente", LeVenda(sale.id).text("documento")},
                                                        {"Nome do Cliente", "a d'ávi"},
                                                        {"Nome do Falecido", "finado"},
                                                        {"Data da Venda", "03022001"}};
    for (const auto& [mode, typed] : searches) {
        user.pick(sheet, mode, typed);
        EXPECT_EQ(user.grid(sheet).rows().integers("idVenda"), QList{sale.id}) << mode;
    }

    user.press(user.grid(sheet), Qt::Key_Return); // only the button prints

    QString text;
    user.expect({preview("FichaDeVenda.fr3", text)});
    user.click(sheet, "Visualizar");
    EXPECT_THAT(text, AllOf(HasText("Óbito:"), HasText("ZACARIAS FINADO"), HasText("Médico Legista:"),
                            HasText("Nenhum componente")));
    // The sale is still the one left by the last search; just its order changes, and the same
    // button now prints the member's section instead of the death's.
    db.run("update funOS set flOSDeMembro = true, nmMembroCorpo = 'PERNA' where idOS = ?", order["idOS"]);
    user.expect({preview("FichaDeVenda.fr3", text), info("Não foi localizada nenhuma OS.")});
    user.click(sheet, "Visualizar");
    EXPECT_THAT(text, AllOf(HasText("Dados do Membro:"), HasText("PERNA"), Not(HasText("Médico Legista:"))));
    user.search(sheet, "Nº da Venda", "x");
}
