/*
 * Collects the number of instalments, an optional down payment, the first due date and the payment
 * form. The combo is filled when the window is shown. OK checks the fields and closes the window,
 * and plano() builds the plan from the fields on each call, both for that check and for the opener
 * afterwards.
 */
#include "sales/instalments/ufrmGeracaoFatura.h"

namespace {
constexpr int direitoAoBoletoAVista = 103110021;
}

TfrmGeracaoFatura::TfrmGeracaoFatura(Decimal vlTotal) : TfrmSimples("Geração das Faturas"), vlTotal(vlTotal)
{
    EdtQtdParcelas->setValor(1);
    EdtVlEntrada->setEnabled(false);
    ChbEntrada->onClicked([this] { EdtVlEntrada->setEnabled(ChbEntrada->isChecked()); });
    setContents(Column{
        Row{EdtQtdParcelas, ChbEntrada, EdtVlEntrada, stretch()}, Row{EdtPrimeiroVencimento, share(1, cmbFormaPagto)},
        note("OBS: A entrada será registrada na data da Ordem de Serviço e a forma de pagamento será À VISTA."),
        okCancel([this] { BtnOKClick(); })});
    preferredSize = {440, 0};
}

void TfrmGeracaoFatura::FormShow()
{
    MontaFormaPagamento();
    focusOn(EdtQtdParcelas);
}

void TfrmGeracaoFatura::MontaFormaPagamento()
{
    Sql query("select idFormaPagamento, btrim(nmFormaPagamento) from tbgFormaPagamento where not flDesativado");
    // Without this right the form is simply not offered in the list.
    query.addIf(!Geral.Permitido(direitoAoBoletoAVista), "and idFormaPagamento <> ?", FormaPagamento::BoletoAVista);
    cmbFormaPagto->fill(db.query(query.add("order by nmFormaPagamento, idFormaPagamento")));
}

PlanoDaVenda TfrmGeracaoFatura::plano() const
{
    return {EdtQtdParcelas->Valor(),
            ChbEntrada->isChecked() ? EdtVlEntrada->Valor().rounded(2, Rounding::halfAway) : 0,
            EdtPrimeiroVencimento->date(),
            {cmbFormaPagto->key(), cmbFormaPagto->currentText()}};
}

void TfrmGeracaoFatura::BtnOKClick()
{
    const PlanoDaVenda digitado = plano();
    require(digitado.quantidade >= 1, "A quantidade de parcelas deve ser no mínimo 1", EdtQtdParcelas);
    require(!ChbEntrada->isChecked() || digitado.vlEntrada > 0, "O valor da entrada deve ser maior que zero",
            EdtVlEntrada);
    require(digitado.forma.id > 0, "A forma de pagamento é obrigatória.", cmbFormaPagto);
    require(digitado.primeiroVencimento.isValid(), "ERRO: A data de vencimento digitada é inválida.",
            EdtPrimeiroVencimento);
    // Comes last because it splits the amount by the quantity, which must already be known to be
    // at least 1.
    digitado.exigeQueCaibaEm(vlTotal);
    accept();
}
