#include "billing/instalments/boletosDasParcelas.h"

#include "billing/slips/uBoletoUnificado.h"

Emissao EmiteBoletoDaFilial(const PedidoDeBoleto& pedido, TipoFatura tipo)
{
    if (const int idContaBancaria = ContaHomologada(int(tipo), pedido.idFilialEmite))
        return GerarBoletoContaBancaria(pedido, idContaBancaria);
    return GeraBoleto(db.value("select idBanco from tbgFilial where idFilial = ?", pedido.idFilialEmite).integer(),
                      pedido);
}

void EmiteBoletosDasParcelas(const QList<int>& idFaturas, PedidoDeBoleto pagador,
                             const std::function<Emissao(const PedidoDeBoleto&)>& emite)
{
    for (const int idFatura : idFaturas) {
        pagador.idFatura = idFatura;
        Emissao emissao;
        try {
            emissao = emite(pagador);
        } catch (const DatabaseError& erro) {
            emissao.Erro = messageOf(erro);
        }
        if (!emissao)
            TGeral::MSG_OK("ERRO: Não foi possível gerar um boleto para esta parcela.\r" + emissao.Erro, true);
    }
}

void CancelaBoletoOuDesiste(const Record& boleto)
{
    if (CancelarBoletos(boleto.integer("idBancoBoleto"), boleto.integer("idBoleto")) == Cancelamento::Erro)
        throw Cancelled();
}
