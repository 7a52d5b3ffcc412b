#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The number of orders on each day of a period, and a chart of them by month.
class TfrmImpServicoDiario : public TfrmRelatorio {
public:
    TfrmImpServicoDiario();

private:
    /// The branch that the coordinator, the company and the regional are those of.
    enum class Filial { prestadora, recebedora };

    Report MontaRelatorio() const;
    Sql MontaQry() const;
    Sql MontaGrafico() const;
    Sql ordens(Filial filial) const;
    Sql ordensAbertas(Filial filial) const;

    PeriodFilter* periodo = periodFilter("OS do Dia", "Até o dia:");
    ComboFilter* cbbCmbCoordenador = comboFilter("Coordenador:", "TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* cbbCmbEmpresa = comboFilter("Empresa:", "TODAS AS EMPRESAS",
                                             listaEmpresas().orderedBy("nmFantasia nulls first, nmRazaoSocial"));
    ComboFilter* cbbCmbRegional = comboFilter("Regional:", "TODAS AS REGIONAIS", listaRegionais());
    CheckFilter* clbPrestadora =
        checkFilter("Filial Prestadora:", listaFiliaisPrestadoras(), "Marcar / Desmarcar todos");
    CheckFilter* clbRecebedora = checkFilter("Filial Recebedora:", listaFiliais(), "Marcar / Desmarcar todos");
    CheckFilter* lstTipoOS = checkFilter("Tipo de OS:", listaTiposOS());
    ComboFilter* CmbCausaDeMorte = comboFilter("Causa de Morte:", "TODAS AS CAUSAS", listaCausasMorte());
    RadioFilter* rgTipoOS = filtroOSDeMembro("Mostrar OS");
    RadioGroup* rgAgrupar = radio("Agrupamento", {}, {"Agrupar por Prestadora", "Agrupar por Recebedora"});
};
