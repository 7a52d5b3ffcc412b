/*
 * Creates one component per ticked service or item. The type chooses the list, and grava calls the
 * insert procedure once for each ticked key within a single gravaTudo.
 */
#include "catalogue/components/ufrmCadComponenteMultiplo.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"

TfrmCadComponenteMultiplo::TfrmCadComponenteMultiplo() : TfrmSimples("Cadastro Múltiplo de Componentes")
{
    using namespace OpcoesDoComponente;
    const Group opcoes{"Opções",
                       new CaixaDeOpcao(plano),
                       new CaixaDeOpcao(naoComissionar),
                       new CaixaDeOpcao(descontoLiberado),
                       new CaixaDeOpcao(notificaNAFE),
                       new CaixaDeOpcao(pacote),
                       chkItemOs};
    rdgTipo->onChosen([this] { MontaLista(); });
    setContents(Column{Row{share(1, Column{rdgTipo, lsvServicos}), opcoes}, okCancel([this] { grava(); }, "Gravar")});
    MontaLista();
}

void TfrmCadComponenteMultiplo::MontaLista()
{
    lsvServicos->setRows(deItens() ? ListasDeComponentes::itens() : ListasDeComponentes::servicos());
    // Cleared as well as hidden, so a tick made while listing items is not carried over to
    // services.
    chkItemOs->caixa->setChecked(false);
    chkItemOs->setVisible(deItens());
}

void TfrmCadComponenteMultiplo::grava()
{
    // The options are read from the form for each key; the key itself is added under the one
    // parameter that fits the type.
    const auto criaTodos = [this] {
        for (const int chave : lsvServicos->checkedKeys())
            db.call("SPIfunComponente", parametersOf(this).set(deItens() ? "@idItem" : "@idServico", chave));
    };
    comoErro([&] { gravaTudo(criaTodos); });
    showInformation("Cadastros Finalizados com Sucesso!");
    accept();
}
