/*
 * Declares the form for the forms of payment; only the two fields that its own code reads or sets
 * are kept as members.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

class TfrmCadFormaPagamento : public TfrmCad_SP {
public:
    TfrmCadFormaPagamento();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void ValidaCampos() override;

    TextEdit* edtFormaPagto = text("Forma de Pagamento", "nmFormaPagamento", 30)->shownTrimmed();
    TIntegerEdt* edtQtMaximaDeParcelas = integer("Qtd. Máxima de parcelas", "qtMaximaDeParcelas");
};
