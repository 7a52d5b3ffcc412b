/*
 * Declares the form that binds a person and a function to a ceremonialist's record.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The persons who deliver ceremonials, each in a function.
class TfrmCadCerimonialista : public TfrmCad_SP {
public:
    static constexpr int direitoDeEscolherPessoa = 102022000;

    TfrmCadCerimonialista();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void ValidaCampos() override;
    Params parametros() const override;
    void escolhePessoa();

    LookupEdit* EdtPessoa = lookup("Nome", "idPessoa", "nmPessoa", [this] { escolhePessoa(); });
    KeyedCombo* cmbTipoFuncao = choice("Função", "idTipoFuncao");
    // Marked unsaved because flDesativado is computed by the query; parametros() sends its
    // opposite as @flAtivo.
    CheckBox* chkDesativado = unsaved(flag("Desativado", "flDesativado"));
};
