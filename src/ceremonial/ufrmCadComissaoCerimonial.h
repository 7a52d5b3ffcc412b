#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The bands of the service staff's award: for a function and a kind of floor, what each range of achieved
/// percentages pays.
class TfrmCadComissaoCerimonial : public TfrmCad_SP {
public:
    TfrmCadComissaoCerimonial();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void ValidaCampos() override;
    void Foco() override { focusOn(cbbFuncaoCerimonial); }

    KeyedCombo* cbbFuncaoCerimonial = choice("Função*", "idFuncaoCerimonial");
    KeyedCombo* cbbTipoComissao = choice("Tipo de Comissão*", "idTipoComissao");
    TIntegerEdt* edtDe = integer("Inicial (%)*", "prInicio");
    TIntegerEdt* edtAte = integer("Final (%)*", "prFinal");
    TFloatEdt* edtValor = number("Ajuda de Custo(%)*", "prComissao", 2);
};
