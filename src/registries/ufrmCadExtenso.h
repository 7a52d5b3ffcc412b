#pragma once

#include "core/forms/ufrmCad_SP.h"

/// A registry of a table too large to be read or sorted whole. It opens on the newest rows, and its searches
/// are those that an index can answer.
class TfrmCadExtenso : public TfrmCad_SP {
public:
    static constexpr int maximoDeResultados = 500;

protected:
    using TfrmCad_SP::TfrmCad_SP;

    /// Finds the text anywhere in the column, or in the other one when that is named.
    static Pesquisa porTrecho(const QString& caption, const char* column, const char* otherColumn = nullptr);
    /// Finds a CPF or CNPJ by its first digits, typed with or without the punctuation.
    static Pesquisa porDocumento(const QString& caption, const char* column);

    /// Takes the place of `lista` at the end of MontaQry.
    Sql listaLimitada(const Sql& select, bool PreencherCampos, const char* key, const char* order) const;
    void btnLocalizaClick() override;
};
