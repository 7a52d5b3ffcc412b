#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders of a period that still hold stock items not written off, with those items on request.
class TfrmImpPendenciasOS : public TfrmSimples {
public:
    TfrmImpPendenciasOS();

private:
    void FormShow() override { openFilters(this); }
    void btnVisualizarClick();
    void btnImprimirClick();
    void MontaRelatorio();
    void MostraItens(const Record& os);

    PeriodFilter* periodo = periodFilter("Dt. Inicio", "Dt. Final", Preset::wholeMonth);
    CheckFilter* clbRegional = checkFilter("REGIONAL", listaRegionais());
    CheckFilter* clbFilialAdm = checkFilter("FILIAIS ADM", listaFiliaisAdm());
    CheckFilter* clbFilial = checkFilter("FILIAIS", listaFiliais().only("not flDesativada"));
    QPushButton* btnVisualizar = button("Visualizar", "document-preview", [this] { btnVisualizarClick(); });
    QPushButton* btnImprimir = button("Imprimir", "document-print", [this] { btnImprimirClick(); });
    Grid* LSV = grid(
        {{"nmFilial", "Filial", 200}, {"cdOS", "Cód. OS", 70}, {"dtOS", "Dt. OS", 80}, {"nmStatusOS", "Status", 110}});
    QLabel* lblOS = boldLabel();
    Grid* LSVItens = grid({{"nmComponente", "Componente", 360}, {"qtComponente", "Qtd", 50}});
    QTabWidget* PC = nullptr;
    /// The caption of the run that filled the list, which "Imprimir" prints.
    QString Periodo;
};
