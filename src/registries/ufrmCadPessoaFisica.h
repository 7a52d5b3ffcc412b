#pragma once

#include "registries/ufrmCadPessoa.h"

/// The natural persons. Its rows offer idPessoa, nmPessoa (the social name, if there is one), cdCPF,
/// cdCPF_Formatado, cdRG, cdTelefones, cdFoneSMS, dsEmail, dtNascimento and dtFalecimento.
class TfrmCadPessoaFisica : public TfrmCadPessoa {
public:
    TfrmCadPessoaFisica();

    /// Disables the name, the documents and the death date: who the deceased of an order is must not change.
    void travaIdentificacao();

    /// Nobody is saved or handed back without a valid CPF.
    bool flCPFObrigatorio = false;

    // What the opener disables, of these and of the name, is neither checked nor written.
    MaskedEdit* const EdtCdCPF = cpf("CPF", "cdCPF");
    TextEdit* const EdtCdRG = text("RG", "cdRG", 20)->nullWhenBlank();
    DateEdit* const EdtDtFalecimento = date("Falecimento", "dtFalecimento");

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void FormShow() override;
    void RetornaDados() override;
    void SetFields() override;
    void ValidaCampos() override;
    void btnOKClick() override;

    std::array<Field*, 4> identificacao() const { return {EdtNmPessoa, EdtCdCPF, EdtCdRG, EdtDtFalecimento}; }
    void validaDatas();
    void tbtUltimosDesejosClick();

    DateEdit* edtDtNascimento = date("Nascimento", "dtNascimento");
    HourEdit* edtHhFalecimento = hour("Hora");
    KeyedCombo* cmbEstadoCivil = choice("Estado Civil", "idEstadoCivil");
    KeyedCombo* cmbReligiao = choice("Religião", "idReligiao");
    KeyedCombo* cmbProfissao = choice("Profissão", "idProfissao");
    KeyedCombo* cmbTipoAposentadoria = choice("Tipo de Aposentadoria", "idTipoAposentadoria");
};
