/*
 * Lets the user choose one payment form from a list loaded when the window is shown, and refuses
 * OK until the chosen key is above 0.
 */
#include "billing/instalments/ufrmEscolherFormaPagamento.h"

#include "billing/instalments/Parcelamento.h"

TfrmEscolherFormaPagamento::TfrmEscolherFormaPagamento() : TfrmSimples("Forma de Pagamento")
{
    const auto btnOKClick = [this] {
        require(idFormaPagamento() > 0, "A forma de pagamento é obrigatória.", cmbFormaPagamento);
        accept();
    };
    setContents(Column{cmbFormaPagamento, okCancel(btnOKClick)});
    preferredSize = {320, 0};
}

void TfrmEscolherFormaPagamento::FormShow()
{
    cmbFormaPagamento->fill(formasDePagamento({FormaPagamento::NotaPromissoria, FormaPagamento::Cheque}, true));
}
