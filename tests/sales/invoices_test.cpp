/*
 * Tests the window that lists service invoices of sales and orders, marks them as issued or not,
 * and opens the editor of their recipients. A sale or an order can have several recipient rows,
 * and the newest is the one in force, so most checks go through the highest idDestinatarioNFSe.
 * The fixture prepares one sale and one order, both pending, and the window is opened on them. The
 * later tests use a second connection or a second window to show which save wins and in what order
 * rows are locked.
 */
#include "sales/SaleTest.h"
#include "sales/invoices/ufrmEditarDadosDestinatario.h"
#include "sales/invoices/ufrmNFSeInformacao.h"
#include "service_orders/ordem.h"
#include "service_orders/ufrmCadOS.h"

#include "core/forms/versoes.h"
#include <thread>

namespace {

class ServiceInvoices : public SaleTest {
protected:
    // Leaves the sale with two lines worth 350 and 4200 - 200 and an added recipient, and picks an
    // order that has both components and a recipient.
    ServiceInvoices()
    {
        sale.sell(44, 350);
        sale.sell(Sale::package, 4200, 200);
        // The sale's recipient was changed: only the newest row is its recipient.
        db.run(R"(insert into fisDestinatarioNFSe (idVenda, idPessoaNFSe, idLogradouroNFSe, nnEnderecoNFSe)
                  select idVenda, idPessoa, idLogradouroReside, '77' from funVenda where idVenda = ?)",
               sale.id);
        // An order of today whose recipient is pending, with both credits.
        order = db.value(R"(
            select O.idOS from funOS O
            join fisDestinatarioNFSe D on D.idOS = O.idOS
            where exists (select from funComponenteOS where idOS = O.idOS)
            order by O.idOS limit 1)")
                    .integer();
        // The order is dated today because show() opens the list without setting a period. The
        // credits add up to 125,50.
        db.run("update funOS set dtOS = getdate(), vlCredito = 100, vlCreditoTaxaDoExequor = 25.5 where idOS = ?",
               order);
        // The user who issued is cleared along with the flag, so that the row looks as if it had
        // never been issued.
        db.run("update fisDestinatarioNFSe set flEmitida = false, idUsuarioEmitiu = null where idOS = ?", order);
    }

    TfrmNFSeInformacao& show(const QString& tipo = "Todos")
    {
        auto& window = user.open<TfrmNFSeInformacao>("Informação NFS-e");
        user.choose(window, "rgTipo", tipo);
        user.click(window, "Visualizar");
        return window;
    }
    // Sales and orders are numbered separately and may share a key, so a row is identified by its
    // kind, 0 for an order and 1 for a sale, together with its key. All matches are returned,
    // which lets a test notice duplicates.
    static std::vector<Record> rowsOf(Grid& list, int flTipo, int idRegistro)
    {
        std::vector<Record> found;
        for (const Record& row : list.rows())
            if (row.integer("flTipo") == flTipo && row.integer("idRegistro") == idRegistro)
                found.push_back(row);
        return found;
    }
    // Sorted by the entry's own key, so last() is the latest entry.
    static QStringList orderHistory(int idOS)
    {
        return db.query("select dsHistorico from funHistoricoOS where idOs = ? order by idHistoricoOs", idOS)
            .texts("dsHistorico");
    }

    int order = 0;
};

} // namespace

TEST_F(ServiceInvoices, TheListShowsTheNewestRecipientAndWhatIsOwedBeyondTheCredits)
{
    auto& window = show();
    Grid& list = user.grid(window, "lsvNFSe");
    // The sale has more than one recipient row, yet it must appear once, with the newest.
    const auto sold = rowsOf(list, 1, sale.id);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].integer("idDestinatarioNFSe"),
              db.value("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idVenda = ?", sale.id).integer());
    EXPECT_EQ(sold[0].text("Tipo"), "VENDA");
    EXPECT_EQ(sold[0].decimal("vlCredito"), 0);
    EXPECT_EQ(sold[0].decimal("vlAdicional"), Decimal(350 + 4200 - 200));

    const auto served = rowsOf(list, 0, order);
    ASSERT_EQ(served.size(), 1u);
    const Decimal lines =
        db.value("select sum(qtComponente * vlComponente - vlDesconto) from funComponenteOS where idOS = ?", order)
            .decimal();
    // 12550 cents are the 100 and the 25,50 set up by the fixture; the amount still owed is the
    // sum of the order's lines less both.
    EXPECT_EQ(served[0].decimal("vlCredito"), Decimal::fromCents(12550));
    EXPECT_EQ(served[0].decimal("vlAdicional"), lines - Decimal::fromCents(12550));

    // Within a branch, the days follow one another as days, not as texts.
    QList<QDateTime> days;
    QString branch;
    for (const Record& row : list.rows()) {
        // A new branch starts its days afresh, so its first row has nothing before it to be
        // compared with.
        if (row.text("Prestadora") != branch)
            days.clear(), branch = row.text("Prestadora");
        days << row.dateTime("Data");
        EXPECT_TRUE(days.size() < 2 || days[days.size() - 2] <= days.last()) << branch.toStdString();
    }

    // The order filters leave the sales as they are.
    user.click(window, "Voltar");
    user.choose(window, "rgTipo", "Venda");
    user.click(window, "Visualizar");
    // The count with no order filter set is the yardstick for the same query once the order
    // filters are filled in.
    const int sales = list.count();
    user.click(window, "Voltar");
    user.choose(window, "Filtro por OS", "De Membro");
    user.choose(window, "Tipo de Atendimento", "Por Telefone");
    user.click(window, "Visualizar");
    EXPECT_EQ(list.count(), sales);
    // With the kind set to sales, the order must not be listed at all.
    EXPECT_TRUE(rowsOf(list, 0, order).empty());
}

