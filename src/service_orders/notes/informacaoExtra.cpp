/*
 * Writes notes through stored procedures, one to insert and one to change, both fed from the same
 * parameter list. No transaction is opened here; a caller that writes more than the note has to
 * bring its own.
 */
#include "service_orders/notes/informacaoExtra.h"

#include "core/uGeral.h"

namespace {

// The date is the server's, not the workstation's.
Params parametrosDe(const InformacaoExtra& nota)
{
    return {{"@idOS", nota.idOS},
            {"@idTipoInclusao", nota.idTipoInclusao},
            {"@idTipoAssunto", nota.idTipoAssunto},
            {"@nmCliente", nota.nmCliente},
            {"@dsInformacao", nota.dsInformacao},
            {"@vlNota", nota.vlNota},
            {"@idUsuario", nota.idUsuario},
            {"@idFilial", nota.idFilial},
            {"@dtRegistro", Geral.DataServidor()}};
}

} // namespace

void InsereInforExtra(const InformacaoExtra& nota, const QString& seRecusada)
{
    db.call("SPIfunInformacaoExtra", parametrosDe(nota), seRecusada);
}

void AlteraInforExtra(int idInforExtra, const InformacaoExtra& nota)
{
    db.call("SPUfunInformacaoExtra", parametrosDe(nota).set("@idInforExtra", idInforExtra),
            "Tentativa de Alterar falhou!");
}
