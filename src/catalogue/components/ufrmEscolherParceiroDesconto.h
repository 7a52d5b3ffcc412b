#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for a figure, and for the partner firms that have none yet for the component.
class TfrmEscolherParceiroDesconto : public TfrmSimples {
public:
    explicit TfrmEscolherParceiroDesconto(int idComponente);

    /// The name and the CNPJ of `funEmpresaParceira EP`.
    static Sql nomeDoParceiro();

    /// Each with `idParceira` and `nmParceira`.
    std::vector<Record> escolhidos() const;

    TFloatEdt* const edtDesconto = money("Desconto ( % )")->limitedAs("prDesconto");

private:
    void grava();

    Rows parceiros;
    CheckList* clbParceiros = checkList("Empresas Parceiras", "Marcar  / Desmarcar Todos");
};
