/*
 * Moves causes of death between two lists by changing their flDpvat flag, then reads both lists
 * again.
 */
#include "catalogue/small/ufrmDefinirCausaMorteDpvat.h"
#include "core/forms/versoes.h"

TfrmDefinirCausaMorteDpvat::TfrmDefinirCausaMorteDpvat() : TfrmSimples("Definições de Causa Morte Como DPVAT")
{
    QWidget* buttons = panel(Column{button("ADD", "go-next", [this] { define(naoDefinidas, true); }),
                                    button("DEL", "go-previous", [this] { define(definidas, false); })});
    buttons->layout()->setAlignment(Qt::AlignVCenter);
    setContents(Row{naoDefinidas, buttons, definidas});
    preferredSize = {720, 420};
}

void TfrmDefinirCausaMorteDpvat::montaListas()
{
    // Each cause falls in the list that matches its flag.
    for (const auto& [list, flDpvat] : {std::pair{naoDefinidas, false}, {definidas, true}})
        list->fill(db.query(
            "select idCausaMorte, dsCausaMorte from funCausaMorte where flDpvat = ? order by dsCausaMorte", flDpvat));
}

void TfrmDefinirCausaMorteDpvat::define(const CheckList* causes, bool flDpvat)
{
    Transaction transaction(db);
    const QList<int> causas = causes->checkedKeys();
    // The rows are locked together before the first is changed, so the batch is not interleaved
    // with another change to them. With nothing ticked, no row matches and the loop does nothing.
    travaLinhas("funCausaMorte", "idCausaMorte", Sql("idCausaMorte = any(?)", causas));
    for (const int idCausaMorte : causas)
        db.call("SPUfunCausaMorteDpvat", {{"@idCausaMorte", idCausaMorte}, {"@flDPVAT", flDpvat}},
                "Tentativa de Alterar falhou!");
    transaction.commit();
    // Read after the commit, so the lists show what was stored.
    montaListas();
}
