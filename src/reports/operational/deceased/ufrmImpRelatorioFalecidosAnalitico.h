#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The deceased of a period's orders, a line for each order under its branch, and three counts of the orders: by
/// type and plan, by the branch of the user who registered them, and by plan.
class TfrmImpRelatorioFalecidosAnalitico : public TfrmRelatorio {
public:
    TfrmImpRelatorioFalecidosAnalitico();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;
    Sql MontaResumo(const char* colunas, const char* agrupamento, const char* fontes = "") const;
    Sql condicoes() const;
    bool porRecebedora() const { return rgAgrupar->index() == 1; }

    PeriodFilter* periodo = periodFilter("OS's do dia:", "Até o dia:");
    ComboFilter* cbbCmbCoordenador = comboFilter("Coordenador:", "TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* cbbCmbEmpresa = comboFilter("Empresa:", "TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* cbbCmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilial =
        comboFilter("Filial Prestadora:", "-- SEM FILTRO POR FILIAL --", listaFiliaisPrestadoras());
    ComboFilter* cbbFilialRecebedora = comboFilter("Filial Recebedora:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    CheckFilter* chklstTiposdeOS = checkFilter("Tipo de OS:", listaTiposOS());
    ComboFilter* CmbCausaDeMorte = comboFilter("Causa de Morte:", "TODAS AS CAUSAS", listaCausasMorte());
    ComboFilter* cbbReligiao = comboFilter("Religião:", "-- TODAS AS RELIGIÕES --", listaReligioes());
    RadioFilter* rgTipo = filtroOSDeMembro();
    RadioGroup* rgAgrupar = radio("Agrupar Por", {}, {"Prestadora", "Recebedora"});
    CheckBox* chkSeguradora = flag("O.S de SEGURADORA");
    RadioFilter* rdgTipoAtendimento = filtroTipoAtendimento();
};
