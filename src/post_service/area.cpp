/*
 * Lists the forms of the post-service area for the menu. Each entry ties a form class to a menu
 * path, whose levels are parted by " > ", then to its caption and a number. The form headers are
 * included because entry takes the class itself as its template argument.
 */
#include "post_service/area.h"

#include "post_service/notes/ufrmCadTipoAssunto.h"
#include "post_service/notes/ufrmCadTipoInclusao.h"
#include "post_service/reports/ufrmImpElogiosReclamacoes.h"
#include "post_service/reports/ufrmImpInadimplenciaPosServico.h"
#include "post_service/reports/ufrmImpOSPosServico.h"
#include "post_service/reports/ufrmImpPosServicoSintetico.h"
#include "post_service/scripts/ufrmCadScriptPosServico.h"
#include "post_service/worklist/ufrmSolicitacaoPosServico.h"

Area postServiceArea()
{
    // The two note entries share this text, so that a change of path moves them together.
    const QString notes = "Pós Serviço > Elogios/Reclamações";
    return {{
        entry<TfrmSolicitacaoPosServico>("Pós Serviço", "Atendimento", 113052229),
        entry<TfrmCadScriptPosServico>("Pós Serviço", "Modelo Script", 113053357),
        entry<TfrmCadTipoAssunto>(notes, "Tipo de Assunto", 113052072),
        entry<TfrmCadTipoInclusao>(notes, "Tipo de Inclusão", 113052071),
        entry<TfrmImpElogiosReclamacoes>("Impressão > OS", "Elogios e Reclamações", 113052088),
        entry<TfrmImpOSPosServico>("Impressão > OS > OS Pós-Serviços", "Analítico", 113052226),
        entry<TfrmImpPosServicoSintetico>("Impressão > OS > OS Pós-Serviços", "Sintético", 113052249),
        entry<TfrmImpInadimplenciaPosServico>("Impressão > Comercial", "Inadimplência - Pós Serviço", 0),
    }};
}
