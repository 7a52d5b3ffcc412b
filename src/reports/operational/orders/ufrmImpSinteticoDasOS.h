/*
 * Declares a report window that holds its filters as members and builds its query in two
 * interchangeable parts, one for orders and one for sales, which MontaQry uses singly or joined.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// For each branch, the number and value of the instalments, and of the paid ones, of a period's orders and sales.
class TfrmImpSinteticoDasOS : public TfrmRelatorio {
public:
    TfrmImpSinteticoDasOS();

private:
    enum Tipo { todos, os, venda };

    Report MontaRelatorio() const;
    Sql MontaQry() const;
    // This and parcelasDasVendas must return the same columns in the same order, since they may be
    // joined in one union.
    Sql parcelasDasOS() const;
    Sql parcelasDasVendas() const;

    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::none);
    CheckFilter* clbStatusOS = checkFilter("Status da OS", listaStatusOS());
    CheckFilter* clbTipoOS = checkFilter("Tipo de OS", listaTiposOS());
    ComboFilter* CmbCoordenador =
        comboFilter("Coordenador (da filial prestadora):", "-- TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa = comboFilter("Empresa (da filial prestadora):", "-- TODAS AS EMPRESAS",
                                          listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional =
        comboFilter("Regional (da filial prestadora):", "-- TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* CmbFilialOrigem =
        comboFilter("Filial Prestadora (filial onde foi feito o cadastro da OS)", "-- TODAS AS FILIAIS PRESTADORA",
                    listaFiliaisPrestadoras().only("not flDesativada"));
    ComboFilter* CmbFilialDestino =
        comboFilter("Filial Recebedora", "-- TODAS AS FILIAIS RECEBEDORA", listaFiliais().only("not flDesativada"));
    CheckBox* cbRecebedora = flag("Exibir Prestadora = Recebedora");
    // Applies to orders alone; it has no effect when "Venda" is chosen.
    RadioFilter* rdgTipoAtendimento = filtroTipoAtendimento();
    RadioGroup* rgTipo = radio("Tipo", {}, {"Todos", "OS", "Venda"});
};
