/*
 * Saves the difference between what a window showed and what is ticked now, one member at a time,
 * through the functions of a Conjunto. Vinculos::de makes those functions for a table of links,
 * from the names of its columns and procedures.
 */
#include "core/forms/marcados.h"

QList<int> gravaMarcados(const Conjunto& conjunto, const QList<int>& mostrados, const QList<int>& marcados)
{
    Transaction transaction(db);
    require(bool(travaLinha(conjunto.dono, "for no key update")), "Este registro não existe mais.");
    // Shown 1 and 2, ticked 2, 3 and 4, stored 1, 2 and 4: 1 is taken away, 2 is left alone, 3 is
    // added, and 4 is given back.
    const QList<int> guardados = db.query(Sql("select membro from (?) M(membro)", conjunto.membros)).integers("membro");
    if (conjunto.tira)
        for (const int membro : mostrados)
            if (!marcados.contains(membro) && guardados.contains(membro))
                conjunto.tira(membro);
    QList<int> deixados;
    for (const int membro : marcados) {
        if (mostrados.contains(membro))
            continue;
        if (guardados.contains(membro))
            deixados << membro;
        else
            conjunto.poe(membro);
    }
    transaction.commit();
    return deixados;
}

Conjunto Vinculos::de(const Sql& dono, int idDono) const
{
    const auto parametros = [idDono, dono = '@' + colunaDoDono, membro = '@' + colunaDoMembro](int idMembro) {
        return Params{{dono, idDono}, {membro, idMembro}};
    };
    // The functions hold copies of the names and not the Vinculos itself, so the set can outlive
    // it.
    Conjunto conjunto{.dono = dono,
                      .membros = Sql("select ? from ? where ? = ?", Sql::name(colunaDoMembro), Sql::name(tabela),
                                     Sql::name(colunaDoDono), idDono),
                      .poe = [parametros, inclusao = inclusao, seRecusar = seRecusar](int membro) {
                          if (seRecusar.isEmpty())
                              db.call(inclusao, parametros(membro));
                          else
                              db.call(inclusao, parametros(membro), seRecusar);
                      }};
    // Without a procedure tira stays empty, and gravaMarcados then skips the removals.
    if (!exclusao.isEmpty())
        conjunto.tira = [parametros, exclusao = exclusao](int membro) { db.call(exclusao, parametros(membro)); };
    return conjunto;
}