TEST_F(ServiceInvoices, MarkingIssuedFreezesTheSaleAndWritesItsHistory)
{
    // An order whose newest recipient is already issued. It is dated today, below, so that it
    // shows up in the list.
    const int issuedOrder = db.value(R"(
        select O.idOS from funOS O join fisDestinatarioNFSe D on D.idOS = O.idOS
        where D.flEmitida and D.idDestinatarioNFSe = (select max(idDestinatarioNFSe) from fisDestinatarioNFSe
                                                      where idOS = O.idOS)
        order by O.idOS limit 1)")
                                .integer();
    db.run("update funOS set dtOS = getdate() where idOS = ?", issuedOrder);
    auto& window = show();
    Grid& list = user.grid(window, "lsvNFSe");
    user.expect({error("Não Foi Selecionado nenhum Registro Válido para Marcar como Emitida")});
    user.click(window, "Marcar Emitidas");
    // A ticked row that is already issued counts as no valid choice and brings the same refusal as
    // an empty selection.
    list.setChecked(rowsOf(list, 0, issuedOrder).front(), true);
    user.expect({error("Não Foi Selecionado nenhum Registro Válido para Marcar como Emitida")});
    user.click(window, "Marcar Emitidas");

    // This history must not grow: the order was issued already, so marking the other two must add
    // no entry to it.
    const QStringList before = orderHistory(issuedOrder);
    list.setChecked(rowsOf(list, 1, sale.id).front(), true);
    list.setChecked(rowsOf(list, 0, order).front(), true);
    user.expect({info("Registros atualizados com Sucesso!")});
    user.click(window, "Marcar Emitidas");
    EXPECT_TRUE(LeVenda(sale.id).flag("flEmitida"));
    // The mark records who made it, on the sale's newest recipient row.
    EXPECT_EQ(db.value("select idUsuarioEmitiu from fisDestinatarioNFSe where idVenda = ? "
                       "order by idDestinatarioNFSe desc limit 1",
                       sale.id)
                  .integer(),
              Geral.idUsuario);
    EXPECT_EQ(sale.history(), QStringList({"NFS-e Marcada como Emitida"}));
    EXPECT_EQ(orderHistory(order).last(), QString("NFS-e Marcada como Emitida"));
    EXPECT_EQ(orderHistory(issuedOrder), before);
    // Read from the list without asking for it again, so the marking must refresh what the window
    // shows.
    EXPECT_TRUE(rowsOf(list, 1, sale.id).front().flag("flEmitida"));

    // Issued, the sale's lines are frozen and its recipient cannot be edited.
    TfrmCadVenda& editor = AbreVenda(sale.id);
    user.page(editor, "Componente Venda");
    user.expect({error("Nota Fiscal de Serviço Já emitida pra Venda!")});
    user.click(editor, "Incluir Componente");
    // A menu action works on the current row, unlike the marking, which works on the ticked ones,
    // hence the selection first.
    user.select(list, "idDestinatarioNFSe", rowsOf(list, 1, sale.id).front()["idDestinatarioNFSe"]);
    user.expect({error("Registro Já se Encontra como Emitido!")});
    user.menu(window, "Editar Dados Destinatário");
    // The stored procedure refuses the change by itself, so the rule holds for callers that go
    // round the form.
    EXPECT_THROW(db.call("SPUfisDestinatarioNFSe",
                         {{"@idDestinatarioNFSe", rowsOf(list, 1, sale.id).front()["idDestinatarioNFSe"]},
                          {"@idPessoaNFSe", 1}}),
                 ProcedureRefused);

    user.expect({info("Registro Atualizado com Sucesso")});
    user.menu(window, "Marcar como Não Emitida");
    // Taking the mark back unfreezes the sale and is written to its history as an entry of its
    // own.
    EXPECT_FALSE(LeVenda(sale.id).flag("flEmitida"));
    EXPECT_EQ(sale.history().last(), QString("NFS-e Marcada como Não Emitida"));
    user.select(list, "idDestinatarioNFSe", rowsOf(list, 1, sale.id).front()["idDestinatarioNFSe"]);
    user.expect({error("Registro Já se Encontra como Não Emitido!")});
    user.menu(window, "Marcar como Não Emitida");
}

