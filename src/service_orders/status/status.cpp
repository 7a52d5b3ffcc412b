/*
 * Adds the change of status and the history to the order editor. The menu action checks the user's
 * right, lets a status be chosen, asks for a reason when the order is reopened, stores the change
 * through a stored procedure and then reloads the order. The history button opens its window for
 * the current order.
 */
#include "service_orders/status/status.h"

#include "service_orders/editor/EditorOS.h"
#include "service_orders/motivo.h"
#include "service_orders/status/ufrmEscolherStatusOS.h"
#include "service_orders/status/ufrmHistoricoOS.h"

namespace {

constexpr int direitoDeAlterarStatus = 103110007;

QString pedeMotivoDaReabertura()
{
    return PedeMotivo("Motivo da alteração de Status",
                      "Para alterar o status é obrigatório informar o motivo da alteração(Mínimo de 20 caracteres):",
                      "O Status não foi alterado! O motivo da alteração de status deve ter pelo menos 20 carateres!");
}

void AlteraStatusOS(int idOS, int idStatusOS, const QString& motivo)
{
    db.call("SPUfunOS_idStatus",
            {{"@idOS", idOS},
             {"@idStatusOS", idStatusOS},
             {"@dsAteracaoStatus", motivo},
             {"@nmUsuarioConectado", Geral.Nome},
             {"@idUsuarioConectado", Geral.idUsuario}},
            "O Status não foi alterado!");
}

void AlteraroStatusdaOS1Click(ContextoOS& contexto)
{
    // Checked before the chooser opens, so a user without the right never gets to pick a status.
    require(Geral.Permitido(direitoDeAlterarStatus), "Usuário sem permissão para alterar Status da OS.");
    TfrmEscolherStatusOS chooser;
    if (!chooser.ShowModal())
        return;
    // Reopening is recognised by the text shown in the list, not by its key; if that text changes,
    // no reason is asked for.
    const bool reabre = chooser.cmbStatusOs->currentText() == "ABERTA";
    AlteraStatusOS(contexto.idOS(), chooser.cmbStatusOs->key(), reabre ? pedeMotivoDaReabertura() : "");
    const QString alterado = "Status alterado com sucesso!";
    // The change is already stored here, so the reload runs under a separate guard, and the
    // message appears only if the guard returns true.
    if (guardedAfterCommit([&] { contexto.recarrega(); }, alterado, "mostrar a OS"))
        showInformation(alterado);
}

} // namespace

void instalaStatusEHistorico(EditorOS& editor)
{
    // The actions run long after this function returns and use the editor's own context, so the
    // editor must outlive them.
    ContextoOS& contexto = editor.contexto;
    editor.addAcao(MenuOS::Opcoes, "Alterar o Status da OS", [&] { AlteraroStatusdaOS1Click(contexto); });
    editor.addBotao("Histórico", "view-history",
                    [&] { TfrmHistoricoOS(contexto.idOS(), contexto.cdOS()).ShowModal(); });
}
