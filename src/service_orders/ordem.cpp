/*
 * Reads an order together with its related names and sums, locks it for a change, and appends
 * lines to its history. `TravaOS` takes the lock and then reads through `LeOS`, so both return
 * rows of the same shape, which `totaisDe` turns into totals. The two history functions write in
 * the name of `Geral.idUsuario` and turn a database error into a `Refusal`, so a caller that lets
 * it pass never reaches its commit.
 */
#include "service_orders/ordem.h"

#include "core/forms/versoes.h"

// What an order may lack, such as contract, cemetery, cause of death or invoice recipient, is
// left-joined and comes back null; the requester, the deceased, type, status, branches and
// attendant are inner-joined, so a missing one gives no row at all. `FalecidoEhTitular` is null
// without a contract. `vlSubTotal` sums quantity times price less discount: 2 × 150 with a
// discount of 20 gives 280, and no components give 0.
Record LeOS(int idOS)
{
    // The three placeholders are filled in the order they stand in the text: invoice type, file
    // type, order. Where several rows could match, one is picked: the lowest bank account key, but
    // the newest recipient and the newest certificate file.
    return db.first(R"(
        select OS.*, OS.idServico as idServicoUnico, SU.dsServico as dsServicoUnico,
               T.nmTipoOS, T.flAssociado, S.nmStatusOS, PA.nmPessoa as nmAtendente, CM.flNatural,
               FP.nmFilial as nmFilialPrestadora, FL.nmFilial as nmFilialRecebedora,
               FL.idBanco, FL.idFilialAdministrativa, CE.nmCemiterio,
               C.cdContrato, C.idStatus as idStatusContrato, C.idPessoa = OS.idPessoaFalecida as FalecidoEhTitular,
               coalesce(fnServicosContrato(OS.idContrato), '') as Servicos,
               coalesce(fnidServicosContrato(OS.idContrato), '') as idServicos,
               exists (select from cntServicoContrato SC
                       join cntServico SS on SS.idServico = SC.idServico
                       where SC.idContrato = OS.idContrato and SS.flSeguro) as flContratoComSeguro,
               PF.nmPessoa as Falecido, PFF.dsApelido as dsApelidoFalecido, PFF.dtNascimento as dtNascimentoFalecido,
               PFF.dtFalecimento, PFF.nnPeso, PFF.nnAltura, PFF.idTipoAposentadoria,
               PFF.idProfissao, PFF.idEstadoCivil, PFF.idReligiao,
               PS.flPessoaFisica, PS.nmPessoaOriginal as nmSolicitante, PS.dsEmail as dsEmailSolicitante,
               case when PS.flPessoaFisica then PS.cdCPF else PS.cdCNPJ end as cdCPFCNPJSolicitante,
               D.idPessoaNFSe, D.idLogradouroNFSe, D.nnEnderecoNFSe, D.dsComplementoNFSe, D.dsPontoRefNFSe,
               (select concat_ws(', ', nmLogradouro, nmBairro, nmCidadeUF)
                from vwEndereco
                where idLogradouro = D.idLogradouroNFSe) as dsEnderecoNFSe,
               coalesce(D.flEmitida, false) as flEmitida,
               (select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0)
                from funComponenteOs
                where idOS = OS.idOS) as vlSubTotal,
               (select min(CB.idContaBancaria)
                from finContaBancaria CB
                join finContaBancariaTipoFatura CBT on CBT.idContaBancaria = CB.idContaBancaria
                join finContaBancariaFilial CBF on CBF.idContaBancaria = CB.idContaBancaria
                where CB.flHomologada and CBT.idTipoFatura = ? and CBF.idFilial = OS.idFilialDestino
               ) as idContaBancaria,
               (select nmArquivo
                from funArquivoOS
                where idOS = OS.idOS and idTipoArquivo = ?
                order by idArquivoOS desc limit 1) as nmArquivoCertidao
        from funOS OS
        join vwPessoa PS on PS.idPessoa = OS.idPessoaSolicitante
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        join funStatusOS S on S.idStatusOS = OS.idStatusOS
        join tbgFilial FP on FP.idFilial = OS.idFilialCadastro
        join tbgFilial FL on FL.idFilial = OS.idFilialDestino
        join tbgPessoa PA on PA.idPessoa = OS.idUsuarioCadastro
        join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
        left join tbgPessoaFisica PFF on PFF.idPessoa = OS.idPessoaFalecida
        left join funCausaMorte CM on CM.idCausaMorte = OS.idCausaMorte
        left join funCemiterio CE on CE.idCemiterio = OS.idCemiterio
        left join cntContrato C on C.idContrato = OS.idContrato
        left join cntServico SU on SU.idServico = OS.idServico
        left join lateral (select * from fisDestinatarioNFSe
                           where idOS = OS.idOS
                           order by idDestinatarioNFSe desc limit 1) D on true
        where OS.idOS = ?)",
                    idTipoFaturaOS, TipoArquivoOS::CertidaoDeObito, idOS);
}

/// Read after the lock is held, or the sums would be those from before the wait.
Record TravaOS(int idOS)
{
    require(bool(travaLinha(linhaGravada("funOS", "idOS", idOS))), "Esta OS não existe mais.");
    return LeOS(idOS);
}

// Needs a row from `LeOS` or `TravaOS`, since `vlSubTotal` is computed there and is no column a
// plain read of `funOS` is known to give. The values go in by position, so their order has to
// follow the fields of `TotaisOS`.
TotaisOS totaisDe(const Record& os)
{
    return {os.decimal("vlSubTotal"), os.decimal("vlCredito"), os.decimal("vlCreditoTaxaDoExequor"),
            os.decimal("vlDesconto"), os.integer("idTipoOS") == TipoOS::Doacao};
}

void InsereHistoricoOS(int idOS, const QString& Descricao)
{
    try {
        db.call("SPIfunHistoricoOs2", {{"@dsHistorico", Descricao}, {"@idOs", idOS}, {"@idPessoa", Geral.idUsuario}});
    } catch (const DatabaseError& error) {
        // Once this is thrown the error is no longer a `DatabaseError`, so a caller's handler for
        // that type does not see it.
        throw Refusal("Aconteceu um erro ao tentar Gerar o Histórico na OS: \r\r" + messageOf(error));
    }
}

void InsereHistoricosOS(int idOS, const QStringList& Descricoes)
{
    std::vector<Params> linhas;
    // These rows go straight to the table, without the procedure used for a single line, yet carry
    // the same three keys and keep the order of `Descricoes`.
    for (const QString& Descricao : Descricoes)
        linhas.push_back({{"@dsHistorico", Descricao}, {"@idOs", idOS}, {"@idPessoa", Geral.idUsuario}});
    try {
        db.insertRows("funHistoricoOS", linhas);
    } catch (const DatabaseError& error) {
        throw Refusal("Aconteceu um erro ao tentar Gerar o Histórico na OS: \r\r" + messageOf(error));
    }
}