TEST_F(ServiceInvoices, ARecipientIsCorrectedInItsOwnKind)
{
    auto& window = show("Venda");
    Grid& list = user.grid(window, "lsvNFSe");
    user.select(list, "idDestinatarioNFSe", rowsOf(list, 1, sale.id).front()["idDestinatarioNFSe"]);
    // Both attempts happen in one handler, because a refused save leaves the editor open for the
    // correction.
    const auto edits = dialog<TfrmEditarDadosDestinatario>([&](TfrmEditarDadosDestinatario& editor) {
        const auto* kinds = editor.findChild<QTabWidget*>();
        // Just the page for the recipient's own kind is offered: for a sale, the first one.
        EXPECT_TRUE(kinds->isTabVisible(0));
        EXPECT_FALSE(kinds->isTabVisible(1));
        // Blanks alone count as an empty number and are refused. Further on, " 15 " is stored as
        // "15" and a blank complement as null.
        user.type(editor, "edtNumero", "   ");
        user.expect({error("O Nº Endereço Destinatário é Obrigatório")});
        user.click(editor, "Salvar");
        user.type(editor, "edtNumero", " 15 ");
        user.type(editor, "edtComplemento", "  ");
        user.expect({info("Atualizado com Sucesso!")});
        user.click(editor, "Salvar");
    });
    user.expect({edits});
    user.menu(window, "Editar Dados Destinatário");
    const Record stored = LeVenda(sale.id);
    EXPECT_EQ(stored.text("nnEnderecoNFSe"), "15");
    EXPECT_TRUE(stored.isNull("dsComplementoNFSe"));

    // Double-clicked, the row opens its sale.
    user.select(list, "idDestinatarioNFSe", rowsOf(list, 1, sale.id).front()["idDestinatarioNFSe"]);
    user.doubleClick(list);
    // The fixture's own form is the one that ends up on the sale.
    EXPECT_EQ(form.ChaveID, sale.id);
}

TEST_F(ServiceInvoices, ADeniedRightKeepsItsActionDisabled)
{
    // The rights are withdrawn before the window opens, so that it is built without them.
    deny(113053352);
    deny(113053353);
    auto& window = show();
    EXPECT_FALSE(user.canUse(window, "Marcar Emitidas"));
    // A disabled menu entry cannot be chosen, and the attempt throws; the filter box, which needs
    // neither right, stays usable.
    EXPECT_THROW(user.menu(window, "Marcar como Não Emitida"), std::exception);
    EXPECT_TRUE(user.canUse(window, "edtFiltrarCodigo"));
}
// Marking the order's service invoice as issued writes the recipient and then a line of the order's history, which
// needs the order. The order's save holds the order and then locks the recipient, so the marking takes the order first
// and waits for the save, rather than holding the recipient that the save waits for.
TEST_F(ServiceInvoices, AreMarkedIssuedInTheTurnOfTheOrdersSave)
{
    const int recipient =
        db.value("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idOS = ?", order).integer();
    // Names this connection's server process, so that the other side can tell when it is the one
    // waiting.
    const Value here = db.value("select pg_backend_pid()");

    const auto save = otherWorkstation();
    save->run("begin read write");
    // The order is locked before the thread starts, so the marking below is certain to find it
    // taken.
    save->run("select from funOS where idOS = ? for update", order);
    // Written by the thread and read after join(), which is what makes the plain bool enough.
    bool tookTheRecipient = false;
    std::thread orderSave([&] {
        // The recipient is tried for once the marking is really blocked; any earlier and the
        // attempt would succeed whatever order the marking uses.
        waitUntilWaitingForALock(here);
        try {
            // With nowait a held row raises an error at once. Waiting instead would leave the two
            // connections blocked on each other.
            save->run("select from fisDestinatarioNFSe where idDestinatarioNFSe = ? for update nowait", recipient);
            tookTheRecipient = true;
        } catch (const std::exception&) {
        }
        // Reached after a failed attempt too: it releases the order, and without it the marking
        // would stay blocked and join() would not be reached.
        save->run("commit");
    });
    EXPECT_EQ(MarcaComoEmitidas({{recipient, TipoNFSe::OS, order}}), 1);
    orderSave.join();
    EXPECT_TRUE(tookTheRecipient) << "the marking held the recipient while it waited for the order";
    EXPECT_TRUE(db.value("select flEmitida from fisDestinatarioNFSe where idDestinatarioNFSe = ?", recipient).flag());
}

