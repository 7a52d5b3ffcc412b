#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What the attendants earned on the paid invoices of the orders and sales that carry commissioned ceremonials,
/// and how many such orders and sales each branch and each component had.
class TfrmUsoCerimonial : public TfrmRelatorio {
public:
    TfrmUsoCerimonial();

private:
    enum Cadastrado { Todos, Sim, Nao };

    Report MontaRelatorio() const;
    Sql linhas() const;

    PeriodFilter* periodo = periodFilter("Início", "Fim");
    ComboFilter* cbbEmpresa =
        comboFilter("Empresa", "-- TODAS AS EMPRESAS --", listaEmpresas().only("not flDesativado"));
    ComboFilter* cbbRegional = comboFilter("Regional", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbCoordenador =
        comboFilter("Coordenador", "-- TODAS OS COORDENADORES --", listaCoordenadores().only("C.flAtivo"));
    ComboFilter* cbbFilialAdministrativa =
        comboFilter("Filial Administrativa", "-- TODAS AS FILIAIS ADM. --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial", "-- TODAS AS FILIAIS --", listaFiliais());
    RadioGroup* rgCerimonial = radio("Cerimonial Cadastrado", {}, {"Todos", "Sim", "Não"});
};
