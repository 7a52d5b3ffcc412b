/*
 * Photographs three exemption windows, the first of them twice: as created, and again after a
 * record is loaded and "Altera" is clicked.
 */
#include "support/Gallery.h"
#include "claims/exemptions/ufrmAutorizacaoEspecialDispensa.h"
#include "claims/exemptions/ufrmCadDispensa.h"
#include "claims/exemptions/ufrmEscolherStatusDispensa.h"

TEST_F(Gallery, TfrmCadDispensa)
{
    auto& form = Geral.CriaForm<TfrmCadDispensa>();
    photograph(form);

    // The second picture needs an exemption with idMotivo 2 and idStatusDispensa 1 in the
    // database.
    form.Localiza(db.value("select idDispensa from audDispensa where idMotivo = 2 and idStatusDispensa = 1").integer());
    user.click(form, "Altera");
    photograph(form, "Auditoria");
}

TEST_F(Gallery, TfrmAutorizacaoEspecialDispensa)
{
    TfrmAutorizacaoEspecialDispensa dialog(1, AlcadaEspecial{15, 0, "Autorização Especial da Dispensa"});
    show(dialog);
}

TEST_F(Gallery, TfrmEscolherStatusDispensa)
{
    TfrmEscolherStatusDispensa dialog;
    show(dialog);
}
