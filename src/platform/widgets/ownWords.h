#pragma once

#include "platform/db/Database.h"

/// Runs a step whose failure a handler tells in words of its own: a `Failure` that leaves the step before anything has
/// been committed on `db` is thrown again as the Refusal that `told` makes of it. A Refusal keeps its own words. What
/// fails once the step has committed leaves as it is, so that the guard tells the work as stored and then what failed;
/// and so do the doubt and the settled notice, which are no failure of the work.
template <class Failure = Error, class Step>
auto inOwnWords(const Database& db, const Step& step,
                const std::type_identity_t<std::function<Refusal(const Failure&)>>& told) -> decltype(step())
{
    const quint64 before = db.commits();
    try {
        return step();
    } catch (const Refusal&) {
        throw;
    } catch (const MayBeStored&) {
        throw;
    } catch (const Failure& failure) {
        if (db.commits() != before)
            throw;
        throw told(failure);
    }
}

/// The same, with the same words whatever failed.
template <class Failure = Error, class Step>
auto inOwnWords(const Database& db, const Step& step, const QString& words, Refusal::Icon icon = Refusal::error)
    -> decltype(step())
{
    return inOwnWords<Failure>(db, step, [&](const Failure&) { return Refusal(words, icon); });
}
