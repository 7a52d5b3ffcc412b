/*
 * Gathers the filters, the recipient grid and the handlers of one report form. The controls are
 * built by default member initialisers, so they exist, in the order written here, before the
 * constructor body runs. The orders and the sales are two query parts, parteDasOS and
 * parteDasVendas, each a const method that returns its own Sql.
 */
#pragma once

#include "core/forms/ufrmImpPAI.h"
#include "reports/frame/listas.h"
#include "sales/invoices/destinatarios.h"

/// The recipients of the service invoices of the orders and sales of a period, for those who issue the invoices:
/// what is pending, whom to correct, and which have been issued.
class TfrmNFSeInformacao : public TfrmImpPAI {
public:
    TfrmNFSeInformacao();

private:
    void FormShow() override;
    void btnVisualizarClick() override;
    void MontaListaNFSe();
    Sql parteDasOS() const;
    Sql parteDasVendas() const;

    void MarcaComoEmitida();
    void mniNaoEmitidaClick();
    void mniEditarClick();
    void lsvNFSeDblClick();
    void LocalizaNaLista();
    static NFSeMarcada marcadaDe(const Record& linha);

    CheckFilter* clbRegional = checkFilter("Regional", listaRegionaisVisiveis(), "Marcar / Desmarcar Todos");
    CheckFilter* clbFilialAdm = checkFilter("Filial ADM", listaFiliaisAdmVisiveis(), "Marcar / Desmarcar Todos");
    // Narrowed in two steps: deactivated branches are left out first, then filialVisivel is
    // applied to idFilial.
    CheckFilter* clbFilial = checkFilter(
        "Filial", listaFiliais().only("not flDesativada").only(filialVisivel("idFilial")), "Marcar / Desmarcar Todos");
    CheckFilter* clbTipoOS = checkFilter("Tipo de OS", listaTiposOS(), "Marcar / Desmarcar Todos");
    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia:", Preset::monthToDate);
    RadioGroup* rgTipo = named("rgTipo", radio("Tipo", {}, {"Todos", "OS", "Venda"}));
    RadioGroup* rgStatus = named("rgStatus", radio("Status", {}, {"Todos", "Emitidas", "Pendentes"}));
    RadioFilter* rgFiltroOS = filtroOSDeMembro();
    // The choice carries a nullable flag: Null for both kinds, false for Presencial and true for
    // Por Telefone. False is therefore a real condition and must not be treated like Null.
    RadioFilter* rgTipoAtendimento =
        radioFilter("Tipo de Atendimento", {{"Ambos", Null}, {"Presencial", false}, {"Por Telefone", true}});
    CheckBox* chkSeguradora = named("chkSeguradora", flag("OS de Seguradora"));
    CheckBox* chkOcultarAdicional = named("chkOcultarAdicional", flag("Ocultar valor adicional"));
    CheckBox* chkOcultarCredito = named("chkOcultarCredito", flag("Ocultar valor crédito (*)"));

    // Rows are keyed by the recipient, so a ticked or current key is an idDestinatarioNFSe, not
    // the id of an order or a sale.
    Grid* lsvNFSe = named("lsvNFSe", grid()->keyedBy("idDestinatarioNFSe")->checkable());
    TIntegerEdt* edtFiltrarCodigo = named("edtFiltrarCodigo", integer("Filtrar pelo Código:"));
    CheckBox* chkMarcarTodos = named("chkMarcarTodos", flag("Marcar / Desmarcar Todos"));
};
