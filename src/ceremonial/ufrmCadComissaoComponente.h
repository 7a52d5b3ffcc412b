#pragma once

#include "core/forms/ufrmCad_SP.h"

/// What a ceremonialist of each function earns for delivering a component.
class TfrmCadComissaoComponente : public TfrmCad_SP {
public:
    TfrmCadComissaoComponente();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void ValidaCampos() override;

    KeyedCombo* cbbComponente = choice("Componente:", "idComponente");
    KeyedCombo* cbbTipoFuncao = choice("Tipo Função:", "idTipoFuncao");
    TFloatEdt* edtComissao = money("Valor Comissão:", "vlComissao");
};
