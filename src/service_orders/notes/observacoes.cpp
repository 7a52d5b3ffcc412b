/*
 * Shows two kinds of observation on an order, each in its own panel with a list and a box for new
 * text. The general panel fills itself when the context reports a loaded order, while the detail
 * page is filled through refresh(). In both, a new text is written from inside the input box, and
 * the list is read again only once the write has succeeded. Deleting exists only on the detail
 * page and depends on the order's stored status.
 */
#include "service_orders/notes/observacoes.h"

namespace {

/// Whether the observation was written. A refused write keeps the box open with the text.
bool pedeObservacao(const QString& titulo, const std::function<void(const QString&)>& grava)
{
    return bool(Geral.InputBox(titulo, "Digite a sua observação:", grava));
}

} // namespace

PainelObservacoes::PainelObservacoes(ContextoOS& contexto) : contexto(contexto)
{
    LsvObservacao->setColumns({{"dtObservacao", "Data", 70, Format::date},
                               {"dsObservacao", "Observação", 400},
                               {"nmLogin", "Usuário", 110},
                               {"nmFilial", "Filial", 200}});
    btnNovaObservacao = button("Nova Observação", "list-add", [this] { btnNovaObservacaoClick(); });
    Group{"Observações", Row{share(1, LsvObservacao), Column{btnNovaObservacao, stretch()}}}.fill(this, 0);
    // This panel is no DetailPage and has no refresh(), so it depends on this event to show the
    // right order.
    contexto.carregada.listen([this] { monta(); });
    // An order still being entered has no key to attach an observation to. The member is named
    // through this because the bare name would mean the constructor's parameter, which the lambda
    // does not capture.
    contexto.mudouOperacao.listen([this] { btnNovaObservacao->setEnabled(!this->contexto.incluindo()); });
}

void PainelObservacoes::monta()
{
    // Ordered by key rather than by date, so lines of the same day keep a fixed order.
    LsvObservacao->setRows(db.query(R"(
        select O.idObservacaoOS, O.dtObservacao, trim(O.dsObservacao) as dsObservacao, trim(U.nmLogin) as nmLogin,
               F.nmFilial
        from funObservacaoOS O
        join segUsuario U on U.idPessoa = O.idUsuario
        join tbgFilial F on F.idFilial = O.idFilial
        where O.idOS = ?
        order by O.idObservacaoOS)",
                                    contexto.idOS()));
}

/// An empty observation is stored as well.
void PainelObservacoes::btnNovaObservacaoClick()
{
    // Guards the key itself, besides the button's being disabled while an order is being entered.
    require(contexto.idOS() > 0, "Grave a OS antes de incluir observações.");
    const bool gravada = pedeObservacao("Incluir observação", [this](const QString& observacao) {
        // A single call is the whole write, so no transaction is opened here. A refusal raises
        // inside the box, and the reading of the list below is not reached.
        db.call("SPIfunObservacaoOS",
                {{"@idOS", contexto.idOS()},
                 {"@idUsuario", Geral.idUsuario},
                 {"@idFilial", Geral.idFilialUsuario},
                 {"@dsObservacao", observacao},
                 {"@dtObservacao", Geral.DataServidor()}},
                "Tentativa de inserir falhou!");
    });
    if (gravada)
        guardedAfterCommit([this] { monta(); }, "A observação foi incluída.", "atualizar a lista");
}

PainelObsDetalhamento::PainelObsDetalhamento(ContextoOS& contexto) : contexto(contexto)
{
    lsvObsDetalhamento->setColumns({{"dtCadastroObs", "Data", 100, Format::date},
                                    {"dsObsDetalhamento", "Observação", 565},
                                    {"nmLogin", "Usuário", 115}});
    Group{"Observações",
          Row{share(1, lsvObsDetalhamento),
              Column{button("Incluir Observação", "list-add", [this] { btnObservacaoIncluirClick(); }),
                     button("Excluir Observação", "edit-delete", [this] { btnObsservacaoExcluirClick(); }), stretch()}}}
        .fill(this, 0);
}

void PainelObsDetalhamento::refresh()
{
    // The key is selected for the ticked lines, whose keys the deletion takes.
    lsvObsDetalhamento->setRows(db.query(R"(
        select O.idObsDetalhamento, O.dtCadastroObs, trim(O.dsObsDetalhamento) as dsObsDetalhamento,
               trim(U.nmLogin) as nmLogin
        from funObsDetalhamento O
        join segUsuario U on U.idPessoa = O.idUsuarioCadastro
        where O.idOS = ?
        order by O.idObsDetalhamento)",
                                         contexto.idOS()));
}

void PainelObsDetalhamento::btnObservacaoIncluirClick()
{
    const bool gravada = pedeObservacao("Incluir observação", [this](const QString& observacao) {
        db.call("SPIfunObsDetalhamento",
                {{"@dsObsDetalhamento", observacao},
                 {"@dtCadastroObs", Geral.DataServidor()},
                 {"@idUsuarioCadastro", Geral.idUsuario},
                 {"@idOS", contexto.idOS()}},
                "Tentativa de inserir falhou!");
    });
    // A cancelled box leaves the list alone. After a write, a failed reading is reported as such
    // and not as a failed observation.
    if (gravada)
        guardedAfterCommit([this] { refresh(); }, "A observação foi incluída.", "atualizar a lista");
}

/// The ticked lines go without a question, all or none.
void PainelObsDetalhamento::btnObsservacaoExcluirClick()
{
    {
        // The inner block ends the transaction before the list is read again.
        Transaction transaction(db);
        // The lock gives back the order's row, so the status tested next is the stored one and not
        // what the screen shows.
        const Record os = contexto.trava();
        // A closed order is refused only when the list has lines. With an empty list nothing can
        // be ticked, and the loop below has nothing to do.
        require(!(StatusOS::encerrada(os.integer("idStatusOS")) && lsvObsDetalhamento->count() > 0),
                " Não é possível Excluir Observações quando a OS estiver definida como 'EXECUTADA' ou 'CONCLUÍDA'. ",
                Refusal::information);
        // On the observations read again under the order's lock: one that another workstation removed since the
        // list was shown is gone already, and no error.
        const QList<int> guardadas =
            db.query("select idObsDetalhamento from funObsDetalhamento where idOS = ? and idObsDetalhamento = any(?)",
                     contexto.idOS(), lsvObsDetalhamento->checkedKeys())
                .integers("idObsDetalhamento");
        // With 3, 5 and 8 ticked and 5 removed elsewhere, the query gives 3 and 8, and only these
        // are deleted. If one call is refused, the exception skips the commit and both stay.
        for (const int idObsDetalhamento : guardadas)
            db.call("SPDfunObsDetalhamento", {{"@idObsDetalhamento", idObsDetalhamento}},
                    "Tentativa de Excluir falhou!");
        transaction.commit();
    }
    guardedAfterCommit([this] { refresh(); }, "As observações foram excluídas.", "atualizar a lista");
}
