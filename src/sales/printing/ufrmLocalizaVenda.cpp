/*
 * Looks up sales by one of several conditions and lets the user pick one from the grid. The chosen
 * mode supplies an input mask and turns the typed text into the SQL condition that Localiza runs.
 * Derived dialogs pass their own modes and override what the OK button does.
 */
#include "sales/printing/ufrmLocalizaVenda.h"

TfrmLocalizaVenda::TfrmLocalizaVenda()
    : TfrmLocalizaVenda("Localizar Venda", "OK",
                        {porNumero("Venda", "V.cdVenda"), porNumero("OS", "O.cdOS"), contem("Pessoa", "P.nmPessoa")})
{
    // In the plain dialog activating a row answers it at once; dialogs built through the other
    // constructor leave activation without effect.
    dbg->onActivated([this] { BtnOKClick(); });
}

TfrmLocalizaVenda::TfrmLocalizaVenda(const QString& caption, const QString& okCaption, std::vector<Pesquisa> modos)
    : TfrmSimples(caption), pesquisas(std::move(modos))
{
    // Key and position are the same number, 0 for the first mode, 1 for the second. pesquisa()
    // indexes the vector by the combo's position, so the items must stay in the vector's order.
    for (const Pesquisa& modo : pesquisas)
        cmbLocalizaPor->addItem(modo.caption, cmbLocalizaPor->count());
    cmbLocalizaPor->onChosen([this] { cmbLocalizaPorChange(); });
    onKey(EdtTextoLocaliza, Qt::Key_Return, [this] { Localiza(); });
    dbg->onActivated([] {})->setColumns({{"cdVenda", "Nº da Venda", 70},
                                         {"dtVenda", "Data da Venda", 90, Format::date},
                                         {"cdOS", "Nº da OS", 50},
                                         {"nmPessoa", "Nome da Pessoa", 300}});

    // idVenda() is 0 without a selected row, and OK then does nothing. BtnOKClick is virtual and
    // called at the click, so the override of a derived dialog runs.
    const Handler ok = [this] {
        if (idVenda() > 0)
            BtnOKClick();
    };
    setContents(Column{Row{sized(20, cmbLocalizaPor), share(1, EdtTextoLocaliza),
                           named("BtnLocaliza", button("Localiza", "edit-find", [this] { Localiza(); }))},
                       dbg, okCancel(ok, okCaption)});
    preferredSize = {640, 0};
}

void TfrmLocalizaVenda::FormShow()
{
    EdtTextoLocaliza->setFocus();
}

void TfrmLocalizaVenda::cmbLocalizaPorChange()
{
    const QString mask = pesquisa().mask;
    // Between two modes without a mask the typed text stays, so the same words can be tried on
    // another field.
    if (mask.isEmpty() && EdtTextoLocaliza->inputMask().isEmpty())
        return;
    // What follows the semicolon is Qt's blank character: a mask 99/99 becomes 99/99;_ and shows
    // underscores. The old text was typed for another format and is cleared.
    EdtTextoLocaliza->setInputMask(mask.isEmpty() ? "" : mask + ";_");
    EdtTextoLocaliza->clear();
}

void TfrmLocalizaVenda::Localiza()
{
    // The condition relies on the aliases V, O, P and F. Sales without an order are kept by the
    // left joins, but a comparison on O or F is null for them and leaves them out.
    dbg->setRows(db.query(R"(
        select V.idVenda, V.cdVenda, V.dtVenda, O.cdOS, P.nmPessoa
        from funVenda V
        join vwPessoa P on P.idPessoa = V.idPessoa
        left join funOS O on O.idOS = V.idOS
        left join vwPessoa F on F.idPessoa = O.idPessoaFalecida
        where ?
        order by V.idVenda)",
                          pesquisa().condition(EdtTextoLocaliza->text())));
    // The grid was already filled, so after a search that finds nothing it is empty and no earlier
    // sale remains selected.
    require(dbg->count() > 0, "Não foi localizada nenhuma OS.", EdtTextoLocaliza, Refusal::information);
    dbg->selectFirst();
    dbg->setFocus();
}
