/*
 * Tells the attendant, in message boxes, what the database holds about a contract, its requester
 * and the deceased. Most functions take a bare key and run one query. VerificaDepoisDeGravar
 * instead builds three Sql statements from the saved order, sends them together and passes each
 * result to its own avisa function. VerificaDPVAT asks a question and, after a yes, stores a note
 * under the order's lock.
 */
#include "service_orders/contrato/avisos.h"

#include "service_orders/contrato/ufrmMensagensNOVO.h"
#include "service_orders/editor/ListaDeEscolha.h"
#include "service_orders/ordem.h"
#include "service_orders/ufrmMensagemJustificativa.h"

void VerificaCompetenciaAtual(int idContrato)
{
    // Either source is enough: a row of vwFaturaAdesao, or an undeleted cntFatura whose
    // cdReferencia is this month as text, for example '03/2031' in March 2031. The empty select
    // list is valid in PostgreSQL, as exists needs rows and no columns.
    const bool lancadas = db.exists(R"(
        select from vwFaturaAdesao where idContrato = ? and months_between(dtVencimento, getdate()) = 0
        union all
        select from cntFatura where idContrato = ? and cdReferencia = to_char(getdate(), 'MM/YYYY') and not flExcluida)",
                                    idContrato, idContrato);
    if (!lancadas)
        showError("Atenção! \r\rEste contrato não possui parcelas lançadas na COMPETÊNCIA ATUAL!");
}

void VerificaAlteracaoContratual(int idContrato)
{
    const bool pendente = db.exists(R"(
        select from cpdAlteracaoContratual A
        join cpdSolicitacao S on S.idSolicitacao = A.idSolicitacao
        where A.idContrato = ? and S.dtAtendida is null)",
                                    idContrato);
    if (pendente)
        showInformation("ATENÇÃO: \r\rEste contrato possui uma solicitação de Alteração Contratual Pendente!");
}

void ExibeMensagensContrato(int idContrato)
{
    // The constructor has already loaded the notes, so a contract without any opens no window. It
    // also looks up the event type, so it can refuse even when there is nothing to show.
    TfrmMensagensNOVO mensagens(idContrato);
    if (mensagens.temMensagens())
        mensagens.ShowModal();
}

void VerificaUltimosDesejos(int idPessoa)
{
    if (db.exists("select from tbgUltimoDesejo where idPessoa = ?", idPessoa))
        showInformation("O falecido registrou os seus Últimos Desejos\r\rPara imprimir, termine de cadastrar a OS e "
                        "salve-a,\rdepois clique no botão 'Imprimir' e depois em 'Últimos Desejos'");
}

void VerificaFaturasAbertasSolicitante(int idSolicitante)
{
    // One row, and so one message, per order: two orders with 3 and 1 open invoices give two
    // boxes.
    const Rows ordens = db.query(R"(
        select OS.cdOS, count(*) as qtdFaturas
        from funOS OS
        join funFaturaOS FO on FO.idOS = OS.idOS
        join cntFatura F on F.idFatura = FO.idFatura
        where OS.idPessoaSolicitante = ? and F.dtPago is null and not F.flExcluida
        group by OS.cdOS
        order by OS.cdOS)",
                                 idSolicitante);
    for (const Record& os : ordens)
        showInformation(QString("O Solicitante possui %1 Faturas Abertas da OS %2\r\n")
                            .arg(os.text("qtdFaturas"), os.text("cdOS")));
}

namespace {

Sql statusDoContrato(const Record& os)
{
    // A blank status name becomes null, and a contract without a status gives no row;
    // avisaStatusDoContrato stays silent in both cases.
    return Sql(R"(
        select nullif(btrim(S.nmStatusAdimplencia), '') as nmStatusAdimplencia
        from cntContrato C
        join cntStatusAdimplencia S on S.idStatusAdimplencia = C.idStatusAdimplencia
        where C.idContrato = ?)",
               os["idContrato"]);
}

void avisaStatusDoContrato(const Rows& status)
{
    if (!status.isEmpty() && !status.first().isNull("nmStatusAdimplencia"))
        showInformation("STATUS DO CONTRATO: " + status.first().text("nmStatusAdimplencia"));
}

