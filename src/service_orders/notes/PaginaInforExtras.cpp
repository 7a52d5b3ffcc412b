/*
 * Shows the praise and complaints of an order and the runs of its questionnaire in two lists, and
 * lets the user add, change, delete and view them. The note dialog only gathers the input: the
 * page hands it a callback that does the writing while the dialog is still open. Each write of a
 * note locks the order first, then writes the note and a line of the order's history in one
 * transaction. The list is read again only after the commit.
 */
#include "service_orders/notes/PaginaInforExtras.h"

#include "core/cores.h"
#include "core/forms/versoes.h"
#include "service_orders/notes/ufrmCadInformacaoExtra.h"
#include "service_orders/notes/ufrmScript.h"

namespace {

namespace Direito {
enum : int { Cadastra = 113052070, Altera = 113052216, Exclui = 113052213, PosServico = 113052227 };
}

/// The order's own questionnaire.
constexpr int scriptDaOS = 1;

// The colour belongs to the note's type and comes with the list's query as a colour name.
RowStyle corDoTipo(const Record& nota)
{
    return {.text = corDeNome(nota.text("dsCor"))};
}

} // namespace

PaginaInforExtras::PaginaInforExtras(ContextoOS& contexto) : contexto(contexto)
{
    // The style and the handlers read columns that are not shown, such as dsCor and idUsuario, so
    // the query has to keep them.
    lstInforExtras->styledBy(corDoTipo)->setColumns({{"nmTipoInclusao", "Tipo", 130},
                                                     {"nmTipoAssunto", "Assunto", 150},
                                                     {"dtRegistro", "Data", 80, Format::date},
                                                     {"nmLogin", "Usuário", 130},
                                                     {"nmCliente", "Cliente", 160},
                                                     {"dsInformacao", "Informação", 200}});
    lstInforExtras->onActivated([this] { lstInforExtrasDblClick(); });
    lvObservacoesInforExtras->setColumns({{"dtRegistro", "Data", 150, Format::dateTime}, {"Usuario", "Usuário", 550}});
    lvObservacoesInforExtras->lines(5)->onActivated([this] { lvObservacoesInforExtrasDblClick(); });

    const auto botao = [](int direito, const QString& caption, const QString& icon, Handler handler) {
        return tagged(direito, button(caption, icon, std::move(handler)));
    };
    setContents(Column{
        Group{"Elogio/Reclamação",
              Row{botao(Direito::Cadastra, "Cadastrar Elogio/Reclamação", "list-add",
                        [this] { btnIncluirElogioReclamacaoClick(); }),
                  botao(Direito::Altera, "Alterar Elogio/Reclamação", "document-edit",
                        [this] { btnAlterarElogioReclamacaoClick(); }),
                  botao(Direito::Exclui, "Excluir Elogio/Reclamação", "edit-delete",
                        [this] { btnExcluirElogioReclamacaoClick(); }),
                  stretch(), label("Duplo-clique na linha para visualizar a informação completa")},
              share(2, lstInforExtras)},
        Group{"Pós-Serviços",
              Row{botao(Direito::PosServico, "Pós-Serviço", "view-task", [this] { btnScriptClick(); }), stretch()},
              share(1, lvObservacoesInforExtras)},
    });
}

// Both lists are read for the order that the context holds now.
void PaginaInforExtras::refresh()
{
    MontaInforExtra();
    MontaPosServico();
}

void PaginaInforExtras::MontaInforExtra()
{
    // The author's key is selected although not displayed, because the dialogs for changing and
    // viewing need it to list an author who is no longer active. Rows are grouped by type name,
    // then by date; the key settles ties.
    lstInforExtras->setRows(db.query(R"(
        select IE.idInforExtra, IE.idUsuario, trim(TI.nmTipoInclusao) as nmTipoInclusao, trim(TI.dsCor) as dsCor,
               trim(TA.nmTipoAssunto) as nmTipoAssunto, IE.dtRegistro, trim(U.nmLogin) as nmLogin,
               trim(IE.nmCliente) as nmCliente, trim(IE.dsInformacao) as dsInformacao
        from funInformacaoExtra IE
        join funTipoAssunto TA on TA.idTipoAssunto = IE.idTipoAssunto
        join funTipoInclusao TI on TI.idTipoInclusao = IE.idTipoInclusao
        join segUsuario U on U.idPessoa = IE.idUsuario
        where IE.idOS = ?
        order by TI.nmTipoInclusao, IE.dtRegistro, IE.idInforExtra)",
                                     contexto.idOS()));
}

void PaginaInforExtras::MontaPosServico()
{
    // The key of the run is needed by the double-click, which opens that very run.
    lvObservacoesInforExtras->setRows(db.query(R"(
        select R.idRegistroPosServico, R.dtRegistro, trim(U.nmLogin) || ' - ' || trim(U.nmUsuario) as Usuario
        from funRegistroPosServico R
        join vwUsuario U on U.idUsuario = R.idUsuario
        where R.idOS = ?
        order by R.dtRegistro, R.idRegistroPosServico)",
                                               contexto.idOS()));
}