// Two workstations: the recipient is corrected here while an order's save writes it there, or a sale's save gives the
// sale a newer recipient. The correction is refused, nothing is written, and the form keeps what was typed.
TEST_F(ServiceInvoices, ACorrectionIsNotWrittenOverWhatAnotherWorkstationSaved)
{
    const int sold =
        db.value("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idVenda = ?", sale.id).integer();
    const int served =
        db.value("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idOS = ?", order).integer();
    // The two ways in which what the editor has read goes out of date: the same row is changed, or
    // a newer row takes its place.
    const struct {
        int tipo, registro, destinatario;
        Sql meanwhile;
    } cases[] = {
        {TipoNFSe::OS, order, served,
         Sql("update fisDestinatarioNFSe set nnEnderecoNFSe = '99' where idDestinatarioNFSe = ?", served)},
        {TipoNFSe::Venda, sale.id, sold,
         Sql(R"(insert into fisDestinatarioNFSe (idVenda, idPessoaNFSe, idLogradouroNFSe, nnEnderecoNFSe)
                select idVenda, idPessoaNFSe, idLogradouroNFSe, '99' from fisDestinatarioNFSe
                where idDestinatarioNFSe = ?)",
             sold)},
    };
    auto& window = show();
    Grid& list = user.grid(window, "lsvNFSe");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tipo);
        user.select(list, "idDestinatarioNFSe", rowsOf(list, each.tipo, each.registro).front()["idDestinatarioNFSe"]);
        user.expect({dialog<TfrmEditarDadosDestinatario>([&](TfrmEditarDadosDestinatario& editor) {
            user.type(editor, "edtNumero", "4321");
            // Runs after the editor has read the recipient and before it saves; run earlier, there
            // would be nothing to refuse.
            otherWorkstation()->run(each.meanwhile);
            user.expect({error(VersoesLidas::alteradoPorOutro)});
            user.click(editor, "Salvar");
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(user.read(editor, "edtNumero"), "4321");
            // The refused editor stays open with its text, so it has to be closed here for the
            // menu call to return.
            editor.reject();
        })});
        user.menu(window, "Editar Dados Destinatário");
        // Counts over the whole table, so the typed number must not have landed on the superseded
        // row either.
        EXPECT_EQ(count("fisDestinatarioNFSe where nnEnderecoNFSe = '4321'"), 0);
        // Sql::name puts in a column name, not a value, so one query finds the newest recipient
        // for either kind. In both cases that row must hold the other workstation's 99.
        EXPECT_EQ(db.value("select nnEnderecoNFSe from fisDestinatarioNFSe where idDestinatarioNFSe = ?",
                           db.value(Sql("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where ? = ?",
                                        Sql::name(each.tipo == TipoNFSe::Venda ? "idVenda" : "idOS"), each.registro)))
                      .text(),
                  "99");
    }
}

// The order is being altered in one window while its recipient is corrected in another. The correction is not the
// order window's own doing, so that window's save does not write the recipient that it read back over it.
TEST_F(ServiceInvoices, ACorrectionIsNoChangeOfTheWindowAlteringTheOrder)
{
    // The status, the dates and the date of death are set before AbreOS, so that the editor reads
    // them as they will be when it saves.
    db.run("update funOS set idStatusOS = 1, dtExecutada = null, dtConcluida = null where idOS = ?", order);
    db.run("update tbgPessoaFisica set dtFalecimento = getdate() "
           "where idPessoa = (select idPessoaFalecida from funOS where idOS = ?)",
           order);
    TfrmCadOS& editor = AbreOS(order);
    user.click(editor, "Altera");
    // Gives the order's window a pending change of its own, so that its later save has something
    // to write.
    user.type(editor, "dsComentario", "revisto");

    auto& window = show();
    Grid& list = user.grid(window, "lsvNFSe");
    user.select(list, "idDestinatarioNFSe", rowsOf(list, TipoNFSe::OS, order).front()["idDestinatarioNFSe"]);
    user.expect({dialog<TfrmEditarDadosDestinatario>([&](TfrmEditarDadosDestinatario& correction) {
        user.type(correction, "edtNumero", "4321");
        // The correction goes through although the order is being altered, since the other window
        // has not saved anything yet.
        user.expect({info("Atualizado com Sucesso!")});
        user.click(correction, "Salvar");
    })});
    user.menu(window, "Editar Dados Destinatário");

    // The order's window read the recipient before the correction, so its save is refused instead
    // of putting the old number back; the newest row must still hold 4321.
    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(editor, "Grava");
    EXPECT_EQ(db.value("select nnEnderecoNFSe from fisDestinatarioNFSe where idOS = ? "
                       "order by idDestinatarioNFSe desc limit 1",
                       order)
                  .text(),
              "4321");
}
