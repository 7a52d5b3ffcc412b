#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "service_orders/budget/ContextoOrcamento.h"

class PaginaOrcamento;
class PaginaComponentesOrcamento;

/// The budgets' shell: the list, the tool bar and the save. Components are added to a saved budget only.
class TfrmCadOrcamento : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadOrcamento();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    void SetInsert() override;
    void SetUpdate() override;
    void SetDelete() override;
    std::vector<Sql> linhasGravadas() const override;
    void Gravado(bool incluiu) override;
    void Operacao(TOperacao op) override;

    ContextoOrcamento contexto;
    PaginaOrcamento* orcamento = nullptr;
    PaginaComponentesOrcamento* componentes = nullptr;
};
