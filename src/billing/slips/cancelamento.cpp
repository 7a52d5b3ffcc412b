#include "billing/slips/cancelamento.h"

#include "core/uGeral.h"

Cancelamento TentaCancelar(const std::function<Cancelamento()>& trabalho)
{
    try {
        Transaction transaction(db);
        const Cancelamento resultado = trabalho();
        transaction.commit();
        return resultado;
    } catch (const MayBeStored&) {
        // The cancellation may be stored: told so by the guard, never as one that failed.
        throw;
    } catch (const std::exception& erro) {
        AvisaErroDeCobranca(messageOf(erro));
        return Cancelamento::Erro;
    }
}

void AvisaErroDeCobranca(const QString& motivo)
{
    db.afterTransaction([motivo] { TGeral::MSG_OK("ERRO: " + motivo, true); });
}
