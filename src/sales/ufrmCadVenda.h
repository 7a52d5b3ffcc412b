#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "sales/editor/ContextoVenda.h"

class PaginaComponentesVenda;
class PaginaParcelasVenda;
class PaginaRegistroDeVenda;

/// The sale editor's shell: the list, the tool bar and the save. A saved sale is changed only on its detail pages.
class TfrmCadVenda : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadVenda();

private:
    void montaLista();
    void montaPaginas();
    void montaBarra();
    /// The handler runs with the list's current sale freshly loaded, and not at all when there is none.
    Handler comVendaAtual(Handler handler);

    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    Params parametros() const override;
    void DepoisDeGravar(bool incluiu) override;
    void Operacao(TOperacao op) override;
    void tbtAlteraClick() override;

    ContextoVenda contexto;
    PaginaRegistroDeVenda* registro = nullptr;
    PaginaComponentesVenda* componentes = nullptr;
    PaginaParcelasVenda* parcelas = nullptr;
    /// Those that need a saved sale.
    std::vector<QToolButton*> botoes;
};

/// Shows one sale in the editor's list, in the window that is open or else in a new one.
TfrmCadVenda& AbreVenda(int idVenda);
