#pragma once

#include "registries/ufrmCadPessoa.h"

/// The firms. Its rows offer idPessoa, nmPessoa, nmRazaoSocial, cdCNPJ, cdCNPJ_Formatado and the contacts.
class TfrmCadPessoaJuridica : public TfrmCadPessoa {
public:
    TfrmCadPessoaJuridica();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void ValidaCampos() override;

    TextEdit* edtRazaoSocial = campoDeNome("Razão Social", "nmRazaoSocial", 150);
    MaskedEdit* edtCNPJ = cnpj("CNPJ", "cdCNPJ");
};
