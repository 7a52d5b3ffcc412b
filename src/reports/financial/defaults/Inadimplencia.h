#pragma once

#include "platform/db/Sql.h"

/// The queries on the unpaid instalments of orders in default.
///
/// Default is decided for the order, apart for its own instalments and for those of its agreements. Then all of them
/// that fall due in the period are listed, overdue or not.
struct Inadimplencia {
    /// The due dates, both days whole. The end may be left open.
    QDate de, ate;
    /// An order counts when one of these branches receives it or has registered it.
    QList<int> filiais;
    /// Lines that start with "and", on the order O, its receiving branch FL and its requester P.
    Sql condicoes;
    /// Otherwise an order's own instalments lapse after five years. Those of an agreement never do.
    bool incluiCincoAnos = false;

    /// A row for each instalment, by order and due date.
    Sql relatorio() const;
    /// The same by receiving branch, the largest debt first. `qtdOS` counts instalments.
    Sql ranking(bool alfabetico) const;
    /// The instalments to hand to the collection service. With no end date, only those already overdue.
    Sql planilhaDeCobranca() const;
    /// The collection notes of the orders with these numbers.
    static Sql historicoDeCobranca(const QList<int>& cdOS);

private:
    Sql parcelas(const Sql& limite) const;
    Sql emAberto(const Sql& atraso) const;
    Sql diaSeguinteAoFim(const char* semFim) const;
};
