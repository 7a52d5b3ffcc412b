#pragma once

#include "claims/exemptions/ContextoDispensa.h"

/// The invoices that the request covers: ticked by the user, or given by the motive's band.
class PaginaFaturasDispensa : public QWidget {
public:
    PaginaFaturasDispensa(ContextoDispensa& contexto, Handler gravaFaturas);

    /// The page has come into view.
    void mostra();

    QList<int> marcadas() const { return lsvFaturas->checkedKeys(); }
    /// Writes what was ticked and unticked since the list was read, inside the caller's transaction.
    void grava() const;

private:
    bool porFaixa() const { return contexto.incluindo() && contexto.motivo.flag("flPorFaixa"); }
    void lista();
    void esvazia();

    ContextoDispensa& contexto;
    QList<int> DetalheAntes;
    bool listadasPorFaixa = false;

    Grid* lsvFaturas = named("lsvFaturas", grid({{"cdReferencia", "Referência", 150},
                                                 {"vlFatura", "Valor", 110, Format::money},
                                                 {"dtVencimento", "Vencimento", 110, Format::date},
                                                 {"dtPago", "Dt. Pgto", 110, Format::date},
                                                 {"vlPago", "Valor Pago", 110, Format::money}}));
    CheckBox* chbExibirTodas = flag("Exibir Todas as Faturas Abertas");
    CheckBox* chbMarcarTodas = flag("Marcar / Desmarcar todas");
    QPushButton* btnGravarFaturas;
};
