/*
 * Tests the redemption form from entry to deletion of instalments. A redemption is included for a
 * client picked in a registry dialog, then found again in the list, and instalments are added
 * through their editor and deleted from the last backwards. The fixture's helpers do what a user
 * would on the one open form, while results are mostly read back from the database. Instalments
 * belong to a saved redemption, so include comes before addInstalment.
 */
#include "agreements/redemption/resgate.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/invoices/faturas.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "support/FormTest.h"

namespace {

// Payment form keys: an instalment with the first gets an nnDocumento, one with the second leaves
// it empty.
constexpr int numbersDocuments = 13, cash = 1;

class Redemption : public FormTest {
protected:
    void click(const QString& button, std::vector<Answer> answers = {})
    {
        user.expect(std::move(answers));
        user.click(form, button);
    }

    template <class Registry>
    void pickFirst(const QString& field)
    {
        // The double click accepts the registry's current row, and it runs inside the dialog that
        // the button beside the field opens; so the answer is queued before that button is
        // clicked.
        user.expect({dialog<Registry>([this](auto& registry) { user.doubleClick(user.grid(registry, "dbg")); })});
        user.clickBeside(form, field);
    }

    /// A new redemption of today, of the first natural person, without a street.
    int include()
    {
        click("Inclui");
        user.type(form, "Data do Resgate", digitsOf(formatDate(today())));
        pickFirst<TfrmCadPessoaFisica>("Nome do Cliente");
        click("Grava");
        // The highest key is the redemption just saved, provided that Grava went through without a
        // box.
        return db.value("select max(idResgate) from funResgatePromissoria").integer();
    }

    void addInstalment(const QString& amount, int idFormaPagamento)
    {
        click("Incluir Parcela", {dialog<TfrmEditaParcelas>([=, this](auto& editor) {
                  user.type(editor, "Valor", amount);
                  user.choose(editor, "Forma de Pagamento", idFormaPagamento);
                  user.click(editor, "OK");
              })});
    }

    void tickOnly(const QStringList& references)
    {
        Grid& list = user.grid(form, "LsvParcelas");
        // Ticks left from an earlier step are cleared first, so exactly the given references are
        // marked.
        list.checkAll(false);
        for (const QString& reference : references)
            user.tick(list, "cdReferencia", Value(reference));
    }

    static QStringList stored(int idResgate)
    {
        QStringList lines;
        // One line holds reference, due date, amount, invoice type and document number. Without a
        // document number the line ends in a space, as in "001 10/06/2031 100,00 16 ".
        for (const Record& each : Parcelamento::doResgate(idResgate).parcelas())
            lines << QString("%1 %2 %3 %4 %5")
                         .arg(each.text("cdReferencia"), formatDate(each.date("dtVencimento")),
                              formatMoney(each.decimal("vlFatura")), each.text("idTipoFatura"),
                              each.text("nnDocumento"));
        return lines;
    }

    TfrmSimples& form = user.open("Resgate de Promissórias");
};

} // namespace

TEST_F(Redemption, IsSavedWithoutAStreetAndFoundAgain)
{
    click("Inclui");
    user.type(form, "Data do Resgate", digitsOf(formatDate(today())));
    click("Grava", {info("O Campo 'Cliente' é obrigatório!")});
    pickFirst<TfrmCadPessoaFisica>("Nome do Cliente");
    click("Grava");
    const Record saved = db.first("select * from funResgatePromissoria order by idResgate desc limit 1");
    // The street is optional: it is stored as null, not as a zero key.
    EXPECT_TRUE(saved.isNull("idLogradouroReside"));
    EXPECT_EQ(saved.integer("idFilialResgate"), Geral.idFilialUsuario);

    user.page(form, "Lista");
    user.search(form, "Data", digitsOf(formatDate(today())));
    EXPECT_EQ(user.grid(form, "dbg").current().integer("idResgate"), saved.integer("idResgate"));

    // A new one starts without the client that was looked at last.
    click("Inclui");
    user.type(form, "Data do Resgate", digitsOf(formatDate(today())));
    click("Grava", {info("O Campo 'Cliente' é obrigatório!")});
}

TEST_F(Redemption, OfAFirmShowsTheFirmWhenLoaded)
{
    click("Inclui");
    user.type(form, "Data do Resgate", digitsOf(formatDate(today())));
    user.page(form, "Pessoa Jurídica");
    pickFirst<TfrmCadPessoaJuridica>("Nome");
    click("Grava");
    const Record firm = db.first(R"(select P.nmPessoa, J.nmRazaoSocial from funResgatePromissoria R
                                    join tbgPessoa P on P.idPessoa = R.idPessoa
                                    join tbgPessoaJuridica J on J.idPessoa = R.idPessoa
                                    order by R.idResgate desc limit 1)");
    // Going to the list and back makes the form show the stored redemption rather than what was
    // just typed.
    user.page(form, "Lista");
    user.page(form, "Dados");
    EXPECT_EQ(user.read(form, "Nome"), firm.text("nmPessoa"));
    EXPECT_EQ(user.read(form, "Razão Social"), firm.text("nmRazaoSocial"));
    // A redemption belongs to one kind of person, so the page of the other kind is closed.
    EXPECT_FALSE(user.canUse(form, "Pessoa Física"));
}

