#pragma once

#include "agreements/commissions/listas.h"
#include "reports/frame/ufrmRelatorio.h"

/// The bonus of each attendant on the order instalments paid in a period, by the payment's form and timing and the
/// attendant's share of the order, less the attendants' reducer.
class TfrmImpComissaoAtendente : public TfrmRelatorio {
public:
    TfrmImpComissaoAtendente();

private:
    void FormShow() override;
    Report MontaRelatorio() const;
    Sql MontaQry(Decimal redutor) const;

    PeriodFilter* periodo = periodFilter("Período de:", "a");
    ComboFilter* CmbCoordenador = comboFilter("Coordenador:", "-- TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa = comboFilter("Empresa:", "-- TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* cmbFilial = comboFilter("Filial Prestadora da OS:", "-- TODAS AS FILIAIS", listaFiliais());
    ComboFilter* cmbFilialAtendente = comboFilter("Filial do Atendente:", "-- TODAS AS FILIAIS", listaFiliais());
    ComboFilter* cmbUsuario;
    CheckBox* chkRedutor = flag("Zerar Redutor");
};
