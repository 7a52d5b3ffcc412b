#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The credit of a plan on one type of order, a row at a time.
class TfrmCadServicoTipoOS : public TfrmCad_SP {
public:
    TfrmCadServicoTipoOS();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void SetFields() override;
    void ValidaCampos() override;

    void MontaServicos(int idServico);
    void MontaTiposOS(int idTipoOS);
    void escolheServico();
    void escolheTipoOS();

    KeyedCombo* cmbServico = choice("Serviço", "idServico");
    KeyedCombo* cmbTipoOS = choice("Tipo de OS", "idTipoOS");
};
