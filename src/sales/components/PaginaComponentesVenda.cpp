/*
 * Shows the components of one sale and lets the user add, remove, discount and commission them, or
 * generate the sale's instalments. The sale comes from the shared context, whose id is asked for
 * at each action, and changes to the sale's lines from the buttons run through the context's
 * grava. Handlers check the sale, the selected line or the permission first, and open a dialog or
 * store only after that.
 */
#include "sales/components/PaginaComponentesVenda.h"

#include "sales/components/linhasDaVenda.h"
#include "sales/components/ufrmConfiguraComissionamentoVenda.h"
#include "sales/components/ufrmEditaSubComponenteVenda.h"
#include "sales/instalments/faturamentoDaVenda.h"
#include "sales/instalments/ufrmGeracaoFatura.h"
#include "service_orders/components/ufrmEscolherComponente.h"

namespace {
// Used twice, to tag the button and to check again in its handler, so both must keep the same
// right.
constexpr int direitoDeGerarParcelas = 103110016;
}

PaginaComponentesVenda::PaginaComponentesVenda(ContextoVenda& contexto) : contexto(contexto)
{
    lsvComponentes->setColumns({{"nmComponente", "Componente", 300},
                                {"qtComponente", "Quantidade", 70},
                                {"vlComponente", "Valor", 90, Format::money},
                                {"vlDesconto", "Desconto", 90, Format::money},
                                {"vlTotal", "Valor Total", 90, Format::money},
                                {"nmUsuarioComissiona", "Usuário Ajuda Custo", 200}});
    // A click on a mark triggers marcaUnidos, which sets every mark back to the stored value.
    lsvComponentes->onActivated([this] { lsvComponentesDblClick(); })->onChecked([this](const Record&) {
        marcaUnidos();
    });

    setContents(
        Column{Group{"Componentes Solicitados", lsvComponentes},
               Row{button("Incluir Componente", "list-add", [this] { btnIncluirComponenteClick(); }),
                   button("Excluir Componente", "list-remove", [this] { btnExcluirComponenteClick(); }),
                   button("Desconto Comp.", "document-edit", [this] { btnDescontoClick(); }),
                   button("Ajuda de Custo", "user-identity", [this] { btnComissionarClick(); }),
                   tagged(direitoDeGerarParcelas,
                          button("Gerar Parcelas", "view-calendar", [this] { btnGerarParcelasClick(); })),
                   stretch(), label("SUB-TOTAL"), LblSubTotal, new QSpacerItem(24, 0), heading("TOTAL:"), LblTotal}});
}

void PaginaComponentesVenda::refresh()
{
    // The marks are set after the rows, since they are derived from the rows just loaded.
    lsvComponentes->setRows(LeLinhasDaVenda(contexto.idVenda()));
    marcaUnidos();
    for (QLabel* total : {LblSubTotal, LblTotal})
        total->setText(formatMoney(lsvComponentes->rows().sum("vlTotal")));
}

/// The mark tells a joined pair, and is not the user's to change.
void PaginaComponentesVenda::marcaUnidos()
{
    for (const Record& linha : lsvComponentes->rows())
        lsvComponentes->setChecked(linha, linha.flag("flUnirComponente"));
}

void PaginaComponentesVenda::btnIncluirComponenteClick()
{
    const int idVenda = contexto.idVenda();
    // The sale is read afresh at the click and refused before the dialog opens, so the user does
    // not choose a component in vain.
    exigeVendaSemNota(ExigeVenda(idVenda));
    const ComponenteEscolhido primeiro = escolheComponente({.idVenda = idVenda});
    // If the first component is not stored there is nothing to pair, so neither the second choice
    // nor the notice follows.
    if (!contexto.grava([&] { IncluiComponenteVenda(idVenda, primeiro); }))
        return;

    // The second component is chosen and stored in a grava of its own, after the first is already
    // stored. The result of that call is not looked at, so the notice below depends on the first
    // component alone.
    if (primeiro.qry.flag("flPossuiSegundoComponente"))
        contexto.grava([&] {
            IncluiSegundoComponenteVenda(idVenda, primeiro,
                                         escolheComponente(escolhaDoSegundoDaVenda(idVenda, primeiro)));
        });
    if (primeiro.qry.flag("flNotificaNAFE"))
        showInformation("SERVIÇO ESPECIAL - Favor comunicar ao Departamento de Serviço Exequor.");
}

void PaginaComponentesVenda::btnExcluirComponenteClick()
{
    exigeVendaSemNota(ExigeVenda(contexto.idVenda()));
    // The line is taken before the question is asked, so the record removed is the one that was
    // current at the click.
    const Record linha = lsvComponentes->requireCurrent("Selecione um componente para excluir.", Refusal::information);
    confirm("Deseja realmente excluir este componente?");
    contexto.grava([&] { ExcluiComponenteVenda(contexto.idVenda(), linha.integer("idComponenteVenda")); }, "ERRO: ");
}

void PaginaComponentesVenda::btnDescontoClick()
{
    exigeVendaSemNota(ExigeVenda(contexto.idVenda()));
    const Record linha = lsvComponentes->requireCurrent("Selecione o componente para o desconto", Refusal::information);
    exigeDescontoPermitido(linha);
    // The dialog opens in alteration mode with the line's present values. Only the discount is
    // taken from its answer; a different quantity or price in it would not be stored.
    const ComponenteEscolhido escolhido = escolheComponente({.flAlteracao = true,
                                                             .idComponente = linha.integer("idComponente"),
                                                             .idUsuarioCadastro = linha.integer("idUsuarioComissiona"),
                                                             .Quantidade = linha.integer("qtComponente"),
                                                             .vlValorLivre = linha.decimal("vlComponente")});
    contexto.grava([&] {
        AlteraComponenteVendaDesconto(contexto.idVenda(), linha.integer("idComponenteVenda"), escolhido.vlDesconto);
        showInformation("Desconto Aplicado com Sucesso!");
    });
}

void PaginaComponentesVenda::btnComissionarClick()
{
    const Record linha = lsvComponentes->requireCurrent("VOCÊ DEVE SELECIONAR UM COMPONENTE", Refusal::information);
    // The component itself can forbid a commission, which is checked before the dialog is created.
    require(!linha.flag("flNaoComissionar"), "ESSE COMPONENTE NÃO PODE SER COMISSIONADO", Refusal::information);
    contexto.grava(
        [&] { TfrmConfiguraComissionamentoVenda(contexto.idVenda(), linha.integer("idComponenteVenda")).ShowModal(); });
}

void PaginaComponentesVenda::btnGerarParcelasClick()
{
    require(Geral.Permitido(direitoDeGerarParcelas), "Usuário sem permissão para gerar parcelas.");
    const Record venda = ExigeVenda(contexto.idVenda());
    lsvComponentes->setFocus();
    ExigePodeFaturarVenda(venda);

    // The instalments are planned on the total of the sale just read, not on the sum shown under
    // the grid.
    TfrmGeracaoFatura geracao(venda.decimal("vlTotal"));
    // The order of the tests matters: a cancelled dialog stores nothing, and the context is told
    // of the invoicing only once the instalments were stored.
    if (geracao.ShowModal() && contexto.grava([&] { LancaParcelasDaVenda(contexto.idVenda(), geracao.plano()); }))
        contexto.faturada();
}

void PaginaComponentesVenda::lsvComponentesDblClick()
{
    TfrmEditaSubComponenteVenda(lsvComponentes->current()).Abre();
}
