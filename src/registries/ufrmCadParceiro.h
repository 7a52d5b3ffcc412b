/*
 * Declares the partner form, whose fields are created by the member initialisers and laid out
 * afterwards by the constructor.
 */
#pragma once

#include "registries/ufrmCadExtenso.h"
#include "registries/validacoes.h"

/// Other funeral homes and suppliers, with the accounts into which they are paid.
class TfrmCadParceiro : public TfrmCadExtenso {
public:
    TfrmCadParceiro();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    void montaBancos();
    void btnLogradouroClick();

    TextEdit* edtNome = campoDeNome("Nome", "nmEmpresaParceira", 150);
    MaskedEdit* edtCNPJ = cnpj("CNPJ", "cdCNPJ");
    TextEdit* edtEmail = text("E-mail", "cdEmail", 100)->nullWhenBlank();
    // The key is what identifies the street; dsEndereco is display text computed by the list query
    // or by btnLogradouroClick.
    LookupEdit* edtLogradouro =
        lookup("Logradouro", "idLogradouro", "dsEndereco", [this] { btnLogradouroClick(); })->optional();
    KeyedCombo* cmbBanco = choice("Banco", "idBanco");
};
