#include "core/uDM.h"

#include "platform/widgets/events.h"

TDM DM;

TDM::TDM()
{
    ADOConnection1.runDeferred = [](const Handler& work) { guarded(work); };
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
