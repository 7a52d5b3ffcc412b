/*
 * Shows the invoices of a request in a checkable grid and keeps in DetalheAntes the keys that were
 * ticked when the list was read, so that grava can write the difference. For a new request whose
 * motive works by bands, the list comes from MontaFaturaVencidas fully ticked, and the user cannot
 * change it. Events from contexto only empty the page; mostra reads the list again.
 */
#include "claims/exemptions/PaginaFaturasDispensa.h"

#include "claims/exemptions/cobertura.h"

PaginaFaturasDispensa::PaginaFaturasDispensa(ContextoDispensa& contexto, Handler gravaFaturas)
    : contexto(contexto), btnGravarFaturas(button("Gravar Faturas", "document-save", std::move(gravaFaturas)))
{
    Column{chbExibirTodas, lsvFaturas, Row{chbMarcarTodas, stretch(), btnGravarFaturas}}.fill(this, 0);

    lsvFaturas->keyedBy("idFatura")->checkable();
    lsvFaturas->styledBy([this](const Record& fatura) {
        return lsvFaturas->isChecked(fatura) ? RowStyle{.text = Qt::darkCyan, .bold = true} : RowStyle{};
    });
    // The row style depends on the tick, so the grid is repainted when one changes.
    lsvFaturas->onChecked([this](const Record&) { lsvFaturas->viewport()->update(); });
    chbExibirTodas->onClicked([this] { lista(); });
    chbMarcarTodas->onClicked([this] { lsvFaturas->checkAll(chbMarcarTodas->isChecked()); });

    contexto.carregada.listen([this] { esvazia(); });
    contexto.mudouContrato.listen([this] { esvazia(); });
    // What was ticked by hand must not pass for a band's choice, nor one band's for another motive's.
    contexto.mudouMotivo.listen([this] {
        // The first test covers leaving a band motive, the second entering one. Between two
        // motives without bands both are false and the ticks stay.
        if (listadasPorFaixa || porFaixa())
            esvazia();
    });
}

void PaginaFaturasDispensa::mostra()
{
    chbExibirTodas->setChecked(porFaixa());
    lista();

    // Changing a set that is stored already takes a right.
    const bool semFaturas = DetalheAntes.isEmpty();
    // Needs lista to have run, as it fills DetalheAntes. A band's list leaves it empty, so no
    // right is asked there.
    btnGravarFaturas->setEnabled(semFaturas || Geral.Permitido(DireitoDispensa::RegravarFaturas));
    chbMarcarTodas->setEnabled(semFaturas && !porFaixa());
    chbExibirTodas->setEnabled(!porFaixa());
    lsvFaturas->setEnabled(!porFaixa());
}

void PaginaFaturasDispensa::lista()
{
    esvazia();
    if (porFaixa()) {
        lsvFaturas->setRows(MontaFaturaVencidas(contexto.idContrato, contexto.motivo).faturas);
        lsvFaturas->checkAll(true);
        listadasPorFaixa = true;
        return;
    }
    lsvFaturas->setRows(MontaFatura(contexto.idDispensa(), contexto.idContrato, chbExibirTodas->isChecked()));
    for (const Record& fatura : lsvFaturas->rows())
        lsvFaturas->setChecked(fatura, !fatura.isNull("Presente"));
    // Taken after the stored links are ticked, or grava would take them for new ones.
    DetalheAntes = marcadas();
}

void PaginaFaturasDispensa::esvazia()
{
    lsvFaturas->setRows({});
    chbMarcarTodas->setChecked(false);
    DetalheAntes.clear();
    listadasPorFaixa = false;
}

void PaginaFaturasDispensa::grava() const
{
    // Read with 4 and 7 ticked and left with 7 and 9, the list unlinks 4 and links 9.
    GravaFaturasDispensa(contexto.idDispensa(), DetalheAntes, marcadas());
}
