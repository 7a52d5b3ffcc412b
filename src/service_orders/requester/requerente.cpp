/*
 * Puts the change of requester in the editor's options menu: a click checks the user's right, then
 * the order's status, and only then opens the dialog, reloading the order once it is accepted.
 */
#include "service_orders/requester/requerente.h"

#include "service_orders/editor/EditorOS.h"
#include "service_orders/requester/ufrmAlterarSolicitanteOS.h"

namespace {

constexpr int direitoDeAlterarOSolicitante = 113052245;

void AlterarSolicitantedaOS1Click(ContextoOS& contexto)
{
    require(Geral.Permitido(direitoDeAlterarOSolicitante), "Usuário Sem Permissão para Alterar Solicitante da OS.");
    ExigeSolicitanteAlteravel(contexto.idStatusOS());
    if (TfrmAlterarSolicitanteOS(contexto.idOS()).ShowModal())
        contexto.recarrega();
}

} // namespace

void instalaSolicitante(EditorOS& editor)
{
    // The action keeps this reference, so the order and its status are read at the click, not at
    // installation.
    ContextoOS& contexto = editor.contexto;
    editor.addAcao(MenuOS::Opcoes, "Alterar Solicitante da OS", [&] { AlterarSolicitantedaOS1Click(contexto); });
}
