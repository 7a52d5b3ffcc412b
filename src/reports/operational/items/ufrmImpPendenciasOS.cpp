/*
 * Lists the orders that have stock lines still waiting for a movement, and shows the waiting lines
 * of one order on a second tab. btnVisualizarClick checks the filters, reveals the print button
 * and has MontaRelatorio fill the list; activating a row passes it to MostraItens, which fills the
 * item grid and turns the page. Both queries wrap linhasPendentes, so the list and the items share
 * one definition of pending. Printing reuses the rows already in the list and the caption saved
 * with them.
 */
#include "reports/operational/items/ufrmImpPendenciasOS.h"

#include "core/forms/legenda.h"
#include "service_orders/chaves.h"

namespace {

// Used twice, for the icon of each row and for the legend under the list, so the two cannot drift
// apart.
const Legenda legenda = {{"OS Aberta", "user-online", {StatusOS::Aberta}},
                         {"OS Executada", "user-away", {StatusOS::Executada}},
                         {"OS Concluída", "user-busy", {StatusOS::Concluida}}};

/// A line of an order, or a sub-component under one, whose component is a stock item and that no stock
/// movement has written off yet. Each row is one such line.
Sql linhasPendentes(const Sql& condicoes)
{
    // The conditions go into both halves of the union, so they may only use aliases that both
    // have, such as OS and F. Column names come from the first half, and the columns of the second
    // must keep the same order. A line of the order itself carries 0 as its sub-component id.
    return Sql(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, F.nmFilial, S.nmStatusOS, S.idStatusOS,
               C.nmComponente, CO.qtComponente, CO.idComponenteOS, 0 as idSubComponenteOS
        from funOS OS
        join funComponenteOs CO on CO.idOS = OS.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        join tbgFilial F on F.idFilial = OS.idFilialCadastro
        join funStatusOS S on S.idStatusOS = OS.idStatusOS
        where C.idItem is not null and CO.idMovimento is null ?
        union all
        select OS.idOS, OS.cdOS, OS.dtOS, F.nmFilial, S.nmStatusOS, S.idStatusOS,
               CCO.nmComponente || ' - ' || CSC.nmComponente, SCOS.qtSubComponenteOs, CO.idComponenteOS,
               SCOS.idSubComponenteOs
        from funOS OS
        join funComponenteOs CO on CO.idOS = OS.idOS
        join vwComponente CCO on CCO.idComponente = CO.idComponente
        join funSubComponenteOs SCOS on SCOS.idComponenteOS = CO.idComponenteOS
        join vwComponente CSC on CSC.idComponente = SCOS.idSubComponente
        join tbgFilial F on F.idFilial = OS.idFilialCadastro
        join funStatusOS S on S.idStatusOS = OS.idStatusOS
        where CSC.idItem is not null and SCOS.idMovimento is null ?)",
               condicoes, condicoes);
}

} // namespace

TfrmImpPendenciasOS::TfrmImpPendenciasOS() : TfrmSimples("Pendências de OS")
{
    periodo->messages("A Data Inicial Informada é inválida.", "A Data Final Informada é inválida.",
                      Refusal::information);
    clbFilialAdm->follows(clbRegional, "idRegional");
    clbFilial->follows(clbRegional, "idRegional");
    clbFilial->follows(clbFilialAdm, "idFilialAdministrativa");
    // Stays hidden until btnVisualizarClick has run, since printing takes its rows from the list.
    btnImprimir->hide();

    LSV->keyedBy("idOS");
    // The status id is not a column of the grid, but the list query must still select it because
    // the icon is chosen from it here.
    LSV->styledBy([](const Record& row) { return RowStyle{.icon = iconeDe(legenda, row.integer("idStatusOS"))}; });
    LSV->setToolTip("Bola Verde      : OS Aberta\nBola Amarela   : OS Executada\nBola Vermelha : OS Concluída\n\n\n"
                    "Duplo Clique Na OS para visualizar os Itens Pendentes");
    LSV->onActivated([this] {
        if (const Record os = LSV->current())
            MostraItens(os);
    });

    // The "Voltar" handler reads PC when it is pressed, not when it is created, so it may name the
    // member that this statement is still assigning.
    PC = pages({{"Listagem das OS", Column{LSV, Row{mostraLegenda(legenda), stretch()}}},
                {"Componentes Pendentes",
                 Column{lblOS, LSVItens,
                        Row{stretch(), button("Voltar", "go-previous", [this] { PC->setCurrentIndex(0); })}}}});
    // The items belong to the order chosen in the list, so without one there is nothing to turn to.
    on(PC, &QTabWidget::currentChanged, [this] {
        // Going back to page 0 changes the page again, but the index test then fails, so the
        // handler does not loop.
        if (PC->currentIndex() == 1 && !LSV->current())
            PC->setCurrentIndex(0);
    });

    setContents(Row{Column{Group{"Filtro Obrigatório (Data da OS)", periodo},
                           share(1, Group{"Filtros Opcionais", clbRegional, clbFilialAdm, clbFilial}),
                           Row{btnVisualizar, btnImprimir, stretch()}},
                    share(1, PC)});
    preferredSize = {1000, 560};
}

void TfrmImpPendenciasOS::btnVisualizarClick()
{
    checkFilters(this);
    btnImprimir->show();
    MontaRelatorio();
}

/// One row per order, however many of its lines wait.
void TfrmImpPendenciasOS::MontaRelatorio()
{
    const Sql condicoes = periodo->where("OS.dtOS")
                              .add(clbRegional->where("F.idRegional"))
                              .add(clbFilialAdm->where("F.idFilialAdministrativa"))
                              .add(clbFilial->where("F.idFilial"));
    // The distinct works because no column of the line itself is selected: an order with three
    // waiting lines gives three equal rows, which become one. Adding a component column here would
    // repeat the order.
    LSV->setRows(db.query(Sql(R"(
        select distinct idOS, cdOS, to_char(dtOS, 'DD/MM/YYYY') as dtOS, nmFilial, nmStatusOS, idStatusOS
        from (?) P
        order by nmFilial, cdOS)",
                              linhasPendentes(condicoes))));
    // Saved at this point so that changing the period fields afterwards does not alter the caption
    // printed over these rows.
    Periodo = periodo->caption();
    PC->setCurrentIndex(0);
}

void TfrmImpPendenciasOS::MostraItens(const Record& os)
{
    lblOS->setText("OS " + os.text("cdOS"));
    // Only the order id restricts this query, as the order was already chosen from a filtered
    // list. The two ids at the end of the sort keep lines with equal names in a fixed order.
    LSVItens->setRows(db.query(Sql(R"(
        select trim(nmComponente) as nmComponente, qtComponente
        from (?) P
        order by nmComponente, idComponenteOS, idSubComponenteOS)",
                                   linhasPendentes(Sql("and OS.idOS = ?", os.integer("idOS"))))));
    PC->setCurrentIndex(1);
}

void TfrmImpPendenciasOS::btnImprimirClick()
{
    if (LSV->rows().isEmpty())
        return;
    CriaRelatorio("OSPendenteBaixaItem.fr3")
        .data("PendentesOS", LSV->rows())
        .set("Periodo", Periodo)
        .preview(this, {Export::pdf, Export::rtf, Export::xls});
}
