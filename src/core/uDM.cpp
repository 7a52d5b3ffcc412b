#include "core/uDM.h"

#include "platform/widgets/events.h"

TDM DM;

TDM::TDM()
{
    // What follows a commit and fails leaves the work before it stored, and says so.
    ADOConnection1.runDeferred = [](const Handler& work, bool followsACommit) {
        if (followsACommit)
            guardedAfterCommit(work, "A alteração foi gravada.", "concluir a operação");
        else
            guarded(work);
    };
    // A user's action that has stored work on this connection is told as stored, whatever fails after it.
    countCommitsWith([this] { return ADOConnection1.commits(); });
    ADOConnection1.actingWindow = [] { return windowInFront(); };
}

Record LeParametro(const QString& nmParametro)
{
    return db.first("select * from cntParametro where same_name(nmParametro, ?) order by idParametro", nmParametro);
}

Record LeParametro(int idParametro)
{
    return db.first("select * from cntParametro where idParametro = ?", idParametro);
}
