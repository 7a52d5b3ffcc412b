/*
 * Decides whether a paid instalment may be reversed and runs the reversal in the database.
 */
#include "service_orders/reversal/estorno.h"

#include "core/uGeral.h"

bool podeEstornar(const Rows& parcelas, int linha)
{
    const auto paga = [&](int i) { return !parcelas[i].isNull("dtPago"); };
    // With rows paid, paid, open, only index 1 passes. The size is compared first so that nothing
    // is read past the last row, and an index of -1 is refused.
    return linha >= 0 && linha < parcelas.size() && paga(linha) && (linha + 1 == parcelas.size() || !paga(linha + 1));
}

void EstornaParcela(int idFatura, const QString& motivo)
{
    Transaction transaction(db);
    db.call("SPNcntEstorno",
            {{"@dtEstorno", Geral.DataServidor()},
             {"@dsComentario", motivo},
             {"@idAutorizado", Geral.idUsuario},
             {"@idFatura", idFatura},
             {"@nmLoginConectado", Geral.nmLogin}},
            "Erro na tentativa de Estorno!");
    transaction.commit();
}
