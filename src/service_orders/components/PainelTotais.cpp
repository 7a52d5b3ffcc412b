/*
 * Builds a box of captions and amounts and fills it from an order's totals. The caller's own
 * labels come first, then the sub-total and credits, the discount if wanted, and the total. The
 * constructor settles which labels exist, and mostra follows that choice.
 */
#include "service_orders/components/PainelTotais.h"

PainelTotais::PainelTotais(const std::vector<std::pair<QString, QLabel*>>& antes, bool comDesconto)
{
    std::vector<std::pair<QLabel*, QLabel*>> valores;
    for (const auto& [caption, valor] : antes)
        valores.emplace_back(label(caption), valor);
    valores.insert(valores.end(), {{label("Sub-total:"), LblSubTotal},
                                   {label("Crédito:"), LblCredito},
                                   {label("Crédito de taxas:"), lblCreditoDeTaxas}});
    // The discount label exists before this choice is made. When unwanted it is deleted and its
    // pointer set to null, which mostra tests before writing to it.
    if (comDesconto)
        valores.emplace_back(label("Desconto:"), lblVlDesconto);
    else
        delete std::exchange(lblVlDesconto, nullptr);
    valores.emplace_back(heading("TOTAL:"), LblTotal);

    auto* linhas = new QFormLayout;
    for (const auto& [caption, valor] : valores) {
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linhas->addRow(caption, valor);
    }
    linhas->setVerticalSpacing(10);
    QWidget* box = group("Totais", linhas);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance('0') * 40);
    Column{box, stretch()}.fill(this, 0);
    // Puts amounts in the labels before the first order is shown.
    mostra({});
}

void PainelTotais::mostra(const TotaisOS& totais)
{
    // The total is taken from the same adjusted values as the lines above it.
    const TotaisOS exibidos = totais.exibidos();
    LblSubTotal->setText(formatMoney(exibidos.vlSubTotal));
    LblCredito->setText(formatMoney(exibidos.vlCredito));
    lblCreditoDeTaxas->setText(formatMoney(exibidos.vlCreditoTaxaDoExequor));
    if (lblVlDesconto)
        lblVlDesconto->setText(formatMoney(exibidos.vlDesconto));
    LblTotal->setText(formatMoney(exibidos.vlTotal()));
}
