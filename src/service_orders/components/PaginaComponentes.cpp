/*
 * Shows an order's lines, fees, future-use credits and totals, and carries out the user's actions
 * on them. A typical action checks that the order allows it, asks the user for a choice or a
 * confirmation, and hands the keys to a function that stores the change. The page does not patch
 * its own lists: nearly all its handlers are wrapped so that the order is reloaded afterwards, and
 * refresh then rebuilds the lists from the database. The ticks on the lines are the exception,
 * being carried over by key.
 */
#include "service_orders/components/PaginaComponentes.h"

#include "billing/instalments/ufrmEscolhaCartaCreditoOS.h"
#include "catalogue/coverages/ufrmCobertura.h"
#include "core/forms/ufrmEscolherItens.h"
#include "service_orders/components/linhas.h"
#include "service_orders/components/ufrmEditaSubComponente.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/components/upgrade.h"
#include "service_orders/components/usoFuturo.h"

namespace {

namespace Direito {
// These numbers are attached to the buttons through tagged, one for each button that changes the
// order from this page's own code. The coverage button and those that come in through addBotao get
// none here.
enum : int {
    IncluiComponente = 103110014,
    ExcluiComponente = 103110015,
    DaDesconto = 113052095,
    AplicaUpgrade = 113053371,
    IncluiCredito = 114000074,
    RemoveCredito = 114000075,
};
}

constexpr char clausulaDoUpgrade[] =
    "Cláusula 13, item 13.5 do contrato do plano:\n"
    "no óbito ocorrido antes do fim da carência de uma mudança de plano vale o crédito do plano anterior,\n"
    "mais o percentual da tabela da cláusula 9.2 sobre a diferença entre os planos.";

} // namespace

PaginaComponentes& instalaComponentes(EditorOS& editor)
{
    auto* pagina = new PaginaComponentes(editor.contexto);
    editor.addAba(AbaOS::Componentes, "Componentes", pagina);
    return *pagina;
}

PaginaComponentes::PaginaComponentes(ContextoOS& contexto) : contexto(contexto)
{
    botoesDeOutros->setContentsMargins({});
    lsvComponentes->setColumns({{"nmComponente", "Componente", 260},
                                {"qtComponente", "Quantidade", 60},
                                {"vlComponente", "Valor", 70, Format::money},
                                {"vlDesconto", "Desconto", 70, Format::money},
                                {"vlTotal", "Valor Total", 70, Format::money},
                                {"nmUsuarioComissiona", "Usuário Ajuda Custo", 170},
                                {"nmServicoTaxaDoExequor", "Taxa", 100}});
    lsvComponentes->onActivated(recarregando(&PaginaComponentes::lsvComponentesDblClick));
    // A joined pair stays ticked. The user may tick other lines, which the attendance sheet then prints apart.
    lsvComponentes->onChecked([this](const Record& linha) {
        // Unticking a joined line is undone at once, while other lines keep whatever the user
        // gives them.
        if (linha.flag("flUnirComponente"))
            lsvComponentes->setChecked(linha, true);
    });
    lsvTaxasDoExequor->setToolTip("As Taxas do Exequor dão direito a serviços ou crédito");
    lsvTaxasDoExequor->setColumns({{"dsServico", "Taxa", 150},
                                   {"vlCreditoTaxaDoExequor", "Crédito", 60, Format::money},
                                   {"dtAdesao", "Adesão", 60, Format::date},
                                   {"dtCarencia", "Carência", 60, Format::date}});

    // The two helpers create their widgets as they are called, so btnCobertura is null until this
    // point and refresh must not run earlier.
    setContents(Column{share(3, Row{share(1, Column{botoes(), lsvComponentes}), totais}),
                       share(1, Row{share(2, pnlTaxas), share(3, usoFuturo())})});
}

Item PaginaComponentes::botoes()
{
    const auto botao = [this](int direito, const char* caption, const char* icon, auto action) {
        return tagged(direito, button(caption, icon, recarregando(action)));
    };
    // This one is not wrapped in a reload. It is kept in a member because refresh enables it
    // according to flAssociado.
    btnCobertura = button("Cobertura", "help-about", [this] { TfrmCobertura(contexto.idOS()).ShowModal(); });
    return Row{
        botao(Direito::IncluiComponente, "Incluir Comp.", "list-add", &PaginaComponentes::btnIncluirComponenteClick),
        botao(Direito::ExcluiComponente, "Excluir Comp.", "list-remove", &PaginaComponentes::btnExcluirComponenteClick),
        botao(Direito::DaDesconto, "Desconto Comp.", "document-edit", &PaginaComponentes::btnDescontoCompClick),
        botoesDeOutros,
        stretch(),
        btnCobertura,
        hinted(clausulaDoUpgrade,
               botao(Direito::AplicaUpgrade, "Upgrade Plano", "go-up", &PaginaComponentes::btnAplicarUpgradeClick))};
}

