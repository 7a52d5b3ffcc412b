#pragma once

#include "billing/writeoffs/ufrmBaixaParcelasPai.h"

/// The write-off of an order's instalments. No menu opens it: the order's form uses only its receipt.
class TfrmBaixaParcelas : public TfrmBaixaParcelasPai {
public:
    TfrmBaixaParcelas();

    /// One row for each of the instalments, which must be paid ones.
    static Rows MontaQryRecibos(const QList<int>& idFaturas);
    static void VisualizaRecibo(const Rows& recibos);

private:
    Sql MontaQry(const Sql& condicao) const override;
    Parcelamento parcelamentoDe(const Record& os) const override { return Parcelamento::daOS(os.integer("idOS")); }
    void cancelaBoleto(const Record& parcela) override;
    void imprimeRecibos(const QList<int>& idFaturas) override { VisualizaRecibo(MontaQryRecibos(idFaturas)); }
};
