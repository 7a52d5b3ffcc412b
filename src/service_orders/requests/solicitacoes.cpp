/*
 * Files, follows up and answers requests to delete an order. The editor's menu runs the two click
 * handlers; filing checks the order twice, once before the reason is asked for and again under a
 * row lock inside SolicitaExclusaoOS. AtendeSolicitacao locks the request, makes sure that it is
 * unanswered and passes either answer to SP_Deleta_OS. A refused check leaves before the commit.
 */
#include "service_orders/requests/solicitacoes.h"

#include "service_orders/editor/EditorOS.h"
#include "service_orders/motivo.h"
#include "service_orders/requests/ufrmExibeSolicitacao.h"

namespace {

constexpr int direitoDeSolicitar = 103110005;
/// A write-off of stock for a service.
constexpr int movimentoDeBaixa = 12;

void MenuSolicitcaClick(int idOS)
{
    ExigePodeSolicitarExclusao(idOS);
    const QString motivo = PedeTexto("Incluir Solicitação de Exclusão", "Digite o Motivo da Solicitação:").trimmed();
    require(!motivo.isEmpty(), "O motivo da solicitação é obrigatório!");
    SolicitaExclusaoOS(idOS, motivo);
    showInformation("Solicitação Cadastrada com Sucesso!\rNo aguardo do gerente tramonte para deferir ou indeferir!\r"
                    "Caso não seja aceita a exclusão, o motivo da rejeição poderá ser visto clicando no botão "
                    "\"Solicitação\" e depois no menu 'Verificar Solicitação' .");
}

void MenuAcompanhaClick(int idOS)
{
    // The window count is taken before the limit, so one row brings both the number of requests
    // and the newest one's answer: with three requests, qtd is 3 and dsAtendimento is that of the
    // highest idSolicitacao.
    const Record ultima = db.first(R"(
        select count(*) over () as qtd, coalesce(dsAtendimento, '') as dsAtendimento
        from funSolicitacao
        where idOS = ?
        order by idSolicitacao desc
        limit 1)",
                                   idOS);
    require(ultima.integer("qtd") > 0, "Não Existe uma Solicitação Pendente Para a OS Selecionada!");
    require(!ultima.text("dsAtendimento").isEmpty(), "Solicitação Ainda Pendente!", Refusal::information);
    TfrmExibeSolicitacao(idOS, 0).ShowModal();
}

} // namespace

void ExigePodeSolicitarExclusao(int idOS)
{
    const Record contagem = db.first(R"(
        select (select count(*) from funSolicitacao where idOS = ? and dtAtendida is null) as pendentes,
               (select count(*) from funFaturaOS V join cntFatura F on F.idFatura = V.idFatura
                where V.idOS = ? and not F.flExcluida) as parcelas,
               (select count(*) from estMovimento where idOS = ? and idTipoMovimento = ?) as baixas)",
                                     idOS, idOS, idOS, movimentoDeBaixa);
    require(contagem.integer("pendentes") == 0, "Já Existe uma Solicitação Pendente Para a OS Selecionada!");
    require(contagem.integer("parcelas") == 0 && contagem.integer("baixas") == 0,
            "A OS selecionada possui parcelas lançadas, ou Itens baixados do estoque!");
}

void SolicitaExclusaoOS(int idOS, const QString& motivo)
{
    Transaction transaction(db);
    // The lock makes two workstations filing for the same order take turns: the second waits, then
    // finds the first one's request pending in the check below. "No key update" still lets other
    // transactions insert rows that refer to the order.
    require(db.exists("select from funOS where idOS = ? for no key update", idOS), "Esta OS não existe mais.");
    ExigePodeSolicitarExclusao(idOS);
    db.call("SPIfunSolicitacao", {{"@idOS", idOS},
                                  {"@dtSolicitacao", Geral.DataServidor()},
                                  {"@idUsuarioSolicitacao", Geral.idUsuario},
                                  {"@dsMotivo", motivo}});
    transaction.commit();
}

void AtendeSolicitacao(int idSolicitacao, int idOS, bool deferido, const QString& justificativa)
{
    Transaction transaction(db);
    // Of two managers answering at once, the second waits here and then reads a filled dtAtendida,
    // so the request gets one answer.
    const Record solicitacao =
        db.first("select dtAtendida from funSolicitacao where idSolicitacao = ? for update", idSolicitacao);
    require(solicitacao && solicitacao.isNull("dtAtendida"), "Esta solicitação já foi atendida.");
    if (deferido) {
        // Locked as the order's actions lock it, so that a window that holds the order takes its deletion for this
        // workstation's.
        travaLinha(linhaGravada("funOS", "idOS", idOS));
        // Null means that nothing stands in the way; otherwise the text names the obstacle and
        // goes into the message. It is asked only for a grant.
        const Value impedimento = db.value("select order_deletion_blocker(idOS) from funOS where idOS = ?", idOS);
        require(impedimento.isNull(), "A OS não pode ser excluída, pois possui " + impedimento.text() + ".");
    }
    // Both answers take this call. A grant sends null for the reason, whatever the caller passed.
    db.call("SP_Deleta_OS",
            {{"@idOS", idOS},
             {"@idSolicitacao", idSolicitacao},
             {"@idusuario", Geral.idUsuario},
             {"@nmLoginConectado", Geral.nmLogin},
             {"@flDeferido", deferido},
             {"@dsJustificativa", deferido ? Value() : Value(justificativa)}},
            "Tentativa de Excluir falhou!");
    transaction.commit();
}

void instalaSolicitacoes(EditorOS& editor)
{
    // The order's key is read at the click, not here, so the menu follows the order that the
    // editor then holds. The handler is captured by value because this parameter is gone by then.
    const auto acao = [&editor](const QString& caption, void (*handler)(int)) {
        tagged(direitoDeSolicitar,
               editor.addAcao(MenuOS::Solicitacao, caption, [&editor, handler] { handler(editor.contexto.idOS()); }));
    };
    acao("Solicitação de Exclusão", MenuSolicitcaClick);
    acao("Acompanhamento de Solicitação", MenuAcompanhaClick);
}
