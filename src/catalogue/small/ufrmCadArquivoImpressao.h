#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The names of the contract templates that other systems print for a service.
class TfrmCadArquivoImpressao : public TfrmCad_SP2 {
public:
    TfrmCadArquivoImpressao();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void procuraArquivo();

    TextEdit* edtNmArquivo = text("Arquivo", "nmArquivoImpressao", 250);
};
