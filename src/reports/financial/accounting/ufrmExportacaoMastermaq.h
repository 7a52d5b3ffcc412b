/*
 * Takes a folder, a period and a branch from the user and turns the orders they select into files,
 * with one query feeding them all.
 */
#pragma once

#include "core/forms/ufrmSimples.h"
#include "reports/frame/listas.h"

/// Writes the orders of a period to the files that the accounting package imports.
class TfrmExportacaoMastermaq : public TfrmSimples {
public:
    TfrmExportacaoMastermaq();

private:
    void FormShow() override;
    void escolhePasta();
    void exporta();
    void gravaArquivos(const QString& pasta) const;
    Sql qryExportacao() const;

    // Holds the folder with its closing separator, as `gravaArquivos` expects.
    DisplayField* edtCaminho = named("edtCaminho", shown("Escolha onde irá salvar o arquivo exportado"));
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::none);
    ComboFilter* cbbCmbFilialOrigem = comboFilter("Filial Prestadora (filial onde foi feito o cadastro da OS)",
                                                  "-- SEM FILTRO POR FILIAL PRESTADORA --", listaFiliais());
};
