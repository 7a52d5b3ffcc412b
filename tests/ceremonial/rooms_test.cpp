/*
 * Takes the wake rooms from their registration to what is printed about them: bookings, visitors'
 * messages, the attendance list and the rentals. Two more tests cover the entry of award bands and
 * the notice of upcoming ceremonials. Most tests work on the fixture's order, adding bookings,
 * visitors or components through a form or by SQL, and then read back the grid, the table or the
 * report's text. Dialogs and messages are queued with user.expect before the click or call that
 * raises them.
 */
#include "ceremonial/rooms/ufrmLocalizaFalecidoSalaOS.h"
#include "ceremonial/ufrmListaOsCerimoniais.h"
#include "sales/SaleTest.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/ufrmCadOS.h"

using testing::AllOf;
using testing::Not;

namespace {

// Supplies an order and the means to book a room for it and to sign as a visitor. The order is a
// member, so it exists before a test's first line runs; tests that move the clock have to date it
// themselves.
class WakeRooms : public FormTest {
protected:
    int room(int branch, int number) const
    {
        // Looks a room up by its number within the branch. It suits numbers used once there, since
        // a branch may hold several rooms with the same one.
        return db.value("select idSala from funSala where idFilial = ? and nnSala = ?", branch, number).integer();
    }

    /// A booking of the room for the order, through the form.
    void book(TfrmCad_SP& form, int idSala, const OrderToBill& os, const QString& day)
    {
        user.click(form, "Inclui");
        user.choose(form, "idSala", idSala);
        // The order is not typed but picked in the orders form, which opens from the button beside
        // the field; its handler must be queued before that click.
        user.expect({dialog<TfrmCadOS>([&](auto& orders) { user.pick(orders, "Nº da OS", os.code); })});
        user.clickBeside(form, "edtOS");
        user.type(form, "Data do Velório", day);
        user.click(form, "Grava");
    }

    // The default contact is a phone and nothing else, which the reports rewrite as "(85)
    // 99999-0000". Pass another text to test a contact that must stay as typed.
    void visitor(int idSalaOS, const QString& name, const QString& message,
                 const QString& contact = "85 99999-0000") const
    {
        db.run("insert into funAutoAtendimento (idSalaOS, nmPresente, dsContato, dsMsg) values (?, ?, ?, ?)", idSalaOS,
               name, contact, message);
    }

    const OrderToBill order;
};

} // namespace

TEST_F(WakeRooms, ARoomIsNumberedAboveZeroAndSearchedByNumber)
{
    auto& form = user.open<TfrmCad_SP>("Salas");
    user.click(form, "Inclui");
    // The checks stop at the first failure, so each save reveals one message. The form keeps the
    // new record open in between, and the test fills in just what was missing.
    user.expect({info("O número da sala deve ser maior que zero!")});
    user.click(form, "Grava");
    user.type(form, "Número da Sala", "1");
    user.expect({info("Informe a filial da sala!")});
    user.click(form, "Grava");
    user.choose(form, "Filial da Sala", 1);
    user.type(form, "Descrição", "Serenidade II");
    user.click(form, "Grava");
    EXPECT_EQ(count("funSala where idFilial = 1 and nnSala = 1"), 2) << "a number may repeat in a branch";

    user.search(form, "Número da Sala", "1");
    EXPECT_EQ(user.grid(form).rows().texts("dsSala").count("Serenidade II"), 1);
    // Text in a numeric search finds nothing; it must not raise a conversion error.
    user.search(form, "Número da Sala", "um");
    EXPECT_EQ(user.grid(form).count(), 0);
}

