#include "sales/provided/servicosDaVenda.h"

#include "sales/venda.h"

namespace {

void insere(int idVenda, const Record& servico, const PernaEscolhida& perna)
{
    db.call("SPIfunServicoPrestadoVenda", ParametrosDaPerna(servico, perna, false)
                                              .set("@idVenda", idVenda)
                                              .set("@idUsuarioCadastro", Geral.idUsuario)
                                              .set("@dtCadastro", Geral.DataServidor()));
}

/// A daily rate takes the place of these rows' executor's bonus; they must be the sale's.
void substitui(int idVenda, const ServicoPrestadoEscolhido& escolhido)
{
    for (const int chave : escolhido.substituidos)
        if (SubstituidaPelaDiaria(db.first("select idCarreiraExecutante from funServicoPrestadoVenda "
                                           "where idServicoPrestadoVenda = ? and idVenda = ?",
                                           chave, idVenda),
                                  escolhido))
            db.call("SPUfunServicoPrestadoVendaValorComisao", {{"@idServicoPrestadoVenda", chave}});
}

/// The dialog decided on the sale as it had read it; another workstation may have changed it since.
void exigeAindaUnico(int idVenda, const Record& servico, int idServicoPrestadoDaLinha)
{
    if (servico.flag("flUnico"))
        ExigeServicoUnico(
            servico,
            db.value("select count(*) from funServicoPrestadoVenda where idVenda = ? and idServicoPrestado = ?",
                     idVenda, servico["idServicoPrestado"])
                .integer(),
            idServicoPrestadoDaLinha, DonoDoServico::Venda);
}

QString nomeDo(const Record& servico)
{
    return servico.text("nmServicoPrestado").trimmed();
}

} // namespace

Rows LeServicosDaVenda(int idVenda)
{
    return db.query(Geral.SalvaTextoSQL(Sql(R"(
        select SPV.*, btrim(V.nnVeiculo) || ' - ' || btrim(V.dsPlaca) as Veiculo, F.nmFilial, SP.nmServicoPrestado,
               coalesce(FE.nmFuncionario, SPV.nmExecutante) as Executa, FA.nmFuncionario as Auxilia, U.nmLogin
        from funServicoPrestadoVenda SPV
        join funVenda VE on VE.idVenda = SPV.idVenda
        left join dbFolha.folCarreira CA on CA.idCarreira = SPV.idCarreiraAjudante
        left join dbFolha.folFuncionario FA on FA.idFuncionario = CA.idFuncionario
        left join dbFolha.folCarreira CE on CE.idCarreira = SPV.idCarreiraExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = CE.idFuncionario
        left join frtVeiculo V on V.idVeiculo = SPV.idVeiculo
        join tbgFilial F on F.idFilial = SPV.idFilialPrestadora
        join funServicoPrestado SP on SP.idServicoPrestado = SPV.idServicoPrestado
        join segUsuario U on U.idPessoa = SPV.idUsuarioCadastro
        where SPV.idVenda = ?
        order by SPV.idServicoPrestadoVenda)",
                                            idVenda),
                                        "CadVenda_MontaServicosPrestados.sql"));
}

void IncluiServicoDaVenda(int idVenda, const ServicoPrestadoEscolhido& escolhido)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    exigeAindaUnico(idVenda, escolhido.servico, 0);
    substitui(idVenda, escolhido);
    insere(idVenda, escolhido.servico, escolhido.primeira);
    InsereHistoricoVenda(idVenda, "INCLUSÃO DE SERVIÇO PRESTADO: " + nomeDo(escolhido.servico));
    if (escolhido.segunda) {
        insere(idVenda, escolhido.servico, *escolhido.segunda);
        InsereHistoricoVenda(idVenda, "INCLUSÃO DE SERVIÇO PRESTADO - 2º VEICULO: " + nomeDo(escolhido.servico));
    }
    transaction.commit();
}

void AlteraServicoDaVenda(int idVenda, int idServicoPrestadoVenda, const ServicoPrestadoEscolhido& escolhido)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    const Record antes =
        db.first("select * from funServicoPrestadoVenda where idServicoPrestadoVenda = ? and idVenda = ?",
                 idServicoPrestadoVenda, idVenda);
    require(bool(antes), "Este serviço prestado não existe mais.");
    exigeAindaUnico(idVenda, escolhido.servico, antes.integer("idServicoPrestado"));
    substitui(idVenda, escolhido);
    // A row whose bonus a daily rate took away keeps it away, even when the daily rate has just taken it.
    const bool zerada =
        db.value("select flComissaoZerada from funServicoPrestadoVenda where idServicoPrestadoVenda = ?",
                 idServicoPrestadoVenda)
            .flag();
    Params parametros = ParametrosDaPerna(escolhido.servico, escolhido.primeira, zerada).set("@idVenda", idVenda);
    // The route is told apart as it was typed, letter case and all, from what is stored.
    const QString mudou = DiferencasDoServico(
        antes, Params(parametros).set("@dsDe", escolhido.primeira.dsDe).set("@dsPara", escolhido.primeira.dsPara));
    db.call("SPUfunServicoPrestadoVenda", parametros.set("@idServicoPrestadoVenda", idServicoPrestadoVenda));
    InsereHistoricoVenda(idVenda, "ALTERAÇÃO DE SERVIÇO PRESTADO: " + mudou);
    transaction.commit();
}

void ExcluiServicoDaVenda(int idVenda, int idServicoPrestadoVenda)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    const Record linha = db.first(R"(
        select SP.nmServicoPrestado
        from funServicoPrestadoVenda SPV
        join funServicoPrestado SP on SP.idServicoPrestado = SPV.idServicoPrestado
        where SPV.idServicoPrestadoVenda = ? and SPV.idVenda = ?)",
                                  idServicoPrestadoVenda, idVenda);
    require(bool(linha), "Este serviço prestado não existe mais.");
    db.call("SPDfunServicoPrestadoVenda", {{"@idServicoPrestadoVenda", idServicoPrestadoVenda}});
    InsereHistoricoVenda(idVenda, "EXCLUSÃO DO SERVIÇO PRESTADO: " + nomeDo(linha));
    transaction.commit();
}
