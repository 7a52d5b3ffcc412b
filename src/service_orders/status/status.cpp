#include "service_orders/status/status.h"

#include "service_orders/editor/EditorOS.h"
#include "service_orders/status/ufrmEscolherStatusOS.h"
#include "service_orders/status/ufrmHistoricoOS.h"

namespace {

constexpr int direitoDeAlterarStatus = 103110007;

QString pedeMotivoDaReabertura()
{
    TfrmSimples dialog("Motivo da alteração de Status");
    TextEdit* edtMotivo =
        named("edtMotivo",
              text("Para alterar o status é obrigatório informar o motivo da alteração(Mínimo de 20 caracteres):"));
    dialog.setContents(Column{edtMotivo, dialog.okCancel([&] { dialog.accept(); })});
    if (!dialog.ShowModal())
        throw Cancelled();
    require(edtMotivo->text().size() >= 20,
            "O Status não foi alterado! O motivo da alteração de status deve ter pelo menos 20 carateres!");
    return edtMotivo->text();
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
    require(Geral.Permitido(direitoDeAlterarStatus), "Usuário sem permissão para alterar Status da OS.");
    TfrmEscolherStatusOS chooser;
    if (!chooser.ShowModal())
        return;
    const bool reabre = chooser.cmbStatusOs->currentText() == "ABERTA";
    AlteraStatusOS(contexto.idOS(), chooser.cmbStatusOs->key(), reabre ? pedeMotivoDaReabertura() : "");
    contexto.recarrega();
    showInformation("Status alterado com sucesso!");
}

} // namespace

void instalaStatusEHistorico(EditorOS& editor)
{
    ContextoOS& contexto = editor.contexto;
    editor.addAcao(MenuOS::Opcoes, "Alterar o Status da OS", [&] { AlteraroStatusdaOS1Click(contexto); });
    editor.addBotao("Histórico", "view-history",
                    [&] { TfrmHistoricoOS(contexto.idOS(), contexto.cdOS()).ShowModal(); });
}