TEST_F(WakeRooms, ARoomTakesTwoBookingsOnOneDayAndANewBookingNeedsItsOrder)
{
    const OrderToBill other;
    const int serenidade = room(1, 1);
    auto& form = user.open<TfrmCad_SP>("Sala / OS");
    // Neither the form nor the table refuses the second booking of the same room and day, though
    // the first has not been vacated.
    book(form, serenidade, order, "01032031");
    book(form, serenidade, other, "01032031");
    EXPECT_EQ(count("funSalaOS where idSala = ? and dtVelorio = '2031-03-01' and dtDesocupada is null", serenidade), 2);
    EXPECT_THAT(user.read(form, "OS").toStdString(), testing::StartsWith(other.code.toStdString() + " - "));

    // What the form showed is neither the order nor the day of the new booking.
    user.click(form, "Inclui");
    user.choose(form, "idSala", serenidade);
    user.expect({info("Informe a OS!")});
    user.click(form, "Grava");
    // The order is chosen again to get past the first check, which shows that the date was cleared
    // as well. If the form had kept the old date, this save would succeed.
    user.expect({dialog<TfrmCadOS>([&](auto& orders) { user.pick(orders, "Nº da OS", order.code); })});
    user.clickBeside(form, "edtOS");
    user.expect({info("Informe a data!")});
    user.click(form, "Grava");
    user.click(form, "Cancela");
    // The cancelled record must leave no trace: the only booking of this order is the one made at
    // the start.
    EXPECT_EQ(count("funSalaOS where idOS = ?", order.id), 1);

    // After the cancel the form is back on the last saved booking, that of the other order, and
    // this is the one altered.
    user.click(form, "Altera");
    // Day and month without a year, and 31 February besides: no date can be read from it.
    user.type(form, "Data de Desocupação", "3102");
    user.expect({info("A data de desocupação digitada é inválida!")});
    user.click(form, "Grava");
    // 28 February lies before the wake of 1 March, yet it is accepted.
    user.type(form, "Data de Desocupação", "28022031");
    user.click(form, "Grava");
    EXPECT_EQ(count("funSalaOS where idOS = ? and dtDesocupada = '2031-02-28'", other.id), 1)
        << "the vacating day is not compared with the wake";

    user.search(form, "Data do Velório", "01032031");
    EXPECT_EQ(user.grid(form).count(), 2);
}

TEST_F(WakeRooms, TheFamilyGetsTheTickedMessagesOfTheChosenRoom)
{
    // Inserts directly and returns the new key, because this test is about choosing a booking and
    // not about the form that makes one.
    const auto booking = [&](int idSala) {
        return db
            .value("insert into funSalaOS (idSala, idOS, dtVelorio) values (?, ?, getdate()) returning idSalaOS",
                   idSala, order.id)
            .integer();
    };
    // One order gets two rooms. The chosen booking is the older one, so a form that simply took
    // the order's latest would show Davi and fail.
    const int first = booking(room(1, 1)), second = booking(room(1, 3));
    visitor(first, "Carla", "Força, família.");
    visitor(first, "Ana", "Meus sentimentos.", "neta, 85 98888-1111");
    visitor(first, "Bruno", "Descanse em paz.");
    visitor(second, "Davi", "Sempre lembrado.");

    auto& form = user.open("Mensagens para Familiares do Falecido");
    // No booking has been chosen yet, so the grid is empty and nothing can be ticked.
    user.expect({error("Marque pelo menos uma mensagem para exibir!")});
    user.click(form, "Visualizar");

    user.expect({dialog<TfrmLocalizaFalecidoSalaOS>([&](auto& finder) {
        user.choose(finder, "Localizar por:", "Sala");
        // Searching by room number may also list bookings of other orders, so the row is selected
        // by its key and not by its position.
        user.type(finder, "Informação a ser pesquisada:", "1");
        user.click(finder, "Localiza");
        user.select(user.grid(finder), "idSalaOS", first);
        user.click(finder, "OK");
    })});
    user.click(form, "Localizar Falecido");
    EXPECT_EQ(user.read(form, "Sala:"), "1") << "the booking chosen, not the order's last";
    EXPECT_EQ(user.grid(form).rows().texts("nmPresente"), (QStringList{"Ana", "Bruno", "Carla"}));

    // Ticking all and then Bruno again clears his mark alone, which leaves Ana and Carla to be
    // printed.
    user.check(form, "Marcar / Desmarcar todos");
    user.tick(user.grid(form), "nmPresente", "Bruno");
    QString text;
    user.expect({preview("MensagemSalaOS.fr3", text)});
    user.click(form, "Visualizar");
    EXPECT_THAT(text, AllOf(HasText("Meus sentimentos."), HasText("Força, família."), Not(HasText("Bruno")),
                            Not(HasText("Davi"))));
    EXPECT_THAT(text, AllOf(HasText("neta, 85 98888-1111"), HasText("(85) 99999-0000")))
        << "a phone alone is written the usual way, any other contact as the visitor typed it";
    EXPECT_LT(text.indexOf("Ana"), text.indexOf("Carla"));
}

