/*
 * Photographs the login window and two shared dialogs, whose calls block until they are answered,
 * so the picture is queued before each call.
 */
#include "core/ufrmLogin.h"
#include "support/Gallery.h"

TEST_F(Gallery, TfrmLogin)
{
    TfrmLogin form;
    show(form);
}

TEST_F(Gallery, TfrmEscolherItens)
{
    user.expect({photographed()});
    TGeral::EscolherItensDoListView("Bancos", "Selecione os bancos", {"Nome", "Código"}, {250, 80},
                                    Sql("select idBanco, nmBanco, cdCodigo from funBanco"));
}

TEST_F(Gallery, InputComMascara)
{
    user.expect({photographed("InputComMascara")});
    TGeral::InputComMascara("Validade", "Informe a data", "99/99/9999");
}
