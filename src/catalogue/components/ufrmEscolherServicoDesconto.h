#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for a figure, and for the plans or the wake rooms that have none yet for the component.
class TfrmEscolherServicoDesconto : public TfrmSimples {
public:
    /// With `flValor` the figure is money.
    TfrmEscolherServicoDesconto(int idComponente, bool flValor);

    /// Offers the ceremonials instead, as second components.
    void ofereceCerimoniais();

    /// Each with `chave` and `nome`.
    std::vector<Record> escolhidos() const { return lsvServicos->checked(); }
    bool deSalas() const { return rdgTipo->index() == 1; }
    QString tipo() const { return rdgTipo->displayText(); }

    TFloatEdt* const edtDesconto;

private:
    void MontaLista();
    void oferece(const QString& titulo, const Rows& rows);

    int idComponente;
    RadioGroup* rdgTipo = radio("Tipo de OS ", {}, {"Associado", "Particular"});
    QLabel* lblLista = label();
    Grid* lsvServicos = grid({{"nome", "Nome", 420}})->checkable()->lines(12);
    CheckBox* chbMarcarTodos = flag("Marcar  / Desmarcar Todos");
};
