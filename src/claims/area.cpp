/*
 * Describes the claims area as data: the entries that open its forms, with their group, caption
 * and number, followed by the checks with their order values.
 */
#include "claims/area.h"

#include "claims/analyses/ufrmSolicitacaoAnaliseOS.h"
#include "claims/analyses/ufrmSolicitacoesUsuario.h"
#include "claims/insurance/ufrmAnaliseSinistro.h"
#include "claims/insurance/ufrmConfirmaEntregaCartaoSinistro.h"
#include "claims/tickets/ufrmCadProtocolo.h"
#include "claims/tickets/ufrmProtocolosConcluidosOuRejeitados.h"

Area claimsArea()
{
    // The last entry is written out in full because a function opens that form, where the others
    // name just its type. The gaps between the order values leave room: a check with 20 would fall
    // between the tickets and the out-of-area requests.
    return {{
                entry<TfrmSolicitacaoAnaliseOS>("Análises", "Solicitações de Análise OS's Fora de Atuação", 113052100),
                entry<TfrmSolicitacoesUsuario>("Análises", "Solicitações de Análise OS's do Usuário", 113052101),
                entry<TfrmAnaliseSinistro>("Análises", "Monitoramento de OS Seguradas", 113052210),
                entry<TfrmCadProtocolo>("Protocolos", "Cadastro de Protocolo", 0),
                {"Protocolos", "Protocolos Concluídos ou Rejeitados", 0,
                 classNameOf(typeid(TfrmProtocolosConcluidosOuRejeitados)), AbreProtocolosConcluidosOuRejeitados},
            },
            // The tickets come before the order values of the order area's check.
            {{10, VerificaProtocolosConcluidosOuRejeitados},
             {30, VerificaOSForadeAtuacao},
             {50, VerificaOSSinstroConfirmacaoCartao}}};
}
