#pragma once

#include "billing/slips/impressao.h"
#include "platform/widgets/widgets.h"

/// The instalments of an order or a sale (the rows of Parcelamento), to tick for an action. Each `para...` gives what
/// its action needs of the ticked rows, or refuses.
class ListaDeParcelas {
public:
    /// `outrasColunas` go after those that every list has.
    explicit ListaDeParcelas(const std::vector<GridColumn>& outrasColunas = {});

    /// The list and, under it, the box that ticks all and the page's buttons.
    Item comBotoes(const std::vector<Item>& botoes) const;

    /// The new rows take the state of that box.
    void mostra(const Rows& parcelas) const;
    /// No mark is left for the next order or sale.
    void limpa() const;

    /// Invoice keys. Whether they may be deleted is for ExigeExcluiveis to say.
    QList<int> paraExcluir() const;
    std::vector<Record> paraAlterar() const;
    QList<BoletoEscolhido> paraImprimirBoletos() const;
    /// Invoice keys.
    QList<int> paraImprimirRecibos() const;

    Grid* const LsvParcelas = named("LsvParcelas", grid()->keyedBy("idFatura")->checkable());

private:
    CheckBox* const chbMarcarDesmarcarTodas = flag("Marcar/Desmarcar todas");
};
