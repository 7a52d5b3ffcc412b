/*
 * Offers the sale search with more ways to look, and prints the sheet of the chosen sale without
 * closing the dialog.
 */
#include "sales/printing/ufrmImpFichaDeVenda.h"

#include "sales/printing/impressos.h"

// The CPF is compared by its digits alone; if none was typed, nullif makes the comparison null and
// no sale matches. The last mode ignores the text and lists all sales.
TfrmImpFichaDeVenda::TfrmImpFichaDeVenda()
    : TfrmLocalizaVenda(
          "Imprimir Ficha de Venda", "Visualizar",
          {porNumero("Nº da Venda", "V.cdVenda"),
           porNumero("Nº da OS", "O.cdOS"),
           {"CPF do Cliente", [](const QString& typed) { return Sql("P.cdCPF = nullif(?, '')", digitsOf(typed)); }},
           contem("Nome do Cliente", "P.nmPessoa"),
           contem("Nome do Falecido", "F.nmPessoa"),
           porDia("Data da Venda", "V.dtVenda"),
           {"", [](const QString&) { return Sql("true"); }}})
{
}

void TfrmImpFichaDeVenda::BtnOKClick()
{
    // Does not call accept(), so further sheets can be printed from the same list.
    ImprimeFichaDeVenda(this, idVenda(), true);
}
