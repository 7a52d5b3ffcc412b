/*
 * Dialog that pairs one discount figure with a set of ticked rows. Whether the rows are plans,
 * rooms or ceremonials, they reach the grid through `oferece`, which changes the caption and the
 * rows together. Nothing is written to the database here: the dialog closes as accepted and leaves
 * the figure and the ticks to be read through its public members.
 */
#include "catalogue/components/ufrmEscolherServicoDesconto.h"

#include "catalogue/components/listas.h"

TfrmEscolherServicoDesconto::TfrmEscolherServicoDesconto(int idComponente, bool flValor)
    : TfrmSimples("Escolher Serviço"),
      edtDesconto(money(flValor ? "Desconto ( R$ )" : "Desconto ( % )")->limitedAs("pcrDesconto")),
      idComponente(idComponente)
{
    rdgTipo->onChosen([this] { MontaLista(); });
    chbMarcarTodos->onClicked([this] { lsvServicos->checkAll(chbMarcarTodos->isChecked()); });
    setContents(Column{rdgTipo, lblLista, lsvServicos, chbMarcarTodos,
                       Row{edtDesconto, okCancel(
                                            [this] {
                                                // Comes before `accept`, so that a figure refused by
                                                // the check does not close the dialog.
                                                edtDesconto->requireFits();
                                                accept();
                                            },
                                            "Gravar")}});
    MontaLista();
}

void TfrmEscolherServicoDesconto::ofereceCerimoniais()
{
    // The constructor has already loaded the list for the type choice. Hidden, that choice can no
    // longer run `MontaLista` and replace the ceremonials.
    rdgTipo->hide();
    oferece("Cerimoniais", ListasDeComponentes::ativos(Sql("C.dsServico ilike '%cerimonial%'")));
}

void TfrmEscolherServicoDesconto::MontaLista()
{
    if (deSalas()) {
        const Sql salas(R"(C.idServico is not null and C.flSalaVelorio
                           and not exists (select from funDescontoComponente D
                                           where D.idComponente = ? and D.idComponenteSala = C.idComponente))",
                        idComponente);
        oferece("Componente", ListasDeComponentes::ativos(salas));
    } else {
        const Sql planos(R"(select S.idServico as chave, S.dsServico as nome
                            from cntServico S
                            where S.flAtivo and S.flAdministrativo and S.flUnico
                              and not exists (select from funDescontoComponente D
                                              where D.idComponente = ? and D.idServico = S.idServico)
                            order by 2 nulls first, 1)",
                         idComponente);
        oferece("Serviço", db.query(planos));
    }
}

void TfrmEscolherServicoDesconto::oferece(const QString& titulo, const Rows& rows)
{
    lblLista->setText(titulo);
    lsvServicos->setRows(rows);
    // The box spoke for the rows just replaced; left ticked, it would claim a choice not made
    // among the new ones.
    chbMarcarTodos->setChecked(false);
}
