#pragma once

#include "platform/db/Database.h"

/// The data module: the program's one connection.
class TDM {
public:
    TDM();

    Database ADOConnection1;
};

extern TDM DM;
inline Database& db = DM.ADOConnection1;

/// The row of the parameter store `cntParametro`; the empty record, all null, when there is none.
Record LeParametro(const QString& nmParametro);
Record LeParametro(int idParametro);
