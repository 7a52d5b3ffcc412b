/*
 * Declares the page that lists the instalments of the order in the shared context and offers the
 * actions on them; it keeps only a reference to that context, which must outlive it.
 */
#pragma once

#include "billing/instalments/ListaDeParcelas.h"
#include "service_orders/editor/EditorOS.h"

/// The page on which an order is billed.
class AbaParcelas : public DetailPage {
public:
    explicit AbaParcelas(ContextoOS& contexto);

    void refresh() override;

    // The agreement column names no field: it is worked out from whether idAcordo is filled.
    const ListaDeParcelas lista{
        {{"nmFilial", "Filial da Baixa", 90},
         {"", "Acordo", 50, Format::yesNo, [](const Record& parcela) { return Value(!parcela.isNull("idAcordo")); }}}};

private:
    void btnGerarParcelasClick();
    void btnIncluirParcelaClick();
    void btnExcluirParcelaClick();
    void btnAlteraFormaPagamentoClick();
    void btnLinkClick();
    void btnLinkPagamentosClick();

    Record osAtual() const;
    void grava(const Handler& escrita, const QString& prefixoDoErro);

    ContextoOS& contexto;
};