TEST_F(Redemption, TakesInstalmentsThatAreDeletedFromTheLastAndNeverOncePaid)
{
    // Each instalment falls due a month after the one before it, so from the 31st the days shrink and stay shrunk.
    const struct {
        QDate today;
        QStringList due;
    } cases[] = {
        {QDate(2031, 6, 10), {"10/06/2031", "10/07/2031", "10/08/2031"}},
        {QDate(2031, 1, 31), {"31/01/2031", "28/02/2031", "28/03/2031"}},
        {QDate(2031, 12, 31), {"31/12/2031", "31/01/2032", "29/02/2032"}},
    };
    int id = 0;
    for (const auto& c : cases) {
        // The clock must be set before include, which types today's date; the first instalment
        // falls due on that same day.
        setClock(c.today);
        id = include();
        const QString code = db.value("select cdResgate from funResgatePromissoria where idResgate = ?", id).text();
        user.page(form, "Parcelas");
        addInstalment("100", cash);
        addInstalment("150", numbersDocuments);
        addInstalment("150", numbersDocuments);
        // Document numbers have a count of their own, which skips instalments without one:
        // references 002 and 003 end in 001 and 002, since the cash instalment took none.
        EXPECT_EQ(stored(id),
                  (QStringList{"001 " + c.due[0] + " 100,00 16 ", "002 " + c.due[1] + " 150,00 16 " + code + "001",
                               "003 " + c.due[2] + " 150,00 16 " + code + "002"}))
            << formatDate(c.today);
        user.page(form, "Promissória");
    }

    // Deleting 001 and 003 would leave 002 alone in the middle, so the selection is refused as a
    // whole. The redemption is that of the last case.
    tickOnly({"001", "003"});
    click("Excluir Parcela", {error("A exclusão deve ser feita começando da última")});

    const Rows instalments = Parcelamento::doResgate(id).parcelas();
    // The payment is made without the form, so the page is left and entered again before 003 is
    // ticked. Being the last, 003 meets the rule of order, and its payment is the one reason left
    // to refuse.
    BaixaFatura(instalments[instalments.size() - 1].integer("idFatura"), "003",
                {Geral.DataServidor(), Geral.idUsuario, 1});
    user.page(form, "Promissória");
    user.page(form, "Parcelas");
    tickOnly({"003"});
    click("Excluir Parcela", {info("Não é permitido excluir parcelas pagas.")});
    EXPECT_EQ(stored(id).size(), 3);
}

TEST_F(Redemption, DeletesTheLastTwoOfThree)
{
    const int id = include();
    user.page(form, "Parcelas");
    for (const char* amount : {"100", "110", "120"})
        addInstalment(amount, cash);
    tickOnly({"002", "003"});
    click("Excluir Parcela", {yes("Deseja realmente excluir as parcelas marcadas?")});
    EXPECT_EQ(stored(id).size(), 1);
    EXPECT_EQ(count("funFaturaResgate where idResgate = ?", id), 1);
    // Deletion removes the link to the redemption but keeps the invoice, marked flExcluida. With
    // the link gone the rows cannot be traced to this redemption, so the count covers the whole
    // table.
    EXPECT_EQ(
        count("cntFatura F where flExcluida and idTipoFatura = 16 and not exists "
              "(select from funFaturaResgate R where R.idFatura = F.idFatura) and cdReferencia in ('002', '003')"),
        2);
    EXPECT_EQ(user.grid(form, "LsvParcelas").count(), 1);

    // The next takes the place of the deleted ones.
    addInstalment("130", cash);
    // The reference follows from the instalments that remain: one is left, so the next is 002, not
    // 004.
    EXPECT_EQ(stored(id).last().left(3), "002");
}

TEST_F(Redemption, InstalmentsNeedTheirRights)
{
    include();
    user.page(form, "Parcelas");
    // The rights are withdrawn with the page already open, so they must be checked at the click.
    // No editor or confirmation is expected, as the refusal comes before either.
    deny(103110017);
    deny(103110018);
    click("Incluir Parcela", {error("Usuário sem permissão para incluir parcelas.")});
    click("Excluir Parcela", {error("Usuário sem permissão para excluir parcelas.")});
}

TEST_F(Redemption, ShowsTheClientsPhoneLaidOutAsTheListsDo)
{
    const int idResgate = include();
    // The number is changed behind the form, so the redemption is loaded again by way of the list.
    // The stored "85 32221234" stays as it is; the layout is applied on display.
    db.run("update tbgPessoa set cdTelefones = '85 32221234' where idPessoa = "
           "(select idPessoa from funResgatePromissoria where idResgate = ?)",
           idResgate);
    user.page(form, "Lista");
    user.page(form, "Dados");
    EXPECT_EQ(user.read(form, "Telefone"), "(85) 3222-1234");
}
