#include "support/Gallery.h"
#include "post_service/area.h"
#include "post_service/calls/ufrmAtendimentoPosServicoNovo.h"
#include "post_service/calls/ufrmRejeicaoReagendarPosOS.h"
#include "post_service/chaves.h"
#include "post_service/scripts/ufrmEditaMensagemPosServico.h"
#include "post_service/scripts/ufrmMontaCheckBox.h"
#include "post_service/worklist/ufrmEscolherTipoAtendimentoPosServico.h"

const TestedArea tested(postServiceArea);

TEST_F(Gallery, FollowUpQueues)
{
    auto& form = user.open("Atendimento");
    user.type(form, "Data Inicial", today().addYears(-1).toString("ddMMyyyy"));
    user.click(form, "Atualizar Lista");
    user.select(user.grid(form, "LSV"), "idPosOSStatus", StatusPosOS::Concluido);
    photograph(form, "Ano");
    user.expect({photographed()});
    user.menu(form, "Imprimir Atendimento");
}

TEST_F(Gallery, TfrmAtendimentoPosServicoNovo)
{
    const Record complaint = db.first(R"(
        select idOS from funPosOS join funRespostaPosOS using (idPosOS)
        where idTipoAssunto is null and idPerguntaPosOS = 41
        order by idOS)");
    user.expect({dialog<TfrmAtendimentoPosServicoNovo>([&](auto& call) {
        for (const int step : {0, 1, 6, 8}) {
            user.find<QListWidget>(call, "trvTopicoQuestoes").setCurrentRow(step);
            photograph(call, QString::number(step));
        }
        call.reject();
    })});
    TfrmAtendimentoPosServicoNovo({complaint.integer("idOS"), 4, true, true}).ShowModal();
}

TEST_F(Gallery, FollowUpDialogs)
{
    TfrmEscolherTipoAtendimentoPosServico channel;
    show(channel);
    TfrmRejeicaoReagendarPosOS reason(StatusPosOS::Reagendado);
    show(reason);
    TfrmMontaCheckBox picker("SELECIONE AS FILIAIS", db.query("select idFilial, nmFilial from tbgFilial"));
    show(picker);
    TfrmEditaMensagemPosServico editor("Apresentação",
                                       db.value("select max(idQuestionario) from tbgQuestionario").integer(), 250);
    show(editor);
}
