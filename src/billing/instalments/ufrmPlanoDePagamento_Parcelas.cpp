/*
 * Shows the instalments of one offer and recalculates their due dates from a new first date, as
 * often as the user likes, until they are accepted.
 */
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"

TfrmPlanoDePagamento_Parcelas::TfrmPlanoDePagamento_Parcelas(std::vector<TParcela> parcelas)
    : TfrmSimples("Visualizar Parcelas"), Parcelas(std::move(parcelas))
{
    lsvParcelas->lines(13)->onActivated([this] { accept(); });
    onKey(edtPrimeiraParcela, Qt::Key_Return, [this] { btnDefinirClick(); });
    setContents(Column{
        label("OBS: A entrada sempre será na data da Ordem de Serviço"),
        lsvParcelas,
        Row{edtPrimeiraParcela, button("Definir", "view-calendar", [this] { btnDefinirClick(); }), stretch(),
            button("Lançar", "dialog-ok", [this] { accept(); })},
    });

    // A down payment comes first in the list and keeps its date, so the date proposed is that of
    // the instalment after it. The list must hold at least one besides the down payment.
    edtPrimeiraParcela->setDate(Parcelas.at(Parcelas.front().flEntrada ? 1 : 0).dtVencimento);
    mostraParcelas();
}

void TfrmPlanoDePagamento_Parcelas::btnDefinirClick()
{
    // An invalid date is refused before any instalment changes.
    require(edtPrimeiraParcela->date().isValid(), "A data digitada é inválida!", edtPrimeiraParcela);
    defineVencimentos(Parcelas, edtPrimeiraParcela->date());
    mostraParcelas();
}

void TfrmPlanoDePagamento_Parcelas::mostraParcelas()
{
    Rows rows({"cdReferencia", "dtVencimento", "vlParcela"});
    for (const TParcela& parcela : Parcelas)
        rows.append({parcela.cdReferencia, parcela.dtVencimento, parcela.vlParcela});
    lsvParcelas->setRows(rows);
    lsvParcelas->selectFirst();
}
