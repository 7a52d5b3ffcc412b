/*
 * Takes pictures of the order editor and its dialogs, in states that are hard to reach by hand as
 * well as in plain ones. Most of the work is in bringing a window to the state wanted: saving
 * while another window or workstation has changed the same row, or while a file that must be
 * written cannot be. The messages are photographed from within the answers, since they are open
 * only while the click on "Grava" is running.
 */
#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/contrato/ufrmMensagensNOVO.h"
#include "service_orders/contrato/ufrmSolicitaDataDeNascimento.h"
#include "service_orders/status/ufrmEscolherStatusOS.h"
#include "service_orders/status/ufrmHistoricoOS.h"
#include "service_orders/ufrmCadOS.h"
#include "service_orders/ufrmMensagemJustificativa.h"
#include "support/Gallery.h"

TEST_F(Gallery, NewOrder)
{
    auto& form = Geral.CriaForm<TfrmCadOS>();
    user.click(form, "Inclui");
    user.check(form, "OS de Associado", false);
    user.check(form, "OS Fora da Área de Atuação");
    photograph(form, "-nova");
}

TEST_F(Gallery, AnOrderSavedWhoseScreenCannotBeRefreshed)
{
    auto& form = Geral.CriaForm<TfrmCadOS>();
    // An open order is needed because a closed one cannot be altered, and taking the lowest key
    // gives the same picture on each run.
    form.Localiza(db.value("select min(idOS) from funOS where idStatusOS = ?", StatusOS::Aberta).integer());
    user.click(form, "Altera");
    // The folder set here is really a file, so a trace cannot be written into it. The save itself
    // is not touched, only the refresh that follows.
    Geral.Ini.WriteString("VORUX", "CaminhoSalvarTextoSQL", fileWith("pasta", "não é uma pasta"));
    user.expect({photographedMessage("O cadastro foi gravado.", "gravado-sem-atualizar")});
    user.click(form, "Grava");
}

TEST_F(Gallery, OrderDialogs)
{
    TfrmLocalizaCliente members("100004");
    TfrmMensagensNOVO notes(15);
    TfrmSolicitaDataDeNascimento birth;
    TfrmEscolherStatusOS status;
    TfrmHistoricoOS history(1, 50001);
    TfrmMensagemJustificativa reason;
    // The list's type is spelled out because the pointers are of six different classes, from which
    // a common type would not be deduced.
    for (TfrmSimples* dialog :
         std::initializer_list<TfrmSimples*>{&members, &notes, &birth, &status, &history, &reason})
        show(*dialog);
}

/// What the user reads when another workstation saved the order after this one began to alter it.
TEST_F(Gallery, OrderChangedByAnotherWorkstation)
{
    db.run("update funOS set idStatusOS = 1 where idOS = 1");
    auto& form = AbreOS(1);
    user.click(form, "Altera");
    user.type(form, "dsComentario", "revisto");
    // Comes after "Altera" has read the order and before "Grava", which is what makes the save
    // below out of date.
    otherWorkstation()->run("update funOS set vlDesconto = vlDesconto + 1 where idOS = 1");
    // Written out by hand, as the picture is taken before the box closes. The result tells whether
    // this was the window awaited, so another kind of dialog is neither photographed nor closed
    // here.
    user.expect({{"the refusal", [&](QDialog& box) {
                      const bool refusal = qobject_cast<QMessageBox*>(&box) != nullptr;
                      if (refusal) {
                          photograph(box, "alterada-por-outro");
                          box.done(QDialog::Accepted);
                      }
                      return refusal;
                  }}});
    user.click(form, "Grava");
    // A second picture, of the form itself, shows what the user is left with after the refusal.
    photograph(form, "alterada-por-outro");
}

/// What the people's registry reads when the order's window saved the person that it was altering.
TEST_F(Gallery, PersonChangedInAnotherWindow)
{
    db.run("update funOS set idStatusOS = 1 where idOS = 1");
    auto& form = AbreOS(1);
    auto& registry = Geral.CriaForm<TfrmCadPessoaFisica>();
    // The registry begins to alter the requester before the order's form saves a new telephone for
    // the same person, so the registry's own save finds the row changed.
    registry.Localiza(LeOS(1).integer("idPessoaSolicitante"));
    user.click(registry, "Altera");
    user.type(registry, "Apelido", "do cadastro");
    user.click(form, "Altera");
    user.type(form, "cdTelefoneSolicitante", "3222-7700");
    user.expect({info("STATUS DO CONTRATO")});
    user.click(form, "Grava");
    user.expect({photographedMessage("alterado em outra janela", "AlteradaEmOutraJanela")});
    user.click(registry, "Grava");
}
