#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "sales/editor/ContextoVenda.h"

/// The services that staff and vehicles performed for the sale, and the notes kept on it. Both may change at any
/// time, after the service invoice was issued too.
class PaginaDetalhamentoVenda : public DetailPage {
public:
    explicit PaginaDetalhamentoVenda(ContextoVenda& contexto);

    void refresh() override;

private:
    void MontaServicosPrestados();
    void MontaObservacoes();

    /// A write that a dialog asks for as the last step of its save: when it does not come to its end, the dialog
    /// stays open.
    void gravaDoDialogo(const std::function<void()>& escrita);
    void btnIncluirServicoClick();
    void btnAlterarServicoClick();
    void btnExcluirServicoClick();
    void btnObservacaoIncluirClick();
    void btnObsservacaoExcluirClick();

    ContextoVenda& contexto;

    Grid* lsvServicos = named("lsvServicos", grid()->keyedBy("idServicoPrestadoVenda")->lines(5));
    DisplayField* txtTransladoKgTotal1 = named("txtTransladoKgTotal1", sized(14, shown("Km Total Traslado:")));
    Grid* lsvObsDetalhamento =
        named("lsvObsDetalhamento", grid()->keyedBy("idObsDetalhamentoVenda")->checkable()->lines(4));
};
