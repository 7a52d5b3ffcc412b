#pragma once

#include "platform/db/Database.h"

/// A window's save that keeps its own commit when it is left in doubt, with what the window needs to go on as after
/// the save (the key that the record got, say). Its next try asks the server first: stored, the save is done and is
/// not written again; not stored, it is written; while nobody can tell, the doubt is raised again. Another window's
/// doubt never reaches it, since a write that meets one is refused before anything of it is sent.
template <class Kept = bool>
class SaveInDoubt {
public:
    /// Runs the write; the doubt that its own commit raises is kept, with what `keep` gives then, and raised.
    template <class Write, class Keep>
    void write(const Write& write, const Keep& keep)
    {
        try {
            write();
        } catch (const CommitInDoubt& doubt) {
            pending.emplace(doubt, keep());
            throw;
        }
    }
    template <class Write>
    void write(const Write& write)
    {
        this->write(write, [] { return Kept{}; });
    }

    /// Before the next try: what was kept with a save that the server tells stored, or nothing when there was none or
    /// it was not stored. Either way it is no longer in doubt.
    std::optional<Kept> stored(Database& db)
    {
        if (!pending)
            return std::nullopt;
        const std::optional<bool> done = db.outcomeOf(pending->first);
        if (!done)
            throw pending->first;
        auto [doubt, kept] = *std::exchange(pending, std::nullopt);
        return *done ? std::optional<Kept>(std::move(kept)) : std::nullopt;
    }

    void forget() { pending.reset(); }

private:
    std::optional<std::pair<CommitInDoubt, Kept>> pending;
};
