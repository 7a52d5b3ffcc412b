/*
 * Keeps the stored budget, the typed state and the session's memory in step. Loading replaces the
 * row and lines, rebuilds `estado` from them and from `sessao`, and then raises `mudou`.
 */
#include "service_orders/budget/ContextoOrcamento.h"

void ContextoOrcamento::le(int key)
{
    row = key > 0 ? LeOrcamento(key) : Record();
    lines = key > 0 ? LeLinhasDoOrcamento(key) : Rows();
}

EstadoDoOrcamento ContextoOrcamento::guardado() const
{
    EstadoDoOrcamento novo;
    novo.idTipoOS = sessao.idTipoOS;
    novo.titularFalecido = sessao.titularFalecido;
    novo.flAssociado = sessao.flAssociado;
    novo.idPessoaFalecida = row.integer("idFalecido");
    novo.idPessoaSolicitante = row.integer("idSolicitante");
    novo.idContrato = row.integer("idContrato");
    novo.cdContrato = row.text("cdContrato");
    novo.idServicos = ServicosDoContrato(novo.idContrato);
    novo.vlCredito = row.decimal("vlCredito");
    novo.vlCreditoTaxaDoExequor = row.decimal("vlCreditoTaxaDoExequor");
    return novo;
}

void ContextoOrcamento::carrega(int key)
{
    le(key);
    // Loading the same budget again keeps what the last pick made known; another key resets it.
    // The initial -1 matches no key, so the first load resets it too.
    if (sessao.idOrcamento != key)
        sessao = {key};
    estado = guardado();
    mudou();
}

void ContextoOrcamento::limpa()
{
    le(0);
    estado = {};
    sessao = {0};
    mudou();
}

void ContextoOrcamento::gravado(int key)
{
    // A new budget goes from key 0 to, say, 57. Without this, the next carrega(57) would take it
    // for another budget and forget its type.
    sessao = {key, estado.idTipoOS, estado.titularFalecido, estado.flAssociado};
}

void ContextoOrcamento::escolheContrato(int idContrato, const QString& cdContrato)
{
    if (idContrato == estado.idContrato) {
        estado.cdContrato = cdContrato;
        estado.idServicos = ServicosDoContrato(idContrato);
    } else if (row && idContrato == row.integer("idContrato") && !estado.falecidoEscolhido) {
        // The people of the window stay as they were typed: the deceased, not picked since, is the stored one, or none.
        EstadoDoOrcamento volta = guardado();
        volta.idPessoaFalecida = estado.idPessoaFalecida;
        volta.idPessoaSolicitante = estado.idPessoaSolicitante;
        estado = volta;
    } else {
        estado.trocaContrato(idContrato, cdContrato);
    }
}

void ContextoOrcamento::recarrega()
{
    const int key = idOrcamento();
    le(key);
    // Only this credit is taken from the row again; the rest of the state stays as typed.
    estado.vlCreditoTaxaDoExequor = row.decimal("vlCreditoTaxaDoExequor");
    mudou();
}
