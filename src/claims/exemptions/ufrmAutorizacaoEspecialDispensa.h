#pragma once

#include "claims/exemptions/variaveis.h"
#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"

/// Where the manager that a request's checks ask for authorises or refuses it. Anybody else can only read the answer.
class TfrmAutorizacaoEspecialDispensa : public TfrmSimples {
public:
    TfrmAutorizacaoEspecialDispensa(int idDispensa, const std::optional<AlcadaEspecial>& alcada);

    /// The answer that was stored, once the dialog has been accepted.
    bool Autorizado = false;

private:
    void FormShow() override;
    void responde(bool autoriza);

    int idDispensa;
    QLabel* lblUsuario = boldLabel("-");
    MemoEdit* mmoObservacao = memo("Observação:", {}, 300, 5);
    VersoesLidas versao;
};