Item PaginaComponentes::usoFuturo()
{
    lvUsoFuturo->setColumns({{"cdVenda", "Venda", 50},
                             {"dtVenda", "Data", 60, Format::date},
                             {"vlCredito", "Crédito", 60, Format::money},
                             {"dtRegistro", "dt. Registro", 100, Format::dateTime},
                             {"nmUsuario", "Usuário", 150}});
    QPushButton* btnAddcredito = button("Adicionar", "list-add", recarregando(&PaginaComponentes::btnAddcreditoClick));
    QPushButton* btnRemoverCredito =
        button("Remover", "list-remove", recarregando(&PaginaComponentes::btnRemoverCreditoClick));
    return Group{"Crédito de Uso Futuro",
                 Row{share(1, lvUsoFuturo), Table(1, {tagged(Direito::IncluiCredito, btnAddcredito),
                                                      tagged(Direito::RemoveCredito, btnRemoverCredito)})}};
}

QPushButton* PaginaComponentes::addBotao(const QString& caption, const QString& icon, Handler handler)
{
    // The handler is moved into the button's own closure, since it must outlive this call. Buttons
    // appear in the order in which they are added, in the space that botoes left for them.
    QPushButton* botao = button(caption, icon, [this, handler = std::move(handler)] {
        actAndRefresh(handler, [this] { contexto.recarrega(); });
    });
    botoesDeOutros->addWidget(botao);
    return botao;
}

Handler PaginaComponentes::recarregando(void (PaginaComponentes::*action)())
{
    // The member pointer is copied into the handler because the click comes later. The inner
    // references are good enough, as the action runs within actAndRefresh.
    return [this, action] { actAndRefresh([&] { (this->*action)(); }, [this] { contexto.recarrega(); }); };
}

void PaginaComponentes::refresh()
{
    const Record& os = contexto.os();
    lblPlano->setText(os.text("dsServicoUnico").trimmed());
    lblTipoOs->setText(os.text("nmTipoOS").trimmed());
    btnCobertura->setEnabled(os.flag("flAssociado"));
    // The lines must be loaded before AtualizaTotais, which adds up the rows of this list for the
    // sub-total.
    MontaComponenteOS();
    MontaTaxasDoExequor();
    lvUsoFuturo->setRows(CreditosUsoFuturo(contexto.idOS()));
    AtualizaTotais();
}

void PaginaComponentes::MontaComponenteOS()
{
    const QList<int> marcadas = idOSListada == contexto.idOS() ? lsvComponentes->checkedKeys() : QList<int>();
    lsvComponentes->setRows(LeLinhasDaOS(contexto.idOS()));
    idOSListada = contexto.idOS();
    for (const Record& linha : lsvComponentes->rows())
        lsvComponentes->setChecked(linha, linha.flag("flUnirComponente") ||
                                              marcadas.contains(linha.integer("idComponenteOS")));
}

void PaginaComponentes::MontaTaxasDoExequor()
{
    const bool associado = contexto.os().flag("flAssociado");
    const Sql query(R"(
        select S.dsServico, S.vlCreditoTaxaDoExequor, SC.dtAdesao, SC.dtCarencia
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flTaxaDoExequor
        where SC.idContrato = ?
        order by S.dsServico, S.vlServico)",
                    contexto.os()["idContrato"]);
    pnlTaxas->setVisible(associado);
    // An order without flAssociado does not run the query, and its empty rows clear what the order
    // shown before may have left in the list.
    lsvTaxasDoExequor->setRows(associado ? db.query(Geral.SalvaTextoSQL(query, "CadOS_MontaTAxasDoExequor.sql"))
                                         : Rows());
}

/// The sub-total is that of the lines in view, which may be newer than the order's row.
void PaginaComponentes::AtualizaTotais()
{
    // The credits and the discount stay as the order has them; just the sub-total is replaced.
    TotaisOS valores = contexto.totais();
    valores.vlSubTotal = lsvComponentes->rows().sum("vlTotal");
    totais->mostra(valores);
}

void PaginaComponentes::btnIncluirComponenteClick()
{
    exigeInclusaoPermitida(contexto.os());
    const ComponenteEscolhido primeiro =
        IncluiComponenteOS(contexto.idOS(), escolheComponente(escolhaDeInclusao(contexto.os())));
    // The first component is already stored, so the order is read again before the second is
    // chosen: escolhaDeSegundoComponente then works on an order that includes the first.
    contexto.recarrega();

    // The second choice is an action of its own. Giving it up does not take back the first
    // component, and the order is shown anew whichever way it ends.
    if (!primeiro.qry.isNull("idServico") && primeiro.qry.flag("flPossuiSegundoComponente")) {
        actAndRefresh(
            [&] {
                IncluiSegundoComponenteOS(contexto.idOS(), primeiro,
                                          escolheComponente(escolhaDeSegundoComponente(contexto.os(), primeiro)));
            },
            [this] { contexto.recarrega(); });
    }
    if (primeiro.qry.flag("flNotificaNAFE"))
        showInformation("SERVIÇO ESPECIAL - Favor comunicar ao Departamento de Serviço Exequor.");
}