TEST_F(WakeRooms, TheAttendanceListSpansTheOrdersBookings)
{
    // Zélia signs in the first room and Abel in the second, against the alphabet. Abel printed
    // first proves that the names are sorted across both bookings and not room by room.
    for (const int number : {1, 2}) {
        const int booking =
            db.value("insert into funSalaOS (idSala, idOS, dtVelorio) values (?, ?, getdate()) returning idSalaOS",
                     room(1, number), order.id)
                .integer();
        if (number == 1)
            visitor(booking, "Zélia", "", "ze@ex.com 85988881111");
        else
            visitor(booking, "Abel", "");
    }
    auto& form = user.open("Relatório da Lista de Presentes");
    // No expectation is queued here, since the click must bring up neither a preview nor a
    // message.
    user.click(form, "Visualizar"); // nothing found yet: nothing to print

    user.type(form, "Informação a ser pesquisada:", order.code);
    user.click(form, "Localiza");
    QString text;
    user.expect({preview("ListaPresenca.fr3", text)});
    user.click(form, "Visualizar");
    EXPECT_THAT(text, AllOf(HasText("Abel"), HasText("Zélia"), HasText("Presentes: 2"),
                            HasText("ze@ex.com 85988881111"), HasText("(85) 99999-0000")));
    EXPECT_LT(text.indexOf("Abel"), text.indexOf("Zélia"));

    // An order that exists but has no booking can still be found and printed; the report then
    // carries a sentence in place of the names.
    const OrderToBill unbooked;
    user.type(form, "Informação a ser pesquisada:", unbooked.code);
    user.click(form, "Localiza");
    user.expect({preview("ListaPresenca.fr3", text)});
    user.click(form, "Visualizar");
    EXPECT_THAT(text, HasText("Nenhum visitante assinou a lista."));
}

TEST_F(WakeRooms, ABandNeedsAFunctionAKindAndAnEnd)
{
    auto& form = user.open<TfrmCad_SP>("Ajuda de Custo / Prêmio Cerimonial");
    user.click(form, "Inclui");
    // Three messages are queued at once, and each of the next three saves uses up one, in this
    // order. The fields are filled in between, so each save gets one check further.
    user.expect({info("Escolha uma Função do Cerimonial!"), info("Escolha o Tipo de Comissão do Cerimonial!"),
                 info("Informe a Porcentagem Final!")});
    user.click(form, "Grava");
    user.choose(form, "Função*", 1);
    user.click(form, "Grava");
    user.choose(form, "Tipo de Comissão*", 2);
    user.click(form, "Grava");
    user.type(form, "Final (%)*", "60");
    // The percentage may be 0 but not negative: -1 is refused, and the 0 typed afterwards is
    // saved.
    user.type(form, "Ajuda de Custo(%)*", "-1");
    user.expect({info("Informe a Porcentagem da Ajuda de Custo!")});
    user.click(form, "Grava");
    user.type(form, "Ajuda de Custo(%)*", "0");
    user.click(form, "Grava");
    // The start was never typed and is stored as 0. The form accepts overlapping bands; it is the
    // award report that refuses them, once a percentage falls into two.
    EXPECT_EQ(count("funComissaoCerimonial where idFuncaoCerimonial = 1 and idTipoComissao = 2 and prInicio = 0 "
                    "and prFinal = 60 and prComissao = 0"),
              1)
        << "it overlaps a band of the demo, and pays nothing";

    user.search(form, "Porcentagem Inicial", "zero");
    EXPECT_EQ(user.grid(form).count(), 0);
}

