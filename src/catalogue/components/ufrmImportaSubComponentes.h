#pragma once

#include "core/forms/ufrmSimples.h"

/// Copies sub-components of the service packages to a component. The copies are never posted automatically.
class TfrmImportaSubComponentes : public TfrmSimples {
public:
    explicit TfrmImportaSubComponentes(int idComponenteNovo);

private:
    void MontaComponentes();
    void importa();
    void InsereSubcomponentes(const QList<int>& vinculos) const;

    int idComponenteNovo;
    KeyedCombo* cbbComponentes = choice("Filtrar componente");
    Grid* lvComponentes = grid({{"ComponentePai", "Componentes", 280}, {"SubComponente", "Subcomponente", 340}});
    CheckBox* chbMarcarTodos = flag("Marcar/Desmarcar todos");
};
