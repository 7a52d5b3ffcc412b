/*
 * Collects one instalment and closes on OK only when its date, value and payment form pass the
 * checks of btnOKClick. These judge the same rounded values that parcela() later gives the opener,
 * and nothing is stored here.
 */
#include "billing/instalments/ufrmEditaParcelas.h"

#include "billing/instalments/Parcelamento.h"

namespace {
constexpr int diasDePrazoAVista = 10;
}

TfrmEditaParcelas::TfrmEditaParcelas(Decimal vlMaximo, const QDateTime& dtVencimentoMinimo, QDate dtVencimento)
    : TfrmSimples("Edição de Parcelas"),
      vlMaximo(vlMaximo.rounded(2, Rounding::halfAway)),
      dtVencimentoMinimo(dtVencimentoMinimo)
{
    EdtVencimento->setDate(dtVencimento);
    setContents(Column{Row{EdtVencimento, EdtValor, sized(26, cmbFormaPagamento)}, okCancel([this] { btnOKClick(); })});
}

void TfrmEditaParcelas::FormShow()
{
    using namespace FormaPagamento;
    // Filled here and not in the constructor, so that the opener can set idFormaPagamento between
    // the two.
    cmbFormaPagamento->fill(formasDePagamento({BoletoAVista, NotaPromissoria, Cheque}))->selectKey(idFormaPagamento);
    focusOn(EdtVencimento);
}

TParcela TfrmEditaParcelas::parcela(const QString& cdReferencia) const
{
    return {cdReferencia, EdtVencimento->date(), EdtValor->Valor().rounded(2, Rounding::halfAway),
            cmbFormaPagamento->key(), cmbFormaPagamento->currentText()};
}

void TfrmEditaParcelas::btnOKClick()
{
    require(EdtVencimento->date().isValid(), "ERRO: A data de vencimento digitada é inválida.", EdtVencimento);
    const TParcela digitada = parcela();
    // The typed day counts from midnight: with a minimum of 10 March at 14:00, 10 March is refused
    // and 11 March passes.
    require(digitada.dtVencimento.startOfDay() >= dtVencimentoMinimo,
            "ERRO: A data de vencimento digitada é Maior que a data Mínima Exigida\rData Mínima: " +
                formatDate(dtVencimentoMinimo.date()),
            EdtVencimento);
    // The limit is counted from the minimum's date, not from today: a minimum of 1 March allows up
    // to 11 March.
    const QDate limiteAVista = dtVencimentoMinimo.date().addDays(diasDePrazoAVista);
    require(digitada.idFormaPagamento != FormaPagamento::AVista || digitada.dtVencimento <= limiteAVista,
            "ERRO: A data de vencimento digitada é Maior que a data Máxima Exigida P/ a Forma de Pagamento A Vista"
            "\rData Máxima: " +
                formatDate(limiteAVista),
            EdtVencimento);
    // The value is already rounded to cents, so 0,004 counts as zero.
    require(digitada.vlParcela > 0, "ERRO: O valor deve ser maior que zero.", EdtValor);
    require(digitada.vlParcela <= vlMaximo, "ERRO: O valor deve ser no máximo " + formatNumber(vlMaximo, 2), EdtValor);
    require(digitada.idFormaPagamento > 0, "A forma de pagamento é obrigatória.", cmbFormaPagamento);
    accept();
}
