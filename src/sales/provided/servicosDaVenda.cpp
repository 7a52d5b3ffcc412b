/*
 * Reads the services performed for a sale and includes, alters or excludes them. The three writes
 * share one sequence: open a transaction, lock the sale, check what must be checked, change the
 * line through LinhaDoServico, record it in the sale's history and commit. Line and history entry
 * are thus stored together or not at all. The checks come after the lock, since an answer obtained
 * before it could be outdated by the time of the write.
 */
#include "sales/provided/servicosDaVenda.h"

#include "sales/venda.h"

namespace {

/// The dialog decided on the sale as it had read it; another workstation may have changed it since.
void exigeAindaUnico(int idVenda, const Record& servico, int idServicoPrestadoDaLinha)
{
    // Counts the service's lines in the sale as stored now. The last id tells the check which
    // service the altered line already holds, as that line is itself among those counted; an
    // inclusion passes 0.
    if (servico.flag("flUnico"))
        ExigeServicoUnico(servico, LinhaDoServico::conta(DonoDoServico::Venda, idVenda, servico),
                          idServicoPrestadoDaLinha, DonoDoServico::Venda);
}

} // namespace

Rows LeServicosDaVenda(int idVenda)
{
    // Left joins keep lines without vehicle, assistant or registered executor. Executa prefers the
    // employee's name and falls back on the name stored in the line itself. Veiculo is null if
    // number or plate is null.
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
    // Runs once, before the first insertion. A second vehicle adds another line of the same
    // service, which would be counted if the check were repeated between the two.
    exigeAindaUnico(idVenda, escolhido.servico, 0);
    LinhaDoServico::substitui(DonoDoServico::Venda, idVenda, escolhido);
    LinhaDoServico::insere(DonoDoServico::Venda, idVenda, escolhido.servico, escolhido.primeira);
    InsereHistoricoVenda(idVenda, "INCLUSÃO DE SERVIÇO PRESTADO: " + NomeDoServico(escolhido.servico));
    // A choice with two vehicles leaves two lines and two history entries, all in this one
    // transaction.
    if (escolhido.segunda) {
        LinhaDoServico::insere(DonoDoServico::Venda, idVenda, escolhido.servico, *escolhido.segunda);
        InsereHistoricoVenda(idVenda, "INCLUSÃO DE SERVIÇO PRESTADO - 2º VEICULO: " + NomeDoServico(escolhido.servico));
    }
    transaction.commit();
}

void AlteraServicoDaVenda(int idVenda, int idServicoPrestadoVenda, const ServicoPrestadoEscolhido& escolhido,
                          const VersoesLidas& lida)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    // Comes before any reading or writing of the line, so an alteration based on outdated data
    // stops with nothing changed.
    lida.exige();
    // The line as stored before the change: it gives the uniqueness check the present service, and
    // altera the state to start from. It has to be read before substitui and altera write.
    const Record antes = LinhaDoServico::le(DonoDoServico::Venda, idVenda, idServicoPrestadoVenda);
    exigeAindaUnico(idVenda, escolhido.servico, antes.integer("idServicoPrestado"));
    LinhaDoServico::substitui(DonoDoServico::Venda, idVenda, escolhido);
    const QString mudou =
        LinhaDoServico::altera(DonoDoServico::Venda, idVenda, idServicoPrestadoVenda, antes, escolhido);
    InsereHistoricoVenda(idVenda, "ALTERAÇÃO DE SERVIÇO PRESTADO: " + mudou);
    transaction.commit();
}

void ExcluiServicoDaVenda(int idVenda, int idServicoPrestadoVenda)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    // The history text comes from the deletion itself, as the line can no longer be read
    // afterwards.
    const QString servico = LinhaDoServico::exclui(DonoDoServico::Venda, idVenda, idServicoPrestadoVenda);
    InsereHistoricoVenda(idVenda, "EXCLUSÃO DO SERVIÇO PRESTADO: " + servico);
    transaction.commit();
}
