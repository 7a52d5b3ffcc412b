/*
 * Photographs the order form and the dialogs that belong to its lines. The first two tests pick a
 * stored order by query, open it through AbreOS and photograph its "Dados" page. The other two
 * build dialogs directly, the finders being driven by answers queued beforehand. Changes to the
 * database come before the window that shows them is built.
 */
#include "service_orders/components/ufrmEditaSubComponente.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/components/ufrmMontaListBox.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/ufrmCadOS.h"
#include "support/Gallery.h"

TEST_F(Gallery, OrderWithLinesAndCredit)
{
    // The left join keeps orders without a credit, but PostgreSQL sorts nulls last, so an order
    // that has one comes first.
    const int idOS = db.value(R"(
        select idOS from funOS left join funVendaOSCreditoFuturo R using (idOS)
        order by R.idRegistro, idOS)")
                         .integer();
    TfrmCadOS& form = AbreOS(idOS);
    user.page(form, "Dados");
    photograph(form, "-com-credito");
}

/// Money of four digits and more, as its edits show it beside the totals.
TEST_F(Gallery, OrderWithThousands)
{
    const int idOS = db.value("select idOS from funOS where idContrato is not null order by idOS limit 1").integer();
    // The three amounts, 1500, 1100 and 1234.56, are written before AbreOS, so the form loads
    // them.
    db.run("update funOS set vlCredito = 1500, vlCreditoTaxaDoExequor = 1100, vlDesconto = 1234.56 where idOS = ?",
           idOS);
    TfrmCadOS& form = AbreOS(idOS);
    user.page(form, "Dados");
    photograph(form, "-milhares");
}

TEST_F(Gallery, OrderLineDialogs)
{
    const Record line = db.first("select * from funComponenteOs where idComponente = 24 order by idComponenteOS");
    // Sub-components numbered 115 and up stay on the line; the dialog lists what is left.
    db.run("delete from funSubComponenteOs where idComponenteOS = ? and idSubComponente < 115", line["idComponenteOS"]);
    TfrmEditaSubComponente parts(line.integer("idOS"), line.integer("idComponenteOS"), 24, "Funeral Diamante");
    show(parts);
    TfrmEscolherComponente chooser({.idOS = line.integer("idOS"), .flTerceirizada = true});
    show(chooser);
    TfrmEscolherComponente discount({.flAlteracao = true, .idComponente = 47, .Quantidade = 2, .vlValorLivre = 150});
    show(discount, "-desconto");
    TfrmMontaListBox list("SELECIONE UM COMPONENTE", LeOfertas({}, 0), "idComponente", "nmComponente");
    show(list);
}

TEST_F(Gallery, OrderFinders)
{
    // ShowModal returns once the finder is closed, so both answers are queued first and each ends
    // with reject.
    user.expect({dialog<TfrmLocalizaOS>([&](auto& finder) {
                     user.search(finder, "Nome do Falecido", "");
                     photograph(finder);
                     finder.reject();
                 }),
                 dialog<TfrmLocalizaContrato>([&](auto& finder) {
                     user.choose(finder, "cmbLocalizaPor", "Nome");
                     user.type(finder, "edtLocaliza", "m");
                     user.clickBeside(finder, "edtLocaliza");
                     photograph(finder);
                     finder.reject();
                 })});
    TfrmLocalizaOS().ShowModal();
    TfrmLocalizaContrato().ShowModal();
}
