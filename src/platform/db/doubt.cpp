#include "platform/db/doubt.h"

#include "platform/db/Database.h"

#include <libpq-fe.h>

namespace {

const QString earlierCommitInDoubt =
    "Uma gravação anterior ficou em dúvida quando a conexão com o banco de dados caiu, e ainda não foi possível saber "
    "se ela foi concluída. Esta operação não foi feita, para que aquela não seja feita duas vezes, e o que foi "
    "digitado foi mantido.\n\nTente de novo quando a conexão voltar.";
const QString settledAsStored =
    "A gravação que a queda da conexão deixou em dúvida foi concluída: o que foi feito então está gravado, e esta "
    "operação não foi feita.\n\nConfira se ela ainda é necessária antes de fazê-la de novo.";

} // namespace

EarlierCommitInDoubt::EarlierCommitInDoubt() : Refusal(earlierCommitInDoubt) {}

bool Doubts::Owner::isActing(Database& db) const
{
    QObject* const now = db.actingWindow ? db.actingWindow() : nullptr;
    return !window || !now || window == now;
}

CommitInDoubt Doubts::leave(Database& db, const QString& transaction, int backend)
{
    unsettled = Open{transaction, backend, {db.actingWindow ? db.actingWindow() : nullptr}, {}};
    return CommitInDoubt(transaction, backend);
}

void Doubts::defer(std::function<void()> work)
{
    unsettled->afterwards.push_back(std::move(work));
}

/// A transaction that begins while a commit is in doubt could do the same work again: the server is asked first.
/// Stored, the doubt's deferred work runs; the action whose commit it was, which the clerk was told may be stored,
/// learns that it is and is not done, and decides. Another window's action, whose work is its own, begins, as it
/// does when the commit was not stored.
void Doubts::settleBeforeBegin(Database& db)
{
    if (unsettled) {
        const std::optional<bool> stored = outcome(db, unsettled->transaction, unsettled->backend);
        if (!stored)
            throw EarlierCommitInDoubt();
        const Open settled = *std::exchange(unsettled, std::nullopt);
        if (!*stored)
            return;
        {
            // What that work commits is the earlier action's: the action that begins now has stored nothing yet, and a
            // failure of it is not told as stored.
            const QScopedValueRollback notThisActions(db.countingCommits, false);
            for (const auto& work : settled.afterwards)
                db.runDeferred(work, true);
        }
        untold = Stored{settled.transaction, settled.owner};
    }
    if (untold && untold->owner.isActing(db)) {
        untold.reset();
        throw SettledAsStored(settledAsStored);
    }
}

std::optional<bool> Doubts::outcomeOf(Database& db, const CommitInDoubt& doubt)
{
    const std::optional<bool> stored = outcome(db, doubt.transaction, doubt.backend);
    if (!stored)
        return stored;
    // The owner learns it now, in words of its own.
    if (untold && untold->transaction == doubt.transaction)
        untold.reset();
    if (unsettled && unsettled->transaction == doubt.transaction)
        if (const Open settled = *std::exchange(unsettled, std::nullopt); *stored)
            for (const auto& work : settled.afterwards)
                db.runDeferred(work, true);
    return stored;
}

void Doubts::forget()
{
    unsettled.reset();
    untold.reset();
}

/// A transaction still in progress is held by a process whose line the server has not yet seen fall, and which never
/// got its commit: ended now, it rolls back, unless it is committing at that moment.
std::optional<bool> Doubts::outcome(Database& db, const QString& transaction, int backend)
{
    try {
        if (db.inTransaction() || PQstatus(db.connection) != CONNECTION_OK)
            db.connect();
        else
            db.ensureConnected();
        const Sql status("select pg_xact_status(?::text::xid8)", transaction);
        QString now = db.send(status).at(0, 0).text();
        if (now == "in progress") {
            db.send(Sql("select pg_terminate_backend(pid, 5000) from pg_stat_activity "
                        "where pid = ? and backend_xid = xid(?::text::xid8)",
                        backend, transaction));
            now = db.send(status).at(0, 0).text();
        }
        if (now == "committed" || now == "aborted")
            return now == "committed";
    } catch (const DatabaseError&) {
        // Nobody can tell yet: the server cannot be reached, or will not end that process.
    }
    return std::nullopt;
}
