/*
 * Photographs the dialogs and papers of an order that concern the family, for the gallery. The
 * dialogs are built directly from records that the database already holds, while the papers are
 * asked for through the menu of an open order. Rows that a paper needs and the order may lack are
 * written first.
 */
#include "service_orders/ceremonial/ufrmEditaCerimonial.h"
#include "service_orders/notes/ufrmCadInformacaoExtra.h"
#include "service_orders/notes/ufrmScript.h"
#include "service_orders/requester/ufrmAlterarSolicitanteOS.h"
#include "service_orders/requester/ufrmAtualizaDadosSolicitante.h"
#include "service_orders/ufrmCadOS.h"
#include "support/Gallery.h"

TEST_F(Gallery, OrderFamilyDialogs)
{
    // The queries here and below sort before taking one row, so that the same record is
    // photographed on every run.
    const Record note = db.first("select * from funInformacaoExtra order by idInforExtra limit 1");
    TfrmCadInformacaoExtra praise(TfrmCadInformacaoExtra::Inclui, 0, 1, Geral.idUsuario);
    show(praise);
    // The same dialog is shown twice, so the second picture takes a suffix to keep its name apart
    // from the first.
    TfrmCadInformacaoExtra seen(TfrmCadInformacaoExtra::Visualiza, note.integer("idInforExtra"), 0,
                                note.integer("idUsuario"));
    show(seen, "-visualiza");

    const Record run = db.first("select * from funRegistroPosServico order by idRegistroPosServico limit 1");
    TfrmScript script(run.integer("idOS"), 1, run.integer("idRegistroPosServico"));
    show(script);

    const Record ceremony = db.first("select * from funCerimonial where idOS is not null order by 1 limit 1");
    TfrmEditaCerimonial booking({.idOS = ceremony.integer("idOS")}, ceremony);
    show(booking);

    // The requester's address is shown by these dialogs, so an order without a street would leave
    // that part of the picture blank.
    const Record order =
        db.first("select * from funOS where idLogradouroSolicitante is not null order by idOS limit 1");
    TfrmAlterarSolicitanteOS requester(order.integer("idOS"));
    show(requester);
    TfrmAtualizaDadosSolicitante contact(order.integer("idPessoaSolicitante"), order.integer("idOS"));
    show(contact);
}

/// The papers that the family takes home, from an order that has them all.
TEST_F(Gallery, OrderFamilyPapers)
{
    // The novation paper needs an agreement and the service paper a contract, hence an order that
    // has both.
    const int idOS = db.value(R"(
        select A.idOS from funAcordoOS A
        join funOS O on O.idOS = A.idOS
        where A.idStatusAcordo = 1 and O.idContrato is not null
        order by A.idAcordo limit 1)")
                         .integer();
    // Wishes already registered for this person are kept: the key is the person, and a second row
    // would be refused.
    db.run(R"(insert into tbgUltimoDesejo (idPessoa, dtRegistro, dsMusica, dsRoupa, dsFlores, dsMensagem, dsOracao)
              select idPessoaFalecida, '2024-03-01', 'Carinhoso, de Pixinguinha', 'O terno azul', 'Girassóis',
                     'Sejam felizes e lembrem-se de mim nas festas de junho.', 'Pai Nosso'
              from funOS where idOS = ?
              on conflict (idPessoa) do nothing)",
           idOS);
    // One message has a contact and the other has none, so the picture shows both layouts.
    db.run(R"(insert into funMensagemVelorio (idOS, nmRemetente, dsContato, dsMensagem)
              values (?, 'JOANA MARIA', '11912345678', 'Força à família neste dia tão difícil.'),
                     (?, 'PEDRO', null, 'Que descanse em paz.'))",
           idOS, idOS);
    TfrmCadOS& form = AbreOS(idOS);
    user.page(form, "Dados");
    // The answer is queued before the menu entry is chosen, because the preview opens while that
    // call is still running.
    user.expect({photographed()});
    user.menu(form, "Contrato de Novação de Dívida");
    user.expect({photographed()});
    user.menu(form, "Contrato de Prestação de Serviço");
    user.expect({photographed()});
    user.menu(form, "Mensagens Velório");
    // The row written above names no receiver, so a reminder to record the delivery comes before
    // the paper, and the answers must be queued in that order.
    user.expect({info("dê baixa clicando no botão"), photographed()});
    user.menu(form, "Últimos Desejos");
}