TEST_F(WakeRooms, ACeremonyIsAnnouncedFromItsWarningDayToItsDay)
{
    constexpr int seventhDay = 1763; // held on day 7, announced 3 days before
    // The order was built before the clock moved, so the date of death is written explicitly to
    // match the days below.
    setClock(QDate(2031, 3, 1));
    db.run("update tbgPessoaFisica set dtFalecimento = '2031-03-01' where idPessoa = ?",
           db.value("select idPessoaFalecida from funOS where idOS = ?", order.id));
    // The same ceremonial is sold twice on purpose: the list must show it once, which the loop's
    // count of 1 checks.
    db.run("insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto) values (?, ?, 1, "
           "650, 0), (?, ?, 1, 650, 0)",
           order.id, seventhDay, order.id, seventhDay);
    // Day 3 is one too early and day 8 one too late, while 4 and 7 are the first and last days
    // listed. With the death on 1 March as day 1, the ceremony is on 7 March, so day 4 shows 3
    // days left and day 7 shows 0.
    for (const auto& [day, listed] : {std::pair{3, false}, {4, true}, {7, true}, {8, false}}) {
        setClock(QDate(2031, 3, day));
        const Rows rows = cerimoniaisProximos(1);
        EXPECT_EQ(rows.size(), listed ? 1 : 0) << day;
        if (listed)
            EXPECT_EQ(rowsAsText(rows, {"dtFalecimento", "dtCerimonial", "QtdDias"}),
                      QStringList(QString("01/03/2031|07/03/2031|%1").arg(7 - day)));
    }
    EXPECT_TRUE(cerimoniaisProximos(2).isEmpty()) << "another branch's order";

    // 5 March lies inside the span from 4 to 7 March, so the alert must open its window. The
    // handler closes it again, or the call below would not return.
    setClock(QDate(2031, 3, 5));
    user.expect({dialog<TfrmListaOsCerimoniais>([&](auto& list) {
        EXPECT_EQ(user.grid(list).rows().texts("nmComponente"), QStringList("Cerimonial de 7º Dia"));
        list.reject();
    })});
    VerificaAlertaCerimonial();
    setClock(QDate(2031, 3, 9));
    VerificaAlertaCerimonial(); // nothing due: no window
}

TEST_F(WakeRooms, TheRentalReportListsRoomsSoldAloneAndInPackages)
{
    constexpr int serenidade = 31, esperanca = 32, gratidao = 33, package = 24;
    setClock(QDate(2031, 3, 1));
    // The order is older than the clock's new setting and must be moved to this day by hand, while
    // the sale made further down takes its date from the clock. No period is typed, so both rely
    // on the one the form opens with.
    order.set("dtOS", QDateTime(QDate(2031, 3, 1), QTime(9, 0)));
    // The report's "Particular" filter further down finds the order by this type.
    order.set("idTipoOS", 5);
    db.run("insert into funComponenteOs (idOS, idComponente, vlComponente, vlDesconto) values (?, ?, 480, 0)", order.id,
           serenidade);
    const int line = db.value(R"(insert into funComponenteOs (idOS, idComponente, vlComponente, vlDesconto)
                                 values (?, ?, 8900, 0) returning idComponenteOS)",
                              order.id, package)
                         .integer();
    // The package holds a room and another component. Only the room may become a row, so the total
    // is 3 and not 4: one room sold alone, one in the package and one by the sale.
    db.run("insert into funSubComponenteOs (idComponenteOS, idSubComponente) values (?, ?), (?, 46)", line, esperanca,
           line);
    const Sale sale;
    sale.sell(gratidao, 1100);

    auto& form = user.open("Locações Salas de Velório");
    const auto report = [&] {
        QString text;
        user.expect({preview("SalaVelorioOS.fr3", text)});
        user.click(form, "Visualizar");
        return text;
    };
    const QString all = report();
    EXPECT_THAT(all,
                AllOf(HasText(order.code + " 01/03/2031 Sala de Velório Serenidade"),
                      HasText("Sala de Velório Esperança"), HasText(sale.code + " 01/03/2031 Sala de Velório Gratidão"),
                      HasText("Venda"), HasText("Total de locações: 3")));
    EXPECT_EQ(all.count("Sala de Velório Esperança"), 1) << "only the package's room is a row";

    // The room filter looks at the component of the order's line, which is the package here. The
    // same room was a row while all rooms were shown.
    user.choose(form, "Sala de Velório", "Sala de Velório Esperança");
    EXPECT_THAT(report(), HasText("Nenhum registro encontrado.")) << "a room inside a package is not the line's own";
    user.choose(form, "Sala de Velório", "-- TODAS AS SALAS DE VELÓRIO --");
    // Asking for a type of order drops the sale, which leaves the two rooms of the order.
    user.choose(form, "Tipo de OS", "Particular");
    EXPECT_THAT(report(), AllOf(HasText("Total de locações: 2"), Not(HasText(sale.code + " "))));
    // The filters add up: "Particular" is still chosen and admits orders alone, so together with
    // "Venda" nothing is left.
    user.choose(form, "Tipos", "Venda");
    EXPECT_THAT(report(), HasText("Nenhum registro encontrado."));
}
