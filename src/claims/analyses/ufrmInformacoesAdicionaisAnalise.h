/*
 * Declares a dialog whose grids and totals are members, so that the constructor and the page
 * builders can place them once and the loading methods can refill them at each visit to a tab.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// What the decision on an out-of-area request depends on: the contract, the order, the invoices and the files.
class TfrmInformacoesAdicionaisAnalise : public TfrmSimples {
public:
    /// `idContrato` is 0 for an order without one.
    TfrmInformacoesAdicionaisAnalise(int idOS, int idContrato);

private:
    // The two page builders lay out fields and read no data, which is why they can run in the
    // constructor before anything is loaded.
    Item paginaContrato() const;
    Item paginaOS() const;
    // The first tab is already current when the dialog opens, so no tab change would load it.
    void FormShow() override { MontaContrato(); }
    void montaPagina();
    void MontaContrato();
    void MontaOS();
    void MontaComponentesOSForaAtuacao();
    void MontaFaturas();
    void MontaArquivosAnexos();
    void btnVisualizarAnexosClick();

    const int idOS, idContrato;

    // Has no initialiser here: the constructor assigns it before any loading method can use it.
    QTabWidget* paginas;
    Grid* lvServicosForaAtuacao = grid({{"nmComponente", "Componente", 220},
                                        {"qtComponente", "Quantidade", 70},
                                        {"vlComponente", "Valor", 80, Format::money},
                                        {"nmEmpresaParceira", "Empresa", 220},
                                        {"nnNotaFiscal", "Nota Fiscal", 90}})
                                      ->lines(5);
    // These three name no column. MontaComponentesOSForaAtuacao sets them after MontaOS has loaded
    // the page.
    DisplayField* subTotal = shown("Sub-total:", {}, Format::money);
    DisplayField* liberado = shown("Liberado Pagamento:", {}, Format::money);
    DisplayField* total = shown("TOTAL:", {}, Format::money);
    Grid* LsvParcelas = grid({{"cdReferencia", "Referência", 80},
                              {"dtVencimento", "Vencimento", 90, Format::date},
                              {"vlFatura", "Vl. Fatura", 90, Format::money},
                              {"dtPago", "Pagamento", 90, Format::date},
                              {"vlPago", "vl. pago", 90, Format::money},
                              {"nmLogin", "Usuário", 150}});
    DisplayField* pagoCarteirinhas = shown("Total Pago Carteirinhas:", {}, Format::money)->inReais();
    DisplayField* pagoPlano = shown("Total Pago Plano:", {}, Format::money)->inReais();
    DisplayField* pagoGeral = shown("Total Pago Geral:", {}, Format::money)->inReais();
    // Its columns are set in the constructor, because one of them is computed there.
    Grid* lvAnexos = grid();
};
