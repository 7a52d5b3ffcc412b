/*
 * Ties the sale list, its pages and its tool bar to one shared `contexto`, which holds the loaded
 * sale. Picking a row goes through SetFields, which loads the context and shows the record page;
 * the detail pages were built on the same context and signal back through `recarregada` and
 * `faturada`. ChaveID is copied from the context after each load, so the form and its pages keep
 * to the same sale. Menu actions are wrapped in comVendaAtual, which reloads the sale before they
 * run.
 */
#include "sales/ufrmCadVenda.h"

#include "sales/components/PaginaComponentesVenda.h"
#include "sales/documents/PaginaAnexosVenda.h"
#include "sales/editor/PaginaRegistroDeVenda.h"
#include "sales/instalments/PaginaParcelasVenda.h"
#include "sales/printing/impressos.h"
#include "sales/provided/PaginaDetalhamentoVenda.h"
#include "sales/requests/solicitacoesVenda.h"
#include "sales/ufrmHistoricoVenda.h"
#include "service_orders/ceremonial/PaginaCerimonial.h"

namespace {

namespace Direito {
enum : int {
    Inclui = 103130001,
    Altera = 103130002,
    SolicitaExclusao = 103130005,
    Ficha = 105300000,
    Boleto = 103110010
};
}

} // namespace

TfrmCadVenda::TfrmCadVenda() : TfrmCad_SPMestreDetalhe("Venda de Componentes", "idVenda")
{
    setTable("funVenda");
    // The right to ask for a deletion stands where the form expects the right to delete, since
    // asking is all that this editor offers.
    setRights(Direito::Inclui, Direito::Altera, Direito::SolicitaExclusao);
    preferredSize = {1300, 540};
    montaLista();
    montaPaginas();
    montaBarra();
}

void TfrmCadVenda::montaLista()
{
    // The prefixes V, PC, OS, F and PA are the table aliases of the query in MontaQry, and must
    // change together with them.
    addSearch(porNumero("Cód. da Venda", "V.idVenda"));
    addSearch(contem("Nome de Comprador", "PC.nmPessoa"));
    addSearch(porDia("Data da Venda", "V.dtVenda"));
    addSearch(porNumero("Nº da OS", "OS.cdOS"));
    addSearch(contem("Filial", "F.nmFilial"));
    addSearch(contem("Atendente", "PA.nmPessoa"));
    dbg->setColumns({{"cdVenda", "Cód. Venda", 80},
                     {"dtVenda", "Dt. Venda", 80, Format::date},
                     {"cdOS", "Cód. OS", 80},
                     {"Atendente", "Atendente", 200},
                     {"Cliente", "Cliente", 200},
                     {"flVendaUsoFuturo", "Uso Futuro", 100, Format::yesNo},
                     {"idOSUsoFuturo", "Cód. OS Uso Futuro", 110}});
}

Sql TfrmCadVenda::MontaQry(bool PreencherCampos) const
{
    // The order and the future use are left joins because a sale may have neither; with plain
    // joins such sales would drop out of the list. The newest sales come first.
    const Sql select(R"(
        select V.idVenda, V.cdVenda, V.dtVenda, V.idOS, OS.cdOS, V.idFilialVende, F.nmFilial, V.idPessoa,
               PA.nmPessoa as Atendente, PC.nmPessoa as Cliente, V.flVendaUsoFuturo, U.idOS as idOSUsoFuturo
        from funVenda V
        join tbgPessoa PA on PA.idPessoa = V.idUsuarioVende
        join tbgPessoa PC on PC.idPessoa = V.idPessoa
        join tbgFilial F on F.idFilial = V.idFilialVende
        left join funOS OS on OS.idOS = V.idOS
        left join funVendaOSCreditoFuturo U on U.idVenda = V.idVenda
        where true)");
    return Geral.SalvaTextoSQL(lista(select, PreencherCampos, "V.idVenda", "V.dtVenda desc"), "Venda_MontaQry.SQL");
}

void TfrmCadVenda::montaPaginas()
{
    registro = new PaginaRegistroDeVenda;
    addPage("Registro de Venda", registro);
    // This page and the instalments are kept in members because later steps reveal them or read
    // their lists; the other detail pages are reached only through the context.
    componentes = addDetailPage("Componente Venda", new PaginaComponentesVenda(contexto));
    parcelas = addDetailPage("Parcelas", new PaginaParcelasVenda(contexto));
    addDetailPage("Detalhamento", new PaginaDetalhamentoVenda(contexto));
    addDetailPage("Cerimonial",
                  new PaginaCerimonial([this] { return DonoDoCerimonial{.idVenda = contexto.idVenda()}; }, true));
    addDetailPage("Anexos", new PaginaAnexosVenda(contexto));

    // A page has reloaded the sale, so the form takes over the key that the context now holds
    // before it refreshes what depends on it.
    contexto.recarregada.listen([this] {
        ChaveID = contexto.idVenda();
        registroMostrado();
    });
    contexto.faturada.listen([this] { reveal(parcelas); });
}

