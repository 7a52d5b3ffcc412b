#include "billing/instalments/ufrmEscolherFormaPagamento.h"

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
    cmbFormaPagamento->fill(db.query(R"(select idFormaPagamento, btrim(nmFormaPagamento) as nmFormaPagamento
                                        from tbgFormaPagamento
                                        where flExequor and not flDesativado and nmFormaPagamento not ilike '%boleto%'
                                        order by nmFormaPagamento, idFormaPagamento)"));
}
