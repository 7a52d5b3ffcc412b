#include "service_orders/budget/ContextoOrcamento.h"

void ContextoOrcamento::le(int key)
{
    row = key > 0 ? LeOrcamento(key) : Record();
    lines = key > 0 ? LeLinhasDoOrcamento(key) : Rows();
}

void ContextoOrcamento::carrega(int key)
{
    le(key);
    if (sessao.idOrcamento != key)
        sessao = {key};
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
    estado = novo;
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
    sessao = {key, estado.idTipoOS, estado.titularFalecido, estado.flAssociado};
}

void ContextoOrcamento::recarrega()
{
    const int key = idOrcamento();
    le(key);
    estado.vlCreditoTaxaDoExequor = row.decimal("vlCreditoTaxaDoExequor");
    mudou();
}
