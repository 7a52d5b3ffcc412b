/*
 * Asks which service or item a copy should point to and saves nothing itself. The caller reads the
 * key and the type after the window is accepted.
 */
#include "catalogue/components/ufrmDuplicarComponente.h"

#include "catalogue/components/listas.h"

TfrmDuplicarComponente::TfrmDuplicarComponente() : TfrmSimples("Escolha do Novo Serviço")
{
    // Refuses to close with nothing chosen, so an accepted window has a key above 0.
    const auto grava = [this] {
        require(idItemServico() > 0, "O Serviço ou Item é Obrigatório!", cbbComponente);
        accept();
    };
    setContents(Column{rdgTipo->onChosen([this] { MontaComponente(); }), cbbComponente, okCancel(grava, "Gravar")});
    preferredSize = {480, 0};
    MontaComponente();
}

void TfrmDuplicarComponente::MontaComponente()
{
    cbbComponente->fill(flServico() ? ListasDeComponentes::servicos() : ListasDeComponentes::itens(),
                        "-- ESCOLHA UM SERVIÇO/ITEM --");
}
