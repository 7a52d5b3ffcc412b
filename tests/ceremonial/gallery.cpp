/*
 * Drives the ceremonial forms as a user would and photographs them, with the reports they print,
 * on the demo's data. Dialogs and previews are announced with user.expect before the click that
 * raises them, so that a handler is waiting when they appear. The list of upcoming ceremonials
 * takes another way: it is built directly from rows that a query prepares.
 */
#include "support/Gallery.h"
#include "ceremonial/area.h"
#include "ceremonial/rooms/ufrmLocalizaFalecidoSalaOS.h"
#include "ceremonial/ufrmListaOsCerimoniais.h"

const TestedArea tested(ceremonialArea);

/// The demo's newest wake with its visitors: its messages for the family and its attendance list.
TEST_F(Gallery, MessagesAndAttendanceOfAWake)
{
    // The exists clause passes over bookings that nobody signed, so both reports have something to
    // print; the key breaks ties between wakes of one day.
    const Record booking = db.first(R"(
        select B.idSalaOS, O.cdOS from funSalaOS B join funOS O using (idOS)
        where exists (select from funAutoAtendimento where idSalaOS = B.idSalaOS)
        order by B.dtVelorio desc, B.idSalaOS desc limit 1)");
    auto& messages = user.open("Mensagens para Familiares do Falecido");
    user.expect({dialog<TfrmLocalizaFalecidoSalaOS>([&](auto& finder) {
        user.type(finder, "Informação a ser pesquisada:", booking.text("cdOS"));
        user.click(finder, "Localiza");
        user.select(user.grid(finder), "idSalaOS", booking["idSalaOS"]);
        photograph(finder);
        user.click(finder, "OK");
    })});
    user.click(messages, "Localizar Falecido");
    // With no message ticked, Visualizar answers with an error instead of a preview.
    user.check(messages, "Marcar / Desmarcar todos");
    photograph(messages);
    user.expect({photographed()});
    user.click(messages, "Visualizar");

    auto& attendance = user.open("Relatório da Lista de Presentes");
    user.type(attendance, "Informação a ser pesquisada:", booking.text("cdOS"));
    user.click(attendance, "Localiza");
    photograph(attendance);
    user.expect({photographed()});
    user.click(attendance, "Visualizar");
}

TEST_F(Gallery, TfrmListaOsCerimoniais)
{
    // Literal dates keep the picture the same on whatever day it is taken: 2 days before 7 March
    // stands for 5 March.
    const Rows due = db.query(R"(
        select O.cdOS, P.nmPessoa, 'Cerimonial de 7º Dia' as nmComponente, '01/03/2031' as dtFalecimento,
               '07/03/2031' as dtCerimonial, 2 as QtdDias
        from funOS O join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        order by O.idOS limit 3)");
    TfrmListaOsCerimoniais dialog(due);
    show(dialog);
}

/// The award of the last 30 days with the management's page after the staff's.
TEST_F(Gallery, TheCeremonialAwardWithTheManagementsPage)
{
    auto& form = user.open("Premiações Cerimonial");
    user.type(form, "Período de:", digitsOf(formatDate(today().addDays(-30))));
    user.type(form, "a", digitsOf(formatDate(today())));
    user.check(form, "Premiação da Gestão");
    user.expect({photographed("ComGestao")});
    user.click(form, "Visualizar");
}
