#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The people who sign death certificates. A doctor's key is that of the person.
class TfrmCadMedico : public TfrmCad_SP {
public:
    TfrmCadMedico();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void ValidaCampos() override;
    void SetKey(const Record&) override { ChaveID = edtPessoa->key(); }
    void tbtAlteraClick() override;
    void btnPessoaClick();

    LookupEdit* edtPessoa = lookup("Pessoa", "idPessoa", "nmPessoa", [this] { btnPessoaClick(); });
};
