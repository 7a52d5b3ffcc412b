/*
 * Draws a box with the sub-total, the two credits and the total of a budget. The constructor lays
 * out the labels and ends by showing an empty TotaisOS, so they hold amounts before the first call
 * of mostra.
 */
#include "service_orders/budget/TotaisDoOrcamento.h"

TotaisDoOrcamento::TotaisDoOrcamento()
{
    auto* linhas = new QFormLayout;
    const std::pair<QLabel*, QLabel*> valores[] = {{label("Sub-total:"), LblSubTotal},
                                                   {label("Crédito:"), LblCredito},
                                                   {label("Crédito de taxas:"), lblCreditoDeTaxas},
                                                   {heading("TOTAL:"), LblTotal}};
    for (const auto& [caption, valor] : valores) {
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linhas->addRow(caption, valor);
    }
    linhas->setVerticalSpacing(10);
    QWidget* box = group("Totais", linhas);
    // The width is that of 36 zeros in the box's own font, so it follows the font and not the
    // amounts.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance('0') * 36);
    Column{box, stretch()}.fill(this, 0);
    mostra({});
}

void TotaisDoOrcamento::mostra(const TotaisOS& totais)
{
    // All four labels read this one copy, so the total shown belongs to the parts above it.
    const TotaisOS exibidos = totais.exibidos();
    LblSubTotal->setText(formatMoney(exibidos.vlSubTotal));
    LblCredito->setText(formatMoney(exibidos.vlCredito));
    lblCreditoDeTaxas->setText(formatMoney(exibidos.vlCreditoTaxaDoExequor));
    LblTotal->setText(formatMoney(exibidos.vlTotal()));
}
