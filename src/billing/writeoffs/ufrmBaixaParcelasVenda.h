#pragma once

#include "billing/writeoffs/ufrmBaixaParcelasPai.h"

/// The receipts of a sale's instalments. It can write them off too, but keeps that button hidden.
class TfrmBaixaParcelasVenda : public TfrmBaixaParcelasPai {
public:
    TfrmBaixaParcelasVenda();

    /// One row for each of the instalments, which must be paid ones.
    static Rows MontaQryRecibos(const QList<int>& idFaturas);
    static void VisualizaRecibo(const Rows& recibos);

private:
    Sql MontaQry(const Sql& condicao) const override;
    Parcelamento parcelamentoDe(const Record& venda) const override;
    void cancelaBoleto(const Record& parcela) override;
    void imprimeRecibos(const QList<int>& idFaturas) override { VisualizaRecibo(MontaQryRecibos(idFaturas)); }
};
