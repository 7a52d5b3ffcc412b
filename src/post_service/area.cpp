#include "post_service/area.h"

#include "post_service/notes/ufrmCadTipoAssunto.h"
#include "post_service/notes/ufrmCadTipoInclusao.h"
#include "post_service/scripts/ufrmCadScriptPosServico.h"
#include "post_service/worklist/ufrmSolicitacaoPosServico.h"

Area postServiceArea()
{
    const QString notes = "Pós Serviço > Elogios/Reclamações";
    return {{
        entry<TfrmSolicitacaoPosServico>("Pós Serviço", "Atendimento", 113052229),
        entry<TfrmCadScriptPosServico>("Pós Serviço", "Modelo Script", 113053357),
        entry<TfrmCadTipoAssunto>(notes, "Tipo de Assunto", 113052072),
        entry<TfrmCadTipoInclusao>(notes, "Tipo de Inclusão", 113052071),
    }};
}
