#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The partner firms by region, state and city, with their bank accounts for whoever may see them.
class TfrmImpEmpresasParceiras : public TfrmRelatorio {
public:
    TfrmImpEmpresasParceiras();

private:
    void FormShow() override;
    Report MontaRelatorio() const;
    bool mostraBanco() const;

    ComboFilter* cmbRegiao = comboFilter("Região do país", "-- TODAS AS REGIÕES",
                                         {Sql("select idRegiao, nmRegiao from tbgRegiao where true")});
    ComboFilter* cmbEstado;
    ComboFilter* cmbCidade;
    TextEdit* edtNmEmpresa = text("Nome da empresa parceira", {}, 150);
    CheckBox* chkdadosBancario = flag("Exibir Dados bancário");
};
