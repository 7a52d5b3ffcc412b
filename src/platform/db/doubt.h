#pragma once

class CommitInDoubt;
class Database;

/// The commit of a connection whose answer the line lost while the server could not be asked what became of it
/// (`CommitInDoubt`). Until the server tells, no transaction of the connection begins: it could do the same work again.
///
/// A doubt belongs to the action whose commit it was, known by the window where the user acted
/// (`Database::actingWindow`). Any action that meets it while the server cannot tell is refused with
/// `EarlierCommitInDoubt`: its own work was not sent. Once the server tells that the work is stored, its deferred work
/// runs, and the owner's next action is the one that learns it (`SettledAsStored`), since it may be the same work
/// again; another window's action goes on with its own. A doubt with no window to own it, or whose window has closed,
/// is told to whichever action comes next, as the connection cannot tell them apart.
class Doubts {
public:
    /// The commit of this transaction has been left in doubt, by the action of the window where the user acts now.
    /// Gives what to raise.
    CommitInDoubt leave(Database& db, const QString& transaction, int backend);
    /// Work deferred to after the commit in doubt, which runs once it is found stored.
    void defer(std::function<void()> work);
    /// As a transaction is to begin: raises `EarlierCommitInDoubt` while the server cannot tell, and `SettledAsStored`
    /// to the owner of work found stored.
    void settleBeforeBegin(Database& db);
    /// What became of the commit: see `Database::outcomeOf`.
    std::optional<bool> outcomeOf(Database& db, const CommitInDoubt& doubt);
    /// Another server cannot tell what became of a commit on this one.
    void forget();

    /// What the server tells of the transaction: true when it committed it, false when it did not, nothing while it
    /// cannot be reached or cannot tell.
    static std::optional<bool> outcome(Database& db, const QString& transaction, int backend);

private:
    /// The window whose action it was. Null when there was none, or it has closed: then any action may be its own.
    struct Owner {
        QPointer<QObject> window;
        bool isActing(Database& db) const;
    };
    struct Open {
        QString transaction;
        int backend;
        Owner owner;
        std::vector<std::function<void()>> afterwards;
    };
    struct Stored {
        QString transaction;
        Owner owner;
    };

    std::optional<Open> unsettled;
    /// A commit that another window's action found stored, whose owner has not yet learnt it.
    std::optional<Stored> untold;
};
