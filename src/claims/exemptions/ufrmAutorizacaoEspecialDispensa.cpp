/*
 * Shows the stored answer to a request's special authorisation and lets the holder of the right
 * give a new one. The constructor settles who may answer, FormShow reads the answer along with the
 * version of the row, and responde stores the new one only if that version still stands. The
 * caller reads the outcome in Autorizado.
 */
#include "claims/exemptions/ufrmAutorizacaoEspecialDispensa.h"

#include "claims/exemptions/dispensa.h"
#include "core/forms/linhaMostrada.h"

TfrmAutorizacaoEspecialDispensa::TfrmAutorizacaoEspecialDispensa(int idDispensa,
                                                                 const std::optional<AlcadaEspecial>& alcada)
    : TfrmSimples(alcada ? alcada->titulo : "Autorização Especial da Dispensa"), idDispensa(idDispensa)
{
    QPushButton* btnAutorizar = button("&Autorizar", "dialog-ok-apply", [this] { responde(true); });
    QPushButton* btnNegar = button("&Negar", "dialog-cancel", [this] { responde(false); });
    setContents(Column{Row{label("Usuário:"), lblUsuario, stretch()}, mmoObservacao,
                       Row{stretch(), btnAutorizar, btnNegar, closeButton()}});
    preferredSize = {560, 0};

    // With no alcada there is no right to test, so the controls stay disabled and the dialog only
    // shows the answer.
    for (QWidget* controle : std::initializer_list<QWidget*>{btnAutorizar, btnNegar, mmoObservacao})
        controle->setEnabled(alcada && Geral.Permitido(alcada->direito));
}

void TfrmAutorizacaoEspecialDispensa::FormShow()
{
    // The inner join on the authorising user gives no row until somebody has answered, in which
    // case the label keeps its dash and the memo stays empty.
    const Record resposta = leLinhaMostrada(versao, linhaGravada("audDispensa", "idDispensa", idDispensa),
                                            Sql(R"(select U.nmUsuario, D.dsObservacaoAutorizacaoEspecial
                                                   from audDispensa D
                                                   join vwUsuario U on U.idUsuario = D.idUsuarioAutorizacaoEspecial
                                                   where D.idDispensa = ?)",
                                                idDispensa));
    if (!resposta)
        return;
    lblUsuario->setText(resposta.text("nmUsuario"));
    mmoObservacao->setValue(resposta["dsObservacaoAutorizacaoEspecial"]);
}

/// Under the request's lock, so that a window altering it takes the answer for its own; refused when another
/// workstation has changed the request since it was shown.
void TfrmAutorizacaoEspecialDispensa::responde(bool autoriza)
{
    Transaction transaction(db);
    TravaDispensa(idDispensa);
    versao.exige();
    db.call("SPUaudAutorizacaoEspecialDispensa",
            {{"@idDispensa", idDispensa},
             {"@flAutorizacaoEspecial", autoriza},
             {"@dsObservacaoAutorizacaoEspecial", mmoObservacao->text()},
             {"@idUsuarioAutorizacaoEspecial", Geral.idUsuario}},
            "Tentativa de Alterar falhou!");
    transaction.commit();
    // Set only after the commit: an error above skips both this and accept(), so the caller never
    // takes an answer that was not stored.
    Autorizado = autoriza;
    accept();
}
