#pragma once

#include "core/forms/versoes.h"

/// A set of members that hangs on one record, which a window shows as a list with check boxes and saves by one
/// button: the plans that a reference service stands for, the companies that use an order type, the branches that a
/// service regional serves, the services of a group.
struct Conjunto {
    /// The record that the set hangs on, as `linhaGravada` names it. Every save of the set takes its lock first,
    /// through `travaLinha`, so that the set stands still between the read and the writes.
    Sql dono;
    /// The members stored now, as one column of keys.
    Sql membros;
    /// Adds one member, in the save's transaction.
    std::function<void(int)> poe;
    /// Takes one away. A set whose member leaves only for another set, as a service leaves its group, has none, and
    /// then a box unticked changes nothing.
    std::function<void(int)> tira = {};
};

/// Writes, in a transaction (a savepoint of the save's), what the user changed against what the window showed:
/// `mostrados` are the members that it showed ticked, `marcados` those ticked now. A member ticked that was shown
/// unticked is added, one unticked that was shown ticked is taken away, and one that was never shown, or shown and left
/// as it was, is left alone. Decided under the owner's lock, on the set read again: what another workstation added or
/// took away meanwhile stays, a member that it added too is not added twice, and one that it took away too is no error.
/// Refused when the owner is gone. Gives back the members ticked that it left out, since the set held them by then,
/// for a window that names them; a page that only adds to a set shows none ticked (`mostrados` empty).
QList<int> gravaMarcados(const Conjunto& conjunto, const QList<int>& mostrados, const QList<int>& marcados);

/// A set kept as a table of links, one row for each member, whose procedures take "@" and the two columns.
struct Vinculos {
    QString tabela;
    QString colunaDoDono;
    QString colunaDoMembro;
    QString inclusao;
    /// Deletes the links of one member. A set whose window only adds to it has none.
    QString exclusao = {};
    /// What the user reads when the inclusion is refused; the procedure's own words when it is empty.
    QString seRecusar = {};

    /// The set of `idDono`, which hangs on the row `dono`.
    Conjunto de(const Sql& dono, int idDono) const;
};
