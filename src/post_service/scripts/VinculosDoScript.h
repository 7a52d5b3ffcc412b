#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The branches, the order types or the plans to which a script applies.
class VinculosDoScript : public DetailPage {
public:
    struct Tipo {
        /// The table of links, its own key, and the key of what it links to the script.
        QString tabela, chave, chaveVinculada;
        std::vector<GridColumn> colunas;
        /// What is linked and what may still be, each with a `?` for the script.
        const char *vinculados, *disponiveis;
        QString tituloDaEscolha, nadaMarcado;
        int direitoIncluir, direitoRemover;
    };
    static Tipo filiais();
    static Tipo tiposDeOS();
    static Tipo planos();

    /// `idScript` is the registry's current key, read at each use.
    VinculosDoScript(Tipo tipo, const int& idScript);

    void refresh() override;

private:
    void inclui();
    void remove();

    const Tipo tipo;
    const int& idScript;
    Grid* lista = grid(tipo.colunas)->keyedBy(tipo.chave)->checkable();
    CheckBox* chkTodos = flag("&Marcar / Desmarcar todos");
};
