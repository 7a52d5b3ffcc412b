/*
 * Takes a sale's deletion request from the asking to the answer. The menu handler tests the sale,
 * asks for a reason and stores the request, and the same test is repeated under a lock because the
 * sale may change while the dialog is open. An answer locks the request, and for a grant the sale
 * as well, before one procedure writes either outcome. Throughout, a null dtAtendida is what makes
 * a request pending.
 */
#include "sales/requests/solicitacoesVenda.h"

#include "core/forms/versoes.h"
#include "service_orders/requests/ufrmExibeSolicitacao.h"

void ExigePodeSolicitarExclusaoVenda(int idVenda)
{
    // `lancados` adds the instalments whose invoice is not marked flExcluida to the component
    // lines. Two such instalments and one line give 3; an instalment of an excluded invoice adds
    // nothing.
    const Record contagem = db.first(R"(
        select (select count(*) from funSolicitacaoVenda where idVenda = ? and dtAtendida is null) as pendentes,
               (select count(*) from funFaturaVenda V join cntFatura F on F.idFatura = V.idFatura
                where V.idVenda = ? and not F.flExcluida)
             + (select count(*) from funComponenteVenda where idVenda = ?) as lancados)",
                                     idVenda, idVenda, idVenda);
    require(contagem.integer("pendentes") == 0, "Já existe uma solicitação pendente para a esta venda!");
    require(contagem.integer("lancados") == 0, "A venda selecionada possui parcelas e/ou componentes lançados!");
}

void SolicitaExclusaoVenda(int idVenda, const QString& motivo)
{
    Transaction transaction(db);
    // The row lock makes a second request for the same sale wait here until the first has
    // committed, so that the check below can count it. Without it, two workstations could both
    // find no pending request.
    require(db.exists("select from funVenda where idVenda = ? for no key update", idVenda),
            "Esta Venda não existe mais.");
    ExigePodeSolicitarExclusaoVenda(idVenda);
    db.call("SPIfunSolicitacaoVenda", {{"@idVenda", idVenda},
                                       {"@idUsuarioSolicitacao", Geral.idUsuario},
                                       {"@dsMotivo", motivo},
                                       {"@dtSolicitacao", Geral.DataServidor()},
                                       {"@idStatus", 1}});
    transaction.commit();
}

void AtendeSolicitacaoVenda(int idSolicitacaoVenda, int idVenda, bool deferido, const QString& justificativa)
{
    Transaction transaction(db);
    // Locked so that of two managers answering at once, the second waits and then finds dtAtendida
    // filled. A request that no longer exists gives an empty record and is refused with the same
    // message.
    const Record solicitacao = db.first(
        "select dtAtendida from funSolicitacaoVenda where idSolicitacaoVenda = ? for update", idSolicitacaoVenda);
    require(solicitacao && solicitacao.isNull("dtAtendida"), "Esta solicitação já foi atendida.");
    if (deferido) {
        // Locked as the sale's actions lock it, so that a window that holds the sale takes its deletion for this
        // workstation's.
        travaLinha(linhaGravada("funVenda", "idVenda", idVenda));
        // Asked only once the sale is locked. A null answer means that nothing forbids the
        // deletion; otherwise its text completes the refusal.
        const Record venda =
            db.first("select sale_deletion_blocker(idVenda) as impedimento from funVenda where idVenda = ?", idVenda);
        require(bool(venda), "Esta Venda não existe mais.");
        require(venda.isNull("impedimento"),
                "A venda não pode ser excluída, pois possui " + venda.text("impedimento") + ".");
    }
    // Called for a refusal too, with @flDeferido telling the two apart. The justification goes
    // only with a refusal; a grant sends null in its place.
    db.call("SP_Deleta_VendaComponente",
            {{"@idVenda", idVenda},
             {"@idSolicitacaoVenda", idSolicitacaoVenda},
             {"@idUsuario", Geral.idUsuario},
             {"@nmLoginConectado", Geral.nmLogin},
             {"@flDeferido", deferido},
             {"@dsJustificativa", deferido ? Value() : Value(justificativa)}},
            "Tentativa de Excluir falhou!");
    transaction.commit();
}

void MenuSolicitcaClick(int idVenda)
{
    // Tested before the dialog so that nobody types a reason for a request that would be refused
    // anyway.
    ExigePodeSolicitarExclusaoVenda(idVenda);
    const std::optional<QString> motivo =
        TGeral::InputBox("Incluir Solicitação de Exclusão", "Digite o Motivo da Solicitação:");
    // No value ends the action without a message, while a reason made only of spaces is refused
    // below.
    if (!motivo)
        return;
    require(!motivo->trimmed().isEmpty(), "O motivo da solicitação é obrigatório!");
    SolicitaExclusaoVenda(idVenda, motivo->trimmed());
    showInformation("Solicitação Cadastrada com Sucesso!\rNo aguardo do gerente tramonte para deferir ou indeferir!\r"
                    "Caso não seja aceita a exclusão, o motivo da rejeição poderá ser visto clicando no botão "
                    "\"Solicitação\" e depois no menu 'Verificar Solicitação' .");
}

/// A request is pending until it is answered, whatever its answer says.
void MenuAcompanhaClick(int idVenda)
{
    // The window count is taken before the limit, so `qtd` counts all the sale's requests while
    // dtAtendida is that of the newest: three requests give one row with 3. A sale without
    // requests gives no row, and the first check refuses it.
    const Record ultima = db.first(R"(
        select count(*) over () as qtd, dtAtendida
        from funSolicitacaoVenda
        where idVenda = ?
        order by idSolicitacaoVenda desc
        limit 1)",
                                   idVenda);
    require(ultima.integer("qtd") > 0, "Não existe uma solicitação pendente para a venda selecionada!");
    require(!ultima.isNull("dtAtendida"), "Solicitação ainda pendente!", Refusal::information);
    TfrmExibeSolicitacao(0, idVenda).ShowModal();
}
