#pragma once

#include "agreements/commissions/listas.h"
#include "reports/frame/ufrmRelatorio.h"

/// The commission entered on each component line of the orders that had an instalment paid in a period, with each
/// attendant's share of it.
class TfrmImpComissaoAtendenteDetalhado : public TfrmRelatorio {
public:
    TfrmImpComissaoAtendenteDetalhado();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;

    PeriodFilter* periodo = periodFilter("Parcelas Pagas no Período de:", "a", Preset::freshToday);
    ComboFilter* CmbCoordenador = comboFilter("Coordenador:", "--TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa = comboFilter("Empresa:", "--TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional = comboFilter("Regional:", "--TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* cmbFilial = comboFilter("Filial Prestadora da OS:", "--TODAS AS FILIAIS", listaFiliais());
    ComboFilter* cmbFilialAtendente = comboFilter("Filial do Atendente:", "--TODAS AS FILIAIS", listaFiliais());
    ComboFilter* cmbUsuario = comboFilter("Usuário:", "--TODOS OS USUÁRIOS", listaUsuariosAtivos());
};
