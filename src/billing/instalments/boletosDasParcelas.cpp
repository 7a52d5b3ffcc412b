/*
 * Issues and cancels the slips of instalments, and fits the outcome to what each caller can bear.
 * Issuing reports failures to the user and goes on. Cancelling goes through BoletosPorCancelar,
 * which leaves out slips already cancelled, and a failure ends in Cancelled, in false or in an
 * Error, depending on the method called.
 */
#include "billing/instalments/boletosDasParcelas.h"

#include "billing/slips/gerador.h"
#include "billing/slips/uBoletoUnificado.h"

std::vector<Emissao> EmiteBoletosDaFilial(const std::vector<PedidoDeBoleto>& pedidos, TipoFatura tipo)
{
    if (pedidos.empty())
        return {};
    // The first request decides the branch, so all requests of one call must come from the same
    // one. A nonzero account from ContaHomologada wins over the branch's bank.
    const int idFilialEmite = pedidos.front().idFilialEmite;
    if (const int idContaBancaria = ContaHomologada(int(tipo), idFilialEmite))
        return GerarBoletosContaBancaria(pedidos, idContaBancaria);
    return GeraBoletos(db.value("select idBanco from tbgFilial where idFilial = ?", idFilialEmite).integer(), pedidos);
}

void EmiteBoletosDasParcelas(const QList<int>& idFaturas, PedidoDeBoleto pagador, const EmissorDeBoletos& emite)
{
    if (idFaturas.isEmpty())
        return;
    std::vector<PedidoDeBoleto> pedidos;
    for (const int idFatura : idFaturas) {
        // `pagador` is a copy used as a template: the requests differ only in the invoice key.
        pagador.idFatura = idFatura;
        pedidos.push_back(pagador);
    }
    std::vector<Emissao> emissoes;
    try {
        emissoes = emite(pedidos);
    } catch (const DatabaseError& erro) {
        // A database error counts as a failure of every request, so the user gets one message for
        // each instalment and the exception stops here.
        emissoes.assign(pedidos.size(), {false, messageOf(erro)});
    }
    for (const Emissao& emissao : emissoes)
        if (!emissao)
            TGeral::MSG_OK("ERRO: Não foi possível gerar um boleto para esta parcela.\r" + emissao.Erro, true);
}

void CancelaBoletoOuDesiste(const Record& boleto)
{
    if (CancelarBoletos(boleto.integer("idBancoBoleto"), boleto.integer("idBoleto")) == Cancelamento::Erro)
        throw Cancelled();
}

Rows BoletosPorCancelar(const QList<int>& idFaturas)
{
    return db.query(R"(
        select B.idBancoBoleto, B.idBoleto
        from vwBoletoUnificado B
        where B.idFatura = any(?)
          and not slip_has_movement(B.idBancoBoleto, B.idBoleto, ?)
        order by B.idBoleto)",
                    idFaturas, MovimentoDeBoleto::Cancelamento);
}

void CancelaBoletosDasFaturas(const QList<int>& idFaturas)
{
    // The first failure throws, so the slips after it are not tried, while those before it have
    // already been through CancelarBoletos.
    for (const Record& boleto : BoletosPorCancelar(idFaturas))
        CancelaBoletoOuDesiste(boleto);
}

bool CancelaBoletosDaFaturaPaga(int idFatura)
{
    // The whole loop runs as one attempt inside TentaCancelar and stops at the first error. With
    // no slip to cancel it counts as cancelled, and the method gives true.
    const Cancelamento resultado = TentaCancelar([idFatura] {
        for (const Record& boleto : BoletosPorCancelar({idFatura}))
            if (CancelarBoletos(boleto.integer("idBancoBoleto"), boleto.integer("idBoleto")) == Cancelamento::Erro)
                return Cancelamento::Erro;
        return Cancelamento::Cancelado;
    });
    return resultado != Cancelamento::Erro;
}

void CancelaBoletosDaFaturaBaixada(int idFatura, const QString& cdReferencia)
{
    if (!CancelaBoletosDaFaturaPaga(idFatura))
        throw Error("ERRO ao cancelar boletos da fatura '" + cdReferencia.trimmed() + "'  ");
}
