#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for a picture, the branch that shows it and its place among all that branch's pictures.
class TfrmIncluirImagemComponente : public TfrmSimples {
public:
    explicit TfrmIncluirImagemComponente(int idComponente);

    QString arquivo() const { return edtNmArquivo->text(); }

private:
    void escolheArquivo();
    void btnOKClick();
    void exigeOrdemLivre();

    int idComponente;
    TIntegerEdt* edtNrOrdem = integer("Nº de ordem", "nrOrdem");
    KeyedCombo* cmbFilial = choice("Filial", "idFilial");
    TextEdit* edtNmArquivo = text("Arquivo");
};
