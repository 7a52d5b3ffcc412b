#pragma once

#include "registries/ufrmCadExtenso.h"
#include "registries/validacoes.h"

/// The streets, and with them their neighbourhoods and cities. Its rows offer the columns of vwEndereco, with
/// nmBairro, nmCidade and sgEstado also as Bairro, Cidade and UF.
class TfrmCadLogradouro : public TfrmCadExtenso {
public:
    TfrmCadLogradouro();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    Params parametros() const override;

    void montaCidades(int idCidade = 0, int idBairro = 0);
    void montaBairros(int idBairro = 0);
    void btnNovaCidadeClick();
    void btnNovoBairroClick();

    TextEdit* edtLogradouro = campoDeNome("Logradouro", "nmLogradouro", 150);
    PostalCodeEdit* edtCEP = postalCode("CEP", "cdCEP");
    KeyedCombo* cmbEstado = choice("UF", "idEstado");
    KeyedCombo* cmbCidade = choice("Cidade");
    KeyedCombo* cmbBairro = choice("Bairro");
};
