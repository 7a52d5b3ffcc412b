/*
 * Opens registry dialogs in chosen states and hands them to the gallery, either whole through show
 * or as a photographed message.
 */
#include "support/Gallery.h"
#include "registries/area.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadastraCEP.h"
#include "registries/ufrmUltimoDesejo.h"

const TestedArea tested(registriesArea);

TEST_F(Gallery, TfrmCadPessoaFisicaAsLookup)
{
    TfrmCadPessoaFisica form;
    // Both flags are set before the form is shown, which makes this a different state from the
    // plain registry window.
    form.Secundaria = form.Inclui = true;
    show(form, "inclui");
}

TEST_F(Gallery, TfrmUltimoDesejo)
{
    // Picks a person who has wishes recorded, so the dialog has something to show.
    TfrmUltimoDesejo dialog(db.value("select min(idPessoa) from tbgUltimoDesejo").integer());
    show(dialog);
}

TEST_F(Gallery, AnOrderTypeInUseKeepsItsMemberFlag)
{
    auto& form = user.open<TfrmCad_SP>("Tipos de OS");
    user.search(form, "Nome", "Particular");
    user.click(form, "Altera");
    user.check(form, "Associado");
    user.expect({photographedMessage("OS são deste tipo", "AssociadoEmUso")});
    user.click(form, "Grava");
}

TEST_F(Gallery, TfrmCadastraCEP)
{
    TfrmCadastraCEP dialog(db.value("select min(idLogradouro) from tbgLogradouro").integer());
    show(dialog);
}
