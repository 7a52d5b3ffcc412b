/*
 * Declares the report form; its filters are members that both the printed captions and the query
 * read.
 */
#pragma once

#include "agreements/commissions/listas.h"
#include "reports/frame/ufrmRelatorio.h"

/// What the executor, the manager, the geare and the superintendent earn of each agreement instalment paid in a month.
class TfrmImpComissaoAcordoOS : public TfrmRelatorio {
public:
    TfrmImpComissaoAcordoOS();

private:
    // Adds the rule of a single month to the checks of the base class.
    void Valida() override;
    Report MontaRelatorio() const;
    Sql MontaQry() const;
    // Builds the select of one role; `percentual`, `pessoa` and `usuario` go into the SQL as text,
    // so they must be column names from the code, not user input.
    Sql papel(const QString& nmPapel, const char* percentual, const char* pessoa, const char* usuario) const;

    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::freshToday);
    ComboFilter* CmbCoordenador = comboFilter("Coordenador:", "-- TODOS OS COORDENADORES --", listaCoordenadores());
    ComboFilter* CmbEmpresa =
        comboFilter("Empresa:", "-- TODAS AS EMPRESAS --", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cmbFilialExecutante =
        comboFilter("Filial do Executante:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    ComboFilter* CmbFilialRateio = comboFilter("Filial do Rateio:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    // Filters by the branch of the person who earns the commission, not by that of the order.
    ComboFilter* cmbFilialPagadora = comboFilter("Filial Pagadora:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    // Compared with a different column for each role, the one passed to papel as `usuario`.
    ComboFilter* cmbUsuario = comboFilter("Usuário:", "-- SEM FILTRO POR USUÁRIO --", listaUsuariosAtivos());
};
