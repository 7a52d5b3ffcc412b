/*
 * Lists a budget's lines with their totals, and adds, discounts and removes them. Each button runs
 * its action through recarregando, which reloads the context afterwards; the page redraws when
 * contexto.mudou fires, so the handlers never touch the rows themselves. The rules and the writes
 * are in orcamento.cpp: a handler gets the budget's key, lets the user choose, and passes the
 * choice on.
 */
#include "service_orders/budget/PaginaComponentesOrcamento.h"

#include "service_orders/components/ufrmEscolherComponente.h"

namespace {
constexpr int direitoDeDarDesconto = 113052095;
}

PaginaComponentesOrcamento::PaginaComponentesOrcamento(ContextoOrcamento& contexto) : contexto(contexto)
{
    lsvComponentes->setColumns({{"nmComponente", "Componente", 260},
                                {"qtComponente", "Qtde", 50},
                                {"vlComponente", "Valor", 70, Format::money},
                                {"vlDesconto", "Desconto", 70, Format::money},
                                {"vlTotal", "Valor Total", 80, Format::money},
                                {"nmUsuarioComissiona", "Usuário Ajuda Custo", 170},
                                {"nmServicoTaxaDoExequor", "Taxa", 100}});
    const auto botao = [this](const char* caption, const char* icon, auto action) {
        return button(caption, icon, recarregando(action));
    };
    setContents(Row{
        share(1,
              Group{"Componentes Solicitados",
                    Row{botao("Incluir Comp.", "list-add", &PaginaComponentesOrcamento::btnIncluirComponenteClick),
                        tagged(direitoDeDarDesconto, botao("Desconto Comp.", "document-edit",
                                                           &PaginaComponentesOrcamento::btnDescontoCompClick)),
                        botao("Excluir Comp.", "list-remove", &PaginaComponentesOrcamento::btnExcluirComponenteClick),
                        stretch()},
                    lsvComponentes}),
        totais});
    contexto.mudou.listen([this] { refresh(); });
}

void PaginaComponentesOrcamento::refresh()
{
    lsvComponentes->setRows(contexto.linhas());
    totais->mostra(contexto.totais());
}

Handler PaginaComponentesOrcamento::recarregando(void (PaginaComponentesOrcamento::*action)())
{
    return [this, action] {
        actAndRefresh([&] { (this->*action)(); },
                      [this] {
                          // The key is read after the action has run, not when the button is
                          // built, so the same button serves whichever budget is then open. With
                          // no stored budget there is nothing to reload.
                          if (contexto.idOrcamento() > 0)
                              contexto.recarrega();
                      });
    };
}

// Gives back the very key it has checked, so that a handler works on one budget from start to end.
// A key of 0 or less is a budget not yet saved, which can hold no lines.
int PaginaComponentesOrcamento::exigeOrcamento(const QString& mensagem) const
{
    const int idOrcamento = contexto.idOrcamento();
    require(idOrcamento > 0, mensagem, Refusal::information);
    return idOrcamento;
}

void PaginaComponentesOrcamento::btnIncluirComponenteClick()
{
    const int idOrcamento = exigeOrcamento("Salve o orçamento para inserir componentes.");
    const EstadoDoOrcamento& estado = contexto.estado;
    // The choice comes back as it was stored, with its discount perhaps set to 0, and it is this
    // one that the second component is worked out from.
    const ComponenteEscolhido primeiro =
        IncluiComponenteOrcamento(idOrcamento, estado, escolheComponente(escolhaDeInclusao(estado)));
    // The first line is committed by now. As estado is a reference to the context's state, the
    // second choice below starts from whatever this reload leaves there.
    contexto.recarrega();

    if (!primeiro.qry.isNull("idServico") && primeiro.qry.flag("flPossuiSegundoComponente")) {
        // The second component has a transaction of its own, so giving it up or having it refused
        // leaves the first in the budget.
        guarded([&] {
            IncluiSegundoComponenteOrcamento(idOrcamento, estado, primeiro,
                                             escolheComponente(escolhaDeSegundoComponente(estado, primeiro)));
        });
    }
    if (primeiro.qry.flag("flNotificaNAFE"))
        showInformation("SERVIÇO ESPECIAL - Favor comunicar ao Departamento de Serviço Exequor.");
}

void PaginaComponentesOrcamento::btnDescontoCompClick()
{
    const int idOrcamento = exigeOrcamento("ID Orçamento não encontrado.");
    const Record linha = lsvComponentes->current();
    // With no line selected this ends in silence, whereas the removal tells the user to select
    // one.
    if (!linha)
        return;
    ExigePodeDarDesconto(linha);
    // Only the discount is taken from the choice; the quantity and value that the chooser was
    // opened with are not written back.
    const Decimal desconto = escolheComponente(escolhaDeDesconto(contexto.estado, linha)).vlDesconto;
    AlteraComponenteOrcamentoDesconto(idOrcamento, linha.integer("idComponenteOrcamento"), desconto);
    showInformation("Desconto Aplicado com Sucesso!");
}

void PaginaComponentesOrcamento::btnExcluirComponenteClick()
{
    const int idOrcamento = exigeOrcamento("ID Orçamento não encontrado.");
    const Record linha = lsvComponentes->requireCurrent("Selecione um serviço antes de excluir.", Refusal::information);
    // No answer is tested here: the removal goes ahead whenever confirm returns.
    confirm("Deseja realmente excluir este serviço?");
    ExcluiComponenteOrcamento(idOrcamento, linha.integer("idComponenteOrcamento"));
}
