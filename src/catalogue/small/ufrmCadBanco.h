#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The banks in which partner firms and families are paid. Those that issue slips are another table.
class TfrmCadBanco : public TfrmCad_SP {
public:
    TfrmCadBanco();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void ValidaCampos() override;

    TextEdit* edtBanco = text("Nome do Banco", "nmBanco", 50)->upperCase()->shownTrimmed()->nullWhenBlank();
    TextEdit* edtCodigo = text("Cód. Banco", "cdCodigo", 5)->upperCase()->shownTrimmed()->nullWhenBlank();
};