/// The date as text, since it comes with lists that carry none.
Sql locacoesDoFalecido(const Record& os)
{
    return Sql(R"(
        select L.cdLocacao, to_char(L.dtValidade, 'DD/MM/YYYY') as dsValidade, btrim(I.nmItem) as nmItem,
               btrim(I.nmLocalCompleto) as nmLocalCompleto
        from cnvLocacao L
        join estMovimento M on M.idMovimento = L.idMovimento
        join vwItemLocal I on I.idItemLocal = M.idItemLocal
        where L.idPessoaUtiliza = ? and L.dtDevolucao is null
        order by L.cdLocacao)",
               os["idPessoaFalecida"]);
}

void avisaLocacoes(const Rows& locacoes)
{
    for (const Record& locacao : locacoes)
        showInformation(QString("A Pessoa Falecida Possui uma Locação em Aberto pra Devolução do Material.\r"
                                "Locação: %1\rItem: %2\rLocal Item: %3\rValidade: %4")
                            .arg(locacao.text("cdLocacao"), locacao.text("nmItem"), locacao.text("nmLocalCompleto"),
                                 locacao.text("dsValidade")));
}

Sql osEmAberto(const Record& os)
{
    // The first mark takes a whole condition: an associated order looks at the orders of its
    // contract, another at those of its requester. An invoice counts when it is more than a day
    // overdue, fell due within the last 60 months and is not in funFaturaAcordoOS. Without
    // distinct, an order with two such invoices would be listed twice.
    return Sql(R"(
        select distinct OS.cdOS
        from funOS OS
        join funFaturaOS FO on FO.idOS = OS.idOS
        join cntFatura F on F.idFatura = FO.idFatura
        where ? and F.vlPago is null and not F.flExcluida
          and not exists (select from funFaturaAcordoOS A where A.idFatura = F.idFatura)
          and F.dtVencimento + interval '1 day' < getdate() and F.dtVencimento > getdate() - interval '60 months'
        order by OS.cdOS)",
               os.flag("flAssociado") ? Sql("OS.idContrato = ?", os["idContrato"])
                                      : Sql("OS.idPessoaSolicitante = ?", os["idPessoaSolicitante"]));
}

void avisaOSEmAberto(const Record& os, const Rows& ordens)
{
    // The subject follows the same flAssociado that chose the condition in osEmAberto, so the two
    // must change together. Orders are counted, not invoices: 101 and 105 give "2 OS" and "101,
    // 105".
    if (!ordens.isEmpty())
        showInformation(QString("%1 possui: %2 OS com Valores em Aberto. \rAs Os são:  , %3")
                            .arg(os.flag("flAssociado") ? "O Contrato" : "O Solicitante",
                                 QString::number(ordens.size()), ordens.texts("cdOS").join(", ")));
}

} // namespace

void VerificaDepoisDeGravar(const Record& os)
{
    // The results are taken by position, so the indexes below must follow the order of this list.
    // All three are read before the first box waits for the user.
    const std::vector<Rows> lidas = consultasJuntas({statusDoContrato(os), locacoesDoFalecido(os), osEmAberto(os)});
    avisaStatusDoContrato(lidas[0]);
    avisaLocacoes(lidas[1]);
    avisaOSEmAberto(os, lidas[2]);
}

void VerificaDPVAT(const Record& os)
{
    // The question comes only for a cause of death flagged flDPVAT. The note is typed before the
    // transaction starts, so the lock is not held while someone writes.
    if (!db.exists("select from funCausaMorte where idCausaMorte = ? and flDPVAT", os["idCausaMorte"]) ||
        !askYesNo("Serviço Será Pago com Seguro DPVAT?"))
        return;
    TfrmMensagemJustificativa dialog("Seguro DPVAT", "Informe A Descrição:", 500);
    if (!dialog.ShowModal())
        return;
    // Under the order's lock, so that a window altering the order takes the note for this workstation's own.
    Transaction transaction(db);
    TravaOS(os.integer("idOS"));
    db.call("SPUfunOs_DPVAT", {{"@idOs", os["idOS"]}, {"@dsObsDPVAT", dialog.mensagem()}, {"@nmLogin", Geral.nmLogin}});
    transaction.commit();
}
