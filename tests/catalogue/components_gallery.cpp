/*
 * Walks the component form and the windows it leads to, queuing a photograph before each click
 * that opens one. The visit starts at printing, moves to component 24 with its pages and menu
 * options, and ends in the separate group discount form.
 */
#include "catalogue/components/ufrmCadComponente.h"
#include "support/Gallery.h"

TEST_F(Gallery, ComponentRegistryAndItsDialogs)
{
    db.run("update funComponente set flPossuiSegundoComponente = true where idComponente = 24");
    // Five repeats make one long history entry for the "Histórico" window to show.
    db.run(R"(insert into funComponenteHistorico (idComponente, idUsuario, dsHistorico)
              values (24, 1, 'Alterações: ' || repeat('Desconto Liberado de: Desmarcado para: Marcado. ', 5)))");
    auto& form = user.open<TfrmCadComponente>("Componentes");
    user.expect({photographed()});
    user.click(form, "Imprimir");

    form.Localiza(24);
    photograph(form, "Pacote");
    // Only the second component page passes a name to photographed; the others pass an empty
    // string.
    for (const char* page : {"SubComponentes", "Descontos", "2º Componente", "Desconto parceiros", "Imagens"}) {
        user.expect({photographed(page == QString("2º Componente") ? "Cerimoniais" : "")});
        user.click(user.page(form, page), "Incluir");
    }
    user.expect({photographed()});
    user.click(form, "Importar de Pacotes");
    for (const char* option :
         {"Duplicar", "Múltiplo", "Importar Descontos", "Desconto Plano Por Componentes", "Histórico"}) {
        user.expect({photographed()});
        user.menu(form, option);
    }
    user.expect({photographed()});
    user.click(user.open("Desconto Por Grupo"), "Multiplo");
}
