#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"

/// Records how a person wants the funeral to be. Who received the list is recorded from the order.
class TfrmUltimoDesejo : public TfrmSimples {
public:
    explicit TfrmUltimoDesejo(int idPessoa);

private:
    void FormShow() override;
    void btnGravarClick();
    bool registrado() const;

    const int idPessoa;
    QLabel* lblPessoa = heading();
    QLabel* lblSituacao = note();
    VersoesLidas versao;
};
