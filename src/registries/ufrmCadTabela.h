#pragma once

#include "core/forms/ufrmCad_SP.h"

/// A registry of a look-up table: a name that no other row has, and perhaps some flags.
class TfrmCadTabela : public TfrmCad_SP {
protected:
    struct Tabela {
        const char *table, *key, *name;
        int nameLength;
    };

    /// The row that the order editor takes as "not chosen", in the lists that have one.
    static constexpr int naoInformado = 1;

    /// The flags are shown in the list too.
    TfrmCadTabela(const QString& caption, const QString& nameCaption, Tabela tabela,
                  const std::vector<CheckBox*>& flags = {});

    /// The rows whose meaning the program relies on, which cannot be altered.
    QList<int> fixos;

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void ValidaCampos() override;
    void tbtAlteraClick() override;

    const Tabela tabela;
    TextEdit* const edtNome;
};
