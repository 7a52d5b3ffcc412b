/*
 * Puts the invoice keys into one query value: 12 and 15 give "faturasOS=12@15".
 */
#include "core/documents/ufrmEnvioEmail.h"

QString TfrmEnvioEmail::path() const
{
    QStringList keys;
    for (const int idFatura : Faturas)
        keys << QString::number(idFatura);
    return "/adm/Boletos.aspx?faturasOS=" + keys.join('@');
}