void PaginaComponentes::btnExcluirComponenteClick()
{
    exigeExclusaoPermitida(contexto.os());
    const Record linha = lsvComponentes->requireCurrent("Selecione um serviço antes de excluir.", Refusal::information);
    // The answer is not tested here, so a "no" has to leave by an exception, which keeps the
    // deletion below from being reached.
    confirm("Deseja realmente excluir este serviço?");
    ExcluiComponenteOS(contexto.idOS(), linha.integer("idComponenteOS"));
}

void PaginaComponentes::btnDescontoCompClick()
{
    exigeNotaNaoEmitida(contexto.os());
    const Record linha = lsvComponentes->current();
    // With no line selected this ends quietly, unlike the exclusion, which tells the user to
    // select one.
    if (!linha)
        return;
    // The same chooser serves for the discount, and of what it returns only vlDesconto is used;
    // the line keeps its component and quantity as far as this call is concerned.
    AlteraComponenteOSDesconto(contexto.idOS(), linha,
                               escolheComponente(escolhaDeDesconto(contexto.os(), linha)).vlDesconto);
    showInformation("Desconto Aplicado com Sucesso!");
}

void PaginaComponentes::lsvComponentesDblClick()
{
    // The order is read from the database here instead of taken from contexto, so a change of its
    // state since the page was last shown counts in the check.
    exigeSubComponentesEditaveis(LeOS(contexto.idOS()));
    const Record linha = lsvComponentes->current();
    // The dialog stores its changes one by one in its own transactions. The reload around this
    // handler brings the line and the totals up to date once it closes.
    TfrmEditaSubComponente(contexto.idOS(), linha.integer("idComponenteOS"), linha.integer("idComponente"),
                           linha.text("nmComponente"))
        .Abre();
}

void PaginaComponentes::btnAddcreditoClick()
{
    exigeInclusaoPermitida(contexto.os());
    TfrmEscolherItens vendas("Vendas Uso Futuro", "Selecione os crédito de Uso Futuro",
                             {{"nmCliente", "Cliente", 300},
                              {"cdVenda", "Venda", 100},
                              {"dtVenda", "Data", 100, Format::date},
                              {"vlCredito", "Crédito", 100, Format::money}},
                             VendasUsoFuturo(contexto.os()), false);
    // Taking front() below relies on an accepted dialog having at least one sale chosen, so a
    // dismissed one must leave here.
    if (!vendas.ShowModal())
        return;
    IncluiCreditoUsoFuturo(contexto.idOS(), vendas.Escolhidos().front().integer("idVenda"));
    showInformation("Credito Incluido com Sucesso!");
}

void PaginaComponentes::btnRemoverCreditoClick()
{
    // Removing a credit is subject to the same condition as adding one.
    exigeInclusaoPermitida(contexto.os());
    const Record credito = lvUsoFuturo->current();
    require(bool(credito), "Selecione o Crédito que deseja remover!", lvUsoFuturo);
    confirm("Deseja Realmente remover o crédito de uso Futuro da Venda " + credito.text("cdVenda") + " ?");
    // The credit is identified by its own record, idRegistro, while the sale number serves just
    // for the question to the user.
    RemoveCreditoUsoFuturo(contexto.idOS(), credito.integer("idRegistro"));
    showInformation("Crédito Removido com Sucesso!");
}

void PaginaComponentes::btnAplicarUpgradeClick()
{
    // Read afresh, so that both alternatives in the dialog are worked out from the order as stored
    // and not from the page's copy.
    const Record os = LeOS(contexto.idOS());
    const UpgradeDePlano upgrade = LeUpgradePlano(os);
    TfrmEscolhaCartaCreditoOS cartas({upgrade.dsServico, upgrade.nmTipoOS, upgrade.vlCreditoSomado},
                                     {os.text("dsServicoUnico"), os.text("nmTipoOS"), os.decimal("vlCredito")});
    // The order is changed only when the dialog is accepted with the sum of the earlier plan's
    // credit and the difference; the other choice leaves it alone. The amounts shown are not
    // passed on: AplicaUpgradePlano receives just the order's key.
    if (cartas.ShowModal() && cartas.idSelecionado == TfrmEscolhaCartaCreditoOS::AnteriorMaisDiferenca)
        AplicaUpgradePlano(contexto.idOS());
}