/// A sale is never deleted from here: its deletion is asked for, and a manager decides.
void TfrmCadVenda::montaBarra()
{
    tbtExclui->hide();
    auto* solicitacao = new QMenu;
    ::addAction(solicitacao, "Solicitação de Exclusão", comVendaAtual([this] { MenuSolicitcaClick(ChaveID); }));
    ::addAction(solicitacao, "Acompanhamento de Solicitação", comVendaAtual([this] { MenuAcompanhaClick(ChaveID); }));

    auto* imprimir = new QMenu;
    // Captures by reference and is used only inside this method. The handlers it stores outlive
    // the call, and so they capture `this` alone.
    const auto imprime = [&](const QString& caption, int direito, Handler handler) {
        tagged(direito, ::addAction(imprimir, caption, comVendaAtual(std::move(handler))));
    };
    imprime("Imprimir Ficha de Venda", Direito::Ficha, [this] { ImprimeFichaDeVenda(this, ChaveID, true); });
    imprime("Imprimir Ficha de Venda ( Sem Valores)", Direito::Ficha,
            [this] { ImprimeFichaDeVenda(this, ChaveID, false); });
    imprime("Imprimir Recibo", 0,
            [this] { ImprimeReciboDaVenda(this, ChaveID, parcelas->lista.paraImprimirRecibos()); });
    // The instalment list is read at the click and not when the menu is built, so it is the list
    // as it stands then.
    imprime("Boleto Bancário", Direito::Boleto, [this] { ImprimeBoletosDaVenda(this, parcelas->lista); });

    // The number in the title comes from the context, which comVendaAtual has just loaded with
    // this same sale.
    const Handler historico = [this] { TfrmHistoricoVenda(ChaveID, contexto.venda().integer("cdVenda")).ShowModal(); };
    botoes = {tagged(Direito::SolicitaExclusao, addToolButton("Solicitação", "edit-delete", solicitacao)),
              addToolButton("Imprimir", "document-print", imprimir),
              addToolButton("Histórico", "view-history", comVendaAtual(historico))};
}

Handler TfrmCadVenda::comVendaAtual(Handler handler)
{
    return [this, handler = std::move(handler)] {
        if (!QRY())
            return;
        // The list may be older than the database, so the sale is read again. One deleted
        // meanwhile leaves no key in the context, and the refusal below keeps the handler from
        // running.
        contexto.carrega(QRY().integer("idVenda"));
        ChaveID = contexto.idVenda();
        require(ChaveID > 0, "Esta Venda não existe mais.");
        handler();
    };
}

void TfrmCadVenda::Limpa()
{
    // Emptied first, so the detail pages let go of the last sale. After that the record page
    // starts a new sale when the form is editing, and otherwise shows a blank one.
    contexto.carrega(0);
    if (editando())
        registro->inicia();
    else
        registro->mostra({});
}

void TfrmCadVenda::SetFields()
{
    contexto.carrega(ChaveID);
    // Read back because the context holds no key for a sale that is gone, and the form must not
    // keep the old one.
    ChaveID = contexto.idVenda();
    registro->mostra(contexto.venda());
}

void TfrmCadVenda::ValidaCampos()
{
    registro->ValidaCampos();
}

Params TfrmCadVenda::parametros() const
{
    return registro->parametros();
}

void TfrmCadVenda::DepoisDeGravar(bool)
{
    // Goes straight to the components page, where the lines of the sale just stored are entered.
    reveal(componentes);
}

void TfrmCadVenda::Operacao(TOperacao op)
{
    // The base runs first, since editando() must already tell the new state. Before montaBarra has
    // filled `botoes`, the loop touches nothing.
    TfrmCad_SPMestreDetalhe::Operacao(op);
    for (QToolButton* button : botoes)
        button->setEnabled(!editando());
}

void TfrmCadVenda::tbtAlteraClick()
{
    // The right is checked first, so a user without it gets that refusal and not the message. The
    // base handler is not called, and so no edit starts from this button.
    exigeDireitoDeAlterar();
    showInformation("NÃO É PERMITIDO ALTERAR UMA VENDA");
}

TfrmCadVenda& AbreVenda(int idVenda)
{
    auto& form = Geral.CriaForm<TfrmCadVenda>();
    form.Localiza(idVenda);
    return form;
}
