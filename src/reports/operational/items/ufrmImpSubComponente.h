#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The catalogue's components, with their prices or with the sub-components each is made of; in print or in a
/// sheet. It reads the catalogue as it stands, so it has no period.
class TfrmImpSubComponente : public TfrmRelatorio {
public:
    TfrmImpSubComponente();

private:
    void FormShow() override;
    void rgTipoClick();
    void MontaComponentes();
    bool itens() const { return rgTipo->index() == 1; }
    bool subComponentes() const { return rgRelatorio->index() == 1; }
    /// On the component in this alias.
    Sql condicoes(const char* alias) const;
    Rows MontaQry() const;
    Report MontaRelatorio() const;
    Workbook MontaExcel() const;

    RadioGroup* rgTipo = radio("Tipo Componente", {}, {"Serviços", "Itens"}, 2);
    KeyedCombo* cbbTipo = choice("Tipo");
    KeyedCombo* cbbGrupo = choice("Grupo");
    KeyedCombo* cbbComponente = choice("Componente:");
    CheckBox* chkAtivo = flag("Somentes Componentes Ativos");
    RadioGroup* rgRelatorio = radio("Tipo Relatório", {}, {"Componentes", "Sub-Componentes"}, 2);
};