void PaginaInforExtras::btnIncluirElogioReclamacaoClick()
{
    // There is no note yet, hence key 0. The order's destination branch and the current user are
    // proposed, and the user may alter them in the dialog as far as it allows.
    TfrmCadInformacaoExtra dialog(TfrmCadInformacaoExtra::Inclui, 0, contexto.os().integer("idFilialDestino"),
                                  Geral.idUsuario, [this](InformacaoExtra nota) {
                                      // The dialog does not know the order and leaves this key at
                                      // 0, so it must be set before the write.
                                      nota.idOS = contexto.idOS();
                                      Transaction transaction(db);
                                      // The lock comes before both writes, and the commit after
                                      // them, so that the note and its line of history are stored
                                      // together or not at all. An exception here reaches the
                                      // dialog before it accepts, so the typed text is not lost.
                                      contexto.trava();
                                      InsereInforExtra(nota);
                                      contexto.InsereHistoricoOS("INCLUÍDO ELOGIO/RECLAMAÇÃO.");
                                      transaction.commit();
                                  });
    if (!dialog.ShowModal())
        return;
    // The note is already stored at this point. A failure to read the list again is reported
    // together with the success message, so that the user does not enter the note twice.
    if (guardedAfterCommit([this] { MontaInforExtra(); }, "Inserção Feita com Sucesso!", "atualizar a lista"))
        showInformation("Inserção Feita com Sucesso!");
}

void PaginaInforExtras::btnAlterarElogioReclamacaoClick()
{
    // Without a current line the action ends here with the message.
    const Record atual = lstInforExtras->requireCurrent("Selecione na lista o elogio/reclamação a ser alterado.");
    const int idInforExtra = atual.integer("idInforExtra");
    // Before the dialog reads the note that it shows and writes back.
    VersoesLidas lida;
    // Declared ahead of the dialog because the callback refers to it until ShowModal returns.
    lida.le({linhaGravada("funInformacaoExtra", "idInforExtra", idInforExtra)});
    // The branch is passed as 0 because the dialog selects the one stored with the note.
    TfrmCadInformacaoExtra dialog(TfrmCadInformacaoExtra::Altera, idInforExtra, 0, atual.integer("idUsuario"),
                                  [this, idInforExtra, &lida](InformacaoExtra nota) {
                                      nota.idOS = contexto.idOS();
                                      Transaction transaction(db);
                                      contexto.trava();
                                      // Checked under the order's lock and before the update, so
                                      // that a change made elsewhere while the dialog was open is
                                      // not overwritten.
                                      lida.exige();
                                      AlteraInforExtra(idInforExtra, nota);
                                      contexto.InsereHistoricoOS("ALTERADO ELOGIO/RECLAMAÇÃO.");
                                      transaction.commit();
                                  });
    if (!dialog.ShowModal())
        return;
    if (guardedAfterCommit([this] { MontaInforExtra(); }, "Alteração Feita com Sucesso!", "atualizar a lista"))
        showInformation("Alteração Feita com Sucesso!");
}

void PaginaInforExtras::btnExcluirElogioReclamacaoClick()
{
    const Record atual = lstInforExtras->requireCurrent("Selecione na lista o elogio/reclamação a ser excluído.");
    // The answer is not tested here, so declining has to leave the method by an exception, before
    // the transaction begins.
    confirm("Deseja realmente excluir este elogio/reclamação?");
    Transaction transaction(db);
    contexto.trava();
    // The order is locked first and the note second, and both before the deletion.
    travaLinha(linhaGravada("funInformacaoExtra", "idInforExtra", atual["idInforExtra"]));
    db.call("SPDfunInformacaoExtra", {{"@idInforExtra", atual["idInforExtra"]}}, "Tentativa de Excluir falhou!");
    contexto.InsereHistoricoOS("EXCLUÍDO ELOGIO/RECLAMAÇÃO.");
    transaction.commit();
    guardedAfterCommit([this] { MontaInforExtra(); }, "O elogio/reclamação foi excluído.", "atualizar a lista");
}

void PaginaInforExtras::lstInforExtrasDblClick()
{
    // A double-click without a current line does nothing. No callback is passed, since viewing
    // writes nothing.
    if (const Record atual = lstInforExtras->current())
        TfrmCadInformacaoExtra(TfrmCadInformacaoExtra::Visualiza, atual.integer("idInforExtra"), 0,
                               atual.integer("idUsuario"))
            .ShowModal();
}

void PaginaInforExtras::btnScriptClick()
{
    // Cancelling the questionnaire leaves the lists as they are.
    if (TfrmScript(contexto.idOS(), scriptDaOS).ShowModal())
        refresh();
}

void PaginaInforExtras::lvObservacoesInforExtrasDblClick()
{
    // The third argument opens the stored run instead of starting a new one. The lists are not
    // read again afterwards.
    if (const Record registro = lvObservacoesInforExtras->current())
        TfrmScript(contexto.idOS(), scriptDaOS, registro.integer("idRegistroPosServico")).ShowModal();
}
