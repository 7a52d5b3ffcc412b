/*
 * Starts the shared draft of an order and changes its credit. Both credit methods mark the credit
 * as recalculated, and signal mudouCredito last, so that listeners find the type and the value
 * already settled.
 */
#include "service_orders/editor/RascunhoOS.h"

#include "core/uGeral.h"

void RascunhoOS::comeca(const Record& os, bool nova, bool emAlteracao)
{
    // Replaces the whole state at once. What is not named here, such as certidao and
    // creditoRecalculado, goes back to its default and does not pass from one order to the next.
    // The signals belong to RascunhoOS itself, so their listeners remain.
    static_cast<EstadoDoRascunho&>(*this) = {
        .incluindo = nova,
        .alterando = emAlteracao,
        .OSAssociado = nova || os.flag("flAssociado"),
        .flOSDeMembro = os.flag("flOSDeMembro"),
        .flPessoaFisica = !os || os.flag("flPessoaFisica"),
        .dtOS = os.date("dtOS"),
        .idFilialDestino = nova ? Geral.idFilialUsuario : os.integer("idFilialDestino"),
        .cdContrato = os.text("cdContrato"),
        .idServicoUnicoOS = os.integer("idServicoUnico"),
        .falecido = {os.integer("idContrato"), os.integer("idPessoaFalecida"), os.flag("FalecidoEhTitular")},
        .idFalecidoGravado = os.integer("idPessoaFalecida"),
        .idContratoGravado = os.integer("idContrato"),
        .idTipoOS = os.integer("idTipoOS"),
        .vlCredito = os.decimal("vlCredito"),
    };
}

void RascunhoOS::aplicaCreditoDe(int tipo)
{
    // Any year other than the server's takes the table of the year before: in 2024, an order of
    // 2023 uses DoAnoAnterior.
    const bool doAno = dtOS.year() == Geral.DataServidor().date().year();
    const Credito credito =
        CalculaCredito(falecido, tipo, doAno ? TabelaDeCredito::DoAno : TabelaDeCredito::DoAnoAnterior);
    if (credito.idTipoOS != tipo)
        idTipoOS = credito.idTipoOS;
    vlCredito = credito.vlCredito;
    creditoRecalculado = true;
    mudouCredito();
}

void RascunhoOS::zeraCredito()
{
    vlCredito = 0;
    creditoRecalculado = true;
    mudouCredito();
}
