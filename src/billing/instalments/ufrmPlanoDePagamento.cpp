/*
 * Lists the payment forms in each number of instalments they allow, for the order's total less the
 * down payment. montaOfertas rebuilds the list from the down payment, and btnVerParcelasClick
 * turns the chosen offer into dated instalments, shown in a second window where they can be
 * re-dated. Accepting there closes this window too, with Parcelas and flExigeCPF filled for the
 * opener.
 */
#include "billing/instalments/ufrmPlanoDePagamento.h"

#include "billing/instalments/Parcelamento.h"
#include "billing/instalments/ufrmPlanoDePagamento_Parcelas.h"

TfrmPlanoDePagamento::TfrmPlanoDePagamento(QDate dtOS, Decimal vlTotalOS, bool flAssociado)
    : TfrmSimples("Plano de Pagamento"),
      dtOS(dtOS),
      vlTotalOS(vlTotalOS.rounded(2, Rounding::halfAway)),
      flAssociado(flAssociado)
{
    lsvFormaDePagamento->setColumns(
        {{"nmFormaPagamento", "Forma de Pagamento", 200},
         {"vlEntrada", "Entrada", 80, Format::money},
         {"", "Qtd.", 45, Format::plain, [](const Record& oferta) { return oferta.text("qtParcelas") + "x"; }},
         {"vlParcela", "Parcela", 80, Format::money},
         {"vlTotal", "Total", 80, Format::money},
         {"flExigeCPF", "Exige CPF", 70}});
    lsvFormaDePagamento->onActivated([this] { btnVerParcelasClick(); });
    onKey(edtVlEntrada, Qt::Key_Return, [this] { btnCalcularClick(); });
    // No offer may be taken for a down payment other than the one in view.
    onExit(edtVlEntrada, [this] {
        if (edtVlEntrada->Valor() != lsvFormaDePagamento->rows().first().decimal("vlEntrada") ||
            lsvFormaDePagamento->count() == 0)
            montaOfertas();
    });

    setContents(Column{
        note("OBS: A entrada será registrada na data da Ordem de Serviço e a forma de pagamento será À VISTA."),
        Row{edtVlEntrada, button("Calcular", "accessories-calculator", [this] { btnCalcularClick(); }), stretch()},
        lsvFormaDePagamento,
        Row{lblAviso, stretch(), button("Ver Parcelas", "view-list-details", [this] { btnVerParcelasClick(); })},
    });
}

void TfrmPlanoDePagamento::FormShow()
{
    // montaOfertas needs these limits, so they are read before the first calculation.
    limites = limitesDeBoletoDaOS(flAssociado);
    btnCalcularClick();
    // The calculation moves the focus to the list when there are offers, so it is brought back
    // here.
    focusOn(edtVlEntrada);
}

void TfrmPlanoDePagamento::btnCalcularClick()
{
    montaOfertas();
    lsvFormaDePagamento->selectFirst();
    if (lsvFormaDePagamento->count() > 0)
        lsvFormaDePagamento->setFocus();
}

void TfrmPlanoDePagamento::montaOfertas()
{
    const Decimal entrada = edtVlEntrada->Valor().rounded(2, Rounding::halfAway);
    const Decimal restante = vlTotalOS - entrada;
    // Both ends are allowed: no down payment, or the whole total.
    const bool entradaValida = entrada >= 0 && restante >= 0;
    lblAviso->setText(entradaValida ? "" : "A entrada deve ficar entre 0,00 e " + formatMoney(vlTotalOS) + ".");

    Rows ofertas({"idOferta", "idFormaPagamento", "nmFormaPagamento", "vlEntrada", "qtParcelas", "vlParcela", "vlTotal",
                  "flExigeCPF"});
    // A down payment out of range leaves no forms, which empties the list, so that no earlier
    // offer can still be chosen.
    const Rows formas =
        entradaValida ? formasDePagamento({FormaPagamento::NotaPromissoria, FormaPagamento::Cheque}) : Rows();
    for (const Record& forma : formas) {
        const int idForma = forma.integer("idFormaPagamento");
        const QString nome = forma.text("nmFormaPagamento");
        // Slips are limited by the amount left to pay, other forms by their own maximum.
        const int maximo =
            nome.contains("BOLETO") ? limites.quantosPara(restante) : forma.integer("qtMaximaDeParcelas");
        // The key is unique because the index is below the number of forms: of 4 forms, the one at
        // index 2 in 3 instalments gets 3 x 4 + 2 = 14. The share shown is the truncated one, so
        // the first instalment may be some cents higher.
        for (int quantidade = 1; quantidade <= maximo; ++quantidade)
            ofertas.append({quantidade * formas.size() + forma.index(), idForma, nome, entrada, quantidade,
                            valorDaParcela(restante, quantidade), vlTotalOS, forma.integer("flExigeCPF")});
    }
    lsvFormaDePagamento->setRows(ofertas);
}

void TfrmPlanoDePagamento::btnVerParcelasClick()
{
    const Record oferta =
        lsvFormaDePagamento->requireCurrent("Selecione uma forma de pagamento para exibir as parcelas.");
    // Required even when the offer has no down payment.
    const int especie = idFormaEspecie();
    require(especie > 0, "ERRO: Não foi encontrada a forma de pagamento 'Espécie'. Contacte a VORUX.");

    // The down payment comes from the offer and not from the field, so the instalments match the
    // chosen row.
    TfrmPlanoDePagamento_Parcelas dialog(
        parcelasDoPlano({.dtOS = dtOS,
                         .vlTotal = vlTotalOS,
                         .vlEntrada = oferta.decimal("vlEntrada"),
                         .quantidade = oferta.integer("qtParcelas"),
                         .forma = {oferta.integer("idFormaPagamento"), oferta.text("nmFormaPagamento")},
                         .formaDaEntrada = {especie, "ESPÉCIE"}}));
    // Cancelling goes back to the offers and leaves Parcelas as it was.
    if (!dialog.ShowModal())
        return;
    Parcelas = dialog.Parcelas;
    flExigeCPF = oferta.flag("flExigeCPF");
    accept();
}
