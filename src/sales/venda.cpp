/*
 * Reads a stored sale in three degrees of strictness, each built on the one before: as it is,
 * refused when gone, and locked as well. Writers take the locked one inside their transaction and
 * add the history line there.
 */
#include "sales/venda.h"

#include "core/forms/versoes.h"

Record LeVenda(int idVenda)
{
    // The lateral join picks the recipient with the highest id, so a sale with recipients 4 and 9
    // shows 9. Being a left join, it keeps a sale that has none, with those columns null.
    return db.first(R"(
        select V.*, OS.cdOS, C.cdContrato, F.nmFilial, P.nmPessoaOriginal as Cliente, P.nmPessoa as nmTratamento,
               P.flPessoaFisica, P.dsEmail,
               case when P.flPessoaFisica then formatarCPF(P.cdCPF) else formatarCNPJ(P.cdCNPJ) end as documento,
               D.idPessoaNFSe, D.idLogradouroNFSe, D.nnEnderecoNFSe, D.dsComplementoNFSe, D.dsPontoRefNFSe, D.flEmitida,
               (select vlVenda from vwfunVenda_Valores where idVenda = V.idVenda) as vlTotal
        from funVenda V
        join vwPessoa P on P.idPessoa = V.idPessoa
        join tbgFilial F on F.idFilial = V.idFilialVende
        left join funOS OS on OS.idOS = V.idOS
        left join cntContrato C on C.idContrato = V.idContrato
        left join lateral (select * from fisDestinatarioNFSe
                           where idVenda = V.idVenda
                           order by idDestinatarioNFSe desc limit 1) D on true
        where V.idVenda = ?)",
                    idVenda);
}

Record ExigeVenda(int idVenda)
{
    const Record venda = LeVenda(idVenda);
    require(bool(venda), "Esta Venda não existe mais.");
    return venda;
}

/// Read after the lock is held, or the total would be the one from before the wait.
Record TravaVenda(int idVenda)
{
    travaLinha(linhaGravada("funVenda", "idVenda", idVenda));
    return ExigeVenda(idVenda);
}

void InsereHistoricoVenda(int idVenda, const QString& Descricao)
{
    try {
        db.call("SPIfunHistoricoVenda",
                {{"@idVenda", idVenda}, {"@idUsuario", Geral.idUsuario}, {"@dsHistorico", Descricao}});
    } catch (const DatabaseError& error) {
        // Thrown on as a refusal and not swallowed, so that the caller does not reach its commit
        // and the change is not stored without its history.
        throw Refusal("Aconteceu um erro ao tentar Gerar o Histórico na Venda: \r\r" + messageOf(error));
    }
}
