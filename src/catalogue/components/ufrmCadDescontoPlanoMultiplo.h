#pragma once

#include "core/forms/ufrmSimples.h"

/// Gives the members of one plan the same discount on many components.
class TfrmCadDescontoPlanoMultiplo : public TfrmSimples {
public:
    TfrmCadDescontoPlanoMultiplo();

private:
    void MontaLista();
    void grava();
    void InsereDesconto(int idComponente, const QString& nmComponente) const;

    KeyedCombo* cbbPlano = choice("Serviço");
    CheckList* clbComponentes =
        checkList("Componentes que Irão receber o desconto do Serviço Selecionado", "Marcar / Desmarcar Todos");
    TFloatEdt* edtDesconto = money("Desconto ( % )")->limitedAs("pcrDesconto");
};
