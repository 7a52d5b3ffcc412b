#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders of a period whose cause of death the traffic-accident insurance covers, with the requester's
/// contacts, the order's value and its advisory note; in print or in a sheet.
class TfrmImpServicoDpvat : public TfrmRelatorio {
public:
    TfrmImpServicoDpvat();

private:
    Report MontaRelatorioPreview() const;
    Workbook MontaExcel() const;
    Rows MontaRelatorio() const;
    QString tipo() const { return "Tipo OS: " + rgTipoOS->displayText().toUpper(); }

    PeriodFilter* periodo = periodFilter("OS do dia:", "Até o dia:", Preset::wholeMonth);
    ComboFilter* cbbFilial = comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliais());
    ComboFilter* cbbCausaMorte =
        comboFilter("Causa Morte:", "-- TODAS AS CAUSAS DPVAT --", listaCausasMorte().only("flDPVAT"));
    RadioGroup* rgDescricao = radio("Filtrar Observações", {}, {"TODAS", "COM ", "SEM"});
    RadioGroup* rgTipoOS = radio("Tipo de OS", {}, {"Todas", "Associado", "Particular", "Doação"});
    CheckBox* chkFiltroTelefone = flag("Somente Com Telefone Cadastrados");
};
