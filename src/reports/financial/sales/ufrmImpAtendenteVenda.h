#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What each attendant sold in a period, line by line, and summed by component and attendant: the commissioned lines
/// of orders, the ceremonial sub-components under an order's lines, and the lines of component sales.
class TfrmImpAtendenteVenda : public TfrmRelatorio {
public:
    TfrmImpAtendenteVenda();

private:
    enum class Filtro { todas, os, venda };

    void FormShow() override;
    /// One of the kinds of line: what each line shows, and where they come from.
    struct Parte {
        Sql codigo, tipo, valor, origem;
    };

    Report MontaRelatorio() const;
    Parte linhasOS() const;
    Parte linhasCerimoniais() const;
    Parte linhasVenda() const;
    Sql condicoes(const char* componente) const;
    static Sql linhas(const Parte& parte);
    static Sql somas(const Parte& parte, const char* quantidade);

    ComboFilter* cbbCoordenador =
        comboFilter("Coordenador:", "-- TODAS OS COORDENADORES --", listaCoordenadores().only("C.flAtivo"));
    ComboFilter* cbbEmpresa =
        comboFilter("Empresa:", "-- TODAS AS EMPRESAS --", listaEmpresas().only("not flDesativado"));
    ComboFilter* cbbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm = comboFilter("Filial Administrativa:", "-- TODAS AS FILIAIS ADM. --", listaFiliaisAdm());
    ComboFilter* cbbFilial = comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliais().only("not flDesativada"));
    ComboFilter* cbbFilialVenda =
        comboFilter("Filial da Venda:", "-- TODAS AS FILIAIS --", listaFiliais().only("not flDesativada"));
    ComboFilter* cbbAtendente = comboFilter("Atendente:", "-- TODOS OS ATENDENTES --", listaAtendentes());
    ComboFilter* cbbComponente;
    CheckFilter* clbTipoOS = checkFilter("Tipo de OS:", listaTiposOS());
    RadioGroup* rgTipo = radio("Filtrar Por", {}, {"Todas", "OS ", "Venda de Componente"}, 1);
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia");
};
