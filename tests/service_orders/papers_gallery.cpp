/*
 * Photographs the order editor's pages, dialogs and printouts from demo orders picked by an SQL
 * condition. A test opens an order, changes the data that a picture needs, queues what is to be
 * photographed and then clicks the entry that shows it. The queue must be filled first, because
 * the preview or dialog is answered while the click is still running. Suffixes tell apart the
 * pictures of one printout in its several states.
 */
#include "service_orders/documents/ufrmAssociarArquivo.h"
#include "service_orders/outside/ufrmIncluirComponentesForaAtuacao.h"
#include "service_orders/printing/ufrmQrCode.h"
#include "service_orders/ufrmCadOS.h"
#include "support/Gallery.h"
#include "support/outside.h"

namespace {

// The condition is spliced into the query as SQL, not bound as a value, so it must be an
// expression over funOS. Sorting by status and then by idOS makes repeated calls pick the same
// order while the data stays as it is.
int demoOrder(const char* condition)
{
    return db
        .value("select idOS from funOS where not flOSDeMembro and ? order by idStatusOS, idOS limit 1", Sql(condition))
        .integer();
}

/// Shows the editor's pages of a demo order of that kind, and photographs what its print entries show.
TfrmCadOS& openOrder(User& user, const char* condition)
{
    TfrmCadOS& form = AbreOS(demoOrder(condition));
    user.page(form, "Dados");
    return form;
}

} // namespace

TEST_F(Gallery, OrderClaimPages)
{
    TfrmCadOS& insured = openOrder(user, "flOSSinistro");
    photograph(insured, "sinistro");
    user.expect({photographed()});
    user.click(user.page(insured, "Sinistro Anexos"), "Imprimir Checklist");

    // With the line that records the message as read gone, and the holder marked as deceased, the
    // claim's notice is due again. The form must be reloaded to see both changes before gravada
    // brings the notice up.
    db.run("delete from funHistoricoOS where idOS = ? and dsHistorico = 'MENSAGEM SINISTRO LIDA'",
           insured.contexto.idOS());
    db.run("update funOS set flTitularFalecido = true where idOS = ?", insured.contexto.idOS());
    insured.contexto.recarrega();
    user.expect({photographed("aviso")});
    insured.contexto.gravada(false);
}

TEST_F(Gallery, OrderOutOfAreaPages)
{
    photograph(openOrder(user, "flOsForaAtuacao"), "fora-de-atuacao");
}

TEST_F(Gallery, OrderAirTransferPages)
{
    TfrmCadOS& flight = openOrder(user, "flComTrasladoAereo");
    photograph(flight, "traslado");
    user.expect({photographed()});
    user.click(user.page(flight, "Traslado Aéreo"), "Imprimir Lista de Documentos");
}

TEST_F(Gallery, OrderPrintouts)
{
    Geral.Ini.WriteString("Sites", "AreaDoCliente", "https://cliente.example");
    db.run("update tbgFilial set flLiberaPulseiraOS = true");
    // The order needs at least one component, because a line of its grid is ticked further down.
    TfrmCadOS& form = openOrder(user, "exists (select from funComponenteOs L where L.idOS = funOS.idOS)");
    // Phones as a registry that kept them as plain digits holds them.
    db.run("update tbgPessoa set cdTelefones = '85999998888' where idPessoa = ?",
           form.contexto.os()["idPessoaSolicitante"]);
    db.run("update funOS set nmContato1 = 'Ana Lúcia', cdTelefoneContato1 = '8532221234' where idOS = ?",
           form.contexto.os()["idOS"]);
    for (const auto& [entry, suffix] : {std::pair{"Imprimir Ordem de Serviço", ""},
                                        {"Imprimir Ordem de Serviço Sem Valores", "sem-valores"},
                                        {"Imprimir Ficha de Atendimento", ""},
                                        {"Ficha de Atendimento Unificado", "unificada"}}) {
        user.expect({photographed(suffix)});
        user.menu(form, entry);
    }
    // With one line ticked, the same menu entry prints the sheet that sets it apart, hence a
    // picture of its own.
    Grid& lines = user.grid(user.page(form, "Componentes"), "lsvComponentes");
    user.tick(lines, "idComponenteOS", lines.rows().first()["idComponenteOS"]);
    user.expect({photographed("separada")});
    user.menu(form, "Imprimir Ficha de Atendimento");

    // These steps run inside the QR-Code dialog, while the menu call below is waiting. Each print
    // inside it queues its own photograph, and reject at the end lets that call return.
    user.expect({dialog<TfrmQrCode>([this](TfrmQrCode& qr) {
        photograph(qr);
        user.expect({photographed()});
        user.click(qr, "Imprimir");
        // The widest that the page holds, with a name that wraps.
        user.type(qr, "edtLargura", "18");
        user.type(qr, "edtnnFontFalecido", "40");
        user.expect({photographed("18cm")});
        user.click(qr, "Imprimir");
        qr.reject();
    })});
    user.menu(form, "Imprimir QR-Code");

    // The submenus get their entries when they are about to show. No mouse opens them here, so the
    // signal is sent by hand before a bracelet entry is looked for.
    QMenu* print = user.find<QToolButton>(form, "Imprimir").menu();
    for (QAction* action : print->actions())
        if (action->menu())
            emit action->menu()->aboutToShow();
    user.expect({photographed()});
    user.menu(form, "Adulto (279 x 25 mm)");

    // The bracelet is printed once more without a birth date, to picture the layout that leaves
    // lines out.
    db.run("update tbgPessoaFisica set dtNascimento = null where idPessoa = ?", form.contexto.os()["idPessoaFalecida"]);
    user.expect({photographed("sem-nascimento")});
    user.menu(form, "Adulto (279 x 25 mm)");
}

TEST_F(Gallery, OrderPapersDialogs)
{
    const int idOS = demoOrder("flOSSinistro");
    TfrmAssociarArquivo association(
        "Certidao_de_obito.pdf",
        db.query("select idServicoDocumento from cntServicoDocumento").integers("idServicoDocumento"), idOS);
    show(association);
    TfrmIncluirComponentesForaAtuacao component(true);
    show(component);
}

/// A claim that also flies: the most tabs that an order shows.
TEST_F(Gallery, OrderWithEveryPage)
{
    // The update touches neither the condition nor the sort columns, so openOrder finds this same
    // order again, now with the air transfer's page too.
    db.run("update funOS set flComTrasladoAereo = true where idOS = ?",
           demoOrder("flOSSinistro and not flOsForaAtuacao"));
    photograph(openOrder(user, "flOSSinistro and not flOsForaAtuacao"), "todas");
}
