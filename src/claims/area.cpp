#include "claims/area.h"

#include "claims/analyses/ufrmSolicitacaoAnaliseOS.h"
#include "claims/analyses/ufrmSolicitacoesUsuario.h"
#include "claims/insurance/ufrmAnaliseSinistro.h"
#include "claims/insurance/ufrmConfirmaEntregaCartaoSinistro.h"

Area claimsArea()
{
    return {{
                entry<TfrmSolicitacaoAnaliseOS>("Análises", "Solicitações de Análise OS's Fora de Atuação", 113052100),
                entry<TfrmSolicitacoesUsuario>("Análises", "Solicitações de Análise OS's do Usuário", 113052101),
                entry<TfrmAnaliseSinistro>("Análises", "Monitoramento de OS Seguradas", 113052210),
            },
            {{30, VerificaOSForadeAtuacao}, {50, VerificaOSSinstroConfirmacaoCartao}}};
}
