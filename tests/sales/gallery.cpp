/*
 * Takes pictures of the sales windows, messages and printed papers, filled with rows prepared for
 * the purpose. Windows that a test holds are handed over directly, while previews and dialogs that
 * open by themselves are met by answers queued beforehand. The last test stages a clash between
 * two workstations to bring up its message.
 */
#include "support/Gallery.h"
#include "sales/SaleTest.h"
#include "sales/area.h"
#include "sales/components/linhasDaVenda.h"
#include "sales/components/ufrmConfiguraComissionamentoVenda.h"
#include "sales/components/ufrmEditaSubComponenteVenda.h"
#include "sales/instalments/faturamentoDaVenda.h"
#include "sales/instalments/ufrmGeracaoFatura.h"
#include "sales/invoices/ufrmEditarDadosDestinatario.h"
#include "sales/printing/impressos.h"
#include "sales/printing/ufrmLocalizaVenda.h"
#include "sales/provided/servicosDaVenda.h"
#include "sales/provided/ufrmEscolherServicoPrestadoVenda.h"

// Constructing this object is what counts; the tests below don't refer to it.
const TestedArea tested(salesArea);

TEST_F(Gallery, BilledSale)
{
    const Sale sale;
    db.run(
        "update funVenda set idOS = (select min(idOS) from funOS), dsObservacao = 'Convites impressos.' where idVenda = ?",
        sale.id);
    // The line's key is kept because the subcomponent and commission windows further down open on
    // that line.
    const int line = sale.sell(Sale::package, 4200, 200);
    sale.sell(44, 350);
    // The lines come to 4200 - 200 + 350 = 4350; 350 is the down payment and the remaining 4000 is
    // split into three slips.
    LancaParcelasDaVenda(sale.id, {3, 350, today().addDays(30), {Sale::bySlips, "BOLETO"}});
    // Phones as a registry that kept them as plain digits holds them.
    db.run("update tbgPessoa set cdTelefones = '85999998888' where idPessoa = (select idPessoa from funVenda "
           "where idVenda = ?)",
           sale.id);
    db.run("update tbgFilial set cdTelefones = '8532221234'");
    auto& form = AbreVenda(sale.id);
    photograph(form, "Faturada");

    // One answer for each of the five windows opened below, in this order: the sheet, the sheet
    // without values, the receipt, the history and the subcomponent editor.
    user.expect({photographed(), photographed("SemValores"), photographed(), photographed(), photographed()});
    user.menu(form, "Imprimir Ficha de Venda");
    user.menu(form, "Imprimir Ficha de Venda ( Sem Valores)");
    ImprimeReciboDaVenda(&form, sale.id, sale.instalments().integers("idFatura").first(2));
    user.click(form, "Histórico");
    TfrmEditaSubComponenteVenda(ExigeLinhaDaVenda(sale.id, line)).Abre();

    TfrmConfiguraComissionamentoVenda commission(sale.id, line);
    show(commission);
    TfrmGeracaoFatura plan(1000);
    show(plan);
    TfrmLocalizaVenda finder;
    show(finder);
}

/// A transfer hired by a firm, with its two vehicles, its notes, its ceremony and its file.
TEST_F(Gallery, SaleWithItsWork)
{
    // Finds the lowest sale that has both a hired service and a file. The empty select lists are
    // valid in PostgreSQL, since exists asks just whether a row is there.
    const int idVenda = db.value(R"(
        select min(idVenda) from funVenda V
        where exists (select from funServicoPrestadoVenda where idVenda = V.idVenda)
          and exists (select from funArquivoVenda where idVenda = V.idVenda))")
                            .integer();
    const Sale other;
    other.sell(1763, 800);
    // The ceremony hangs on a line of the sale, so sell() has to come first. The sale's id is
    // passed twice, once as a value and once for the filter.
    db.run(R"(insert into funCerimonial (idVenda, idComponenteVenda, dtCerimonial, dsLocalCerimonial, idReligiao,
                                        nmSolicitante, dsTelefone, nmCelebrante)
              select ?, max(idComponenteVenda), getdate() + interval '2 days', 'CAPELA DA FILIAL', 2,
                     'MARTA SOUZA', '11987654321', 'PADRE INÁCIO'
              from funComponenteVenda where idVenda = ?)",
           other.id, other.id);
    photograph(AbreVenda(idVenda), "Trabalho");
    photograph(AbreVenda(other.id), "Cerimonial");

    const Record linha = LeServicosDaVenda(idVenda).first();
    // The same window is shown twice: built without a row it adds a service, built with one it
    // alters that service.
    TfrmEscolherServicoPrestadoVenda novo(idVenda);
    show(novo);
    TfrmEscolherServicoPrestadoVenda alterado(idVenda, linha);
    show(alterado, "Alterar");
    TfrmEditarDadosDestinatario destinatario(
        {.idDestinatarioNFSe =
             db.value("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idVenda = ?", idVenda).integer(),
         .flTipo = TipoNFSe::Venda,
         .idRegistro = idVenda});
    show(destinatario);
}

/// The recipient is corrected here after another workstation saved its order.
TEST_F(Gallery, RecipientChangedAtAnotherWorkstation)
{
    // Takes a recipient that is not yet issued and is the newest of its order, since an older row
    // would no longer be the one in force.
    const Record recipient = db.first(R"(
        select idDestinatarioNFSe, idOS from fisDestinatarioNFSe D
        where not flEmitida and idLogradouroNFSe is not null
          and idDestinatarioNFSe = (select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idOS = D.idOS)
        order by idDestinatarioNFSe limit 1)");
    TfrmEditarDadosDestinatario correction({.idDestinatarioNFSe = recipient.integer("idDestinatarioNFSe"),
                                            .flTipo = TipoNFSe::OS,
                                            .idRegistro = recipient.integer("idOS")});
    // Queued before ShowModal, which returns when the window is closed.
    user.expect({dialog<TfrmEditarDadosDestinatario>([&](TfrmEditarDadosDestinatario& editor) {
        user.type(editor, "edtNumero", "88");
        // The other connection writes after this form has read the row and before it saves, so the
        // save meets a row changed in between.
        otherWorkstation()->run("update fisDestinatarioNFSe set nnEnderecoNFSe = '99' where idDestinatarioNFSe = ?",
                                recipient["idDestinatarioNFSe"]);
        user.expect({photographedMessage("alterado por outro usuário", "DestinatarioAlteradoPorOutro")});
        user.click(editor, "Salvar");
        // The refused save leaves the editor open; without this ShowModal would not return.
        editor.reject();
    })});
    correction.ShowModal();
}
