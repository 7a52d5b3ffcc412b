/*
 * Filters the rows in qryDados by the typed text and shows the matches in a grid, where OK or
 * activating a row accepts the current one.
 */
#include "service_orders/components/ufrmMontaListBox.h"

TfrmMontaListBox::TfrmMontaListBox(const QString& titulo, Rows rows, QString chave, QString texto)
    : TfrmSimples("Listagem"), qryDados(std::move(rows)), CampoChave(std::move(chave)), CampoString(std::move(texto))
{
    setContents(Column{heading(titulo), edtLocaliza, lsbLista, okCancel([this] { btnCOnfirmaClick(); })});
    lsbLista->setColumns({{CampoString, "", 460}})->onActivated([this] { btnCOnfirmaClick(); });
    lsbLista->horizontalHeader()->hide();
    on(edtLocaliza, &QLineEdit::textChanged, [this] { edtLocalizaChange(); });
    // Fills the grid at the start, as an empty search text matches every row.
    edtLocalizaChange();
    edtLocaliza->setFocus();
}

void TfrmMontaListBox::edtLocalizaChange()
{
    // The key goes along with the text, although only the text has a column, because chave() reads
    // it from the current row.
    Rows filtered({CampoChave, CampoString});
    for (const Record& row : qryDados)
        if (row.text(CampoString).contains(edtLocaliza->text(), Qt::CaseInsensitive))
            filtered.append({row[CampoChave], row[CampoString]});
    lsbLista->setRows(filtered);
}

void TfrmMontaListBox::btnCOnfirmaClick()
{
    require(bool(lsbLista->current()), "Não Foi selecionado Nenhum Item!", lsbLista);
    accept();
}
