#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "service_orders/editor/ContextoOS.h"

/// The order's general observations, which are never changed or deleted.
class PainelObservacoes : public QWidget {
public:
    explicit PainelObservacoes(ContextoOS& contexto);

private:
    void monta();
    void btnNovaObservacaoClick();

    ContextoOS& contexto;
    Grid* LsvObservacao = named("LsvObservacao", grid()->lines(4));
    QPushButton* btnNovaObservacao = nullptr;
};

/// The observations that are printed on the order. They can no longer be deleted once it is executed.
class PainelObsDetalhamento : public DetailPage {
public:
    explicit PainelObsDetalhamento(ContextoOS& contexto);

    void refresh() override;

private:
    void btnObservacaoIncluirClick();
    void btnObsservacaoExcluirClick();

    ContextoOS& contexto;
    Grid* lsvObsDetalhamento = named("lsvObsDetalhamento", grid()->keyedBy("idObsDetalhamento")->checkable()->lines(4));
};
