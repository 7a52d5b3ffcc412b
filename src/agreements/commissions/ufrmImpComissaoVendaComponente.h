#pragma once

#include "agreements/commissions/listas.h"
#include "reports/frame/ufrmRelatorio.h"

/// The bonus on the paid instalments of component sales: each commissioned line's part in proportion to the
/// instalment's part of the sale, by whether the form is a cash one and the component a ceremonial one.
class TfrmImpComissaoVendaComponente : public TfrmRelatorio {
public:
    TfrmImpComissaoVendaComponente();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::freshToday);
    ComboFilter* CmbCoordenador = comboFilter("Coordenador:", "TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa = comboFilter("Empresa:", "TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional = comboFilter("Regional:", "TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* cmbFilial = comboFilter("Filial Prestadora:", "TODAS AS FILIAIS", listaFiliais());
    ComboFilter* cmbFilialAtendente =
        comboFilter("Filial do Usuário Cadastro:", "SEM FILTRO POR FILIAL", listaFiliais());
    ComboFilter* cmbUsuario = comboFilter("Usuário Cadastro:", "SEM FILTRO POR USUÁRIO", listaUsuariosAtivos());
    ComboFilter* cbbUsuarioPremia = comboFilter("Usuário Venda:", "SEM FILTRO POR USUÁRIO", listaUsuariosAtivos());
};
