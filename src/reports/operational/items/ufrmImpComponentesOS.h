#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The components and sub-components used in the orders of a period and those sold in sales, line by line,
/// with three summaries; in print or in a workbook of four sheets.
class TfrmImpComponentesOS : public TfrmRelatorio {
public:
    TfrmImpComponentesOS();

private:
    enum class Parte { componentes, subComponentes, vendas };

    struct Dados {
        Rows relatorio, resumo, resumoComponente, resumoTipoVenda;
    };

    Dados MontaDados() const;
    Report MontaRelatorio() const;
    Workbook MontaExcel() const;
    Sql MontaParte(Parte parte) const;
    Sql condicoes(Parte parte) const;
    /// The active components, all, items only (1) or services only (2).
    static FilterList listaComponentes(int tipo);

    static constexpr auto marcaTodos = "Marca / Desmarca Todos";
    CheckFilter* clbEmpresa = checkFilter("EMPRESAS", listaEmpresas().only("not flDesativado"), marcaTodos);
    CheckFilter* clbRegional = checkFilter("REGIONAL", listaRegionais(), marcaTodos);
    CheckFilter* clbPrestadora = checkFilter("FILIAL PRESTADORA", listaFiliais(), marcaTodos);
    CheckFilter* clbRecebedora = checkFilter("FILIAL RECEBEDORA", listaFiliais(), marcaTodos);
    RadioGroup* rgTipo = radio("Tipo", {}, {"Todos", "Item", "Serviço"}, 3);
    CheckFilter* clbComponente = checkFilter("TIPO COMPONENTE", listaComponentes(0), marcaTodos);
    CheckFilter* clbUsuario = checkFilter(
        "USUÁRIO VENDA",
        FilterList{Sql("select U.idUsuario, U.Usuario from vwUsuario U where U.dtInativo is null"), Sql("U.nmLogin")},
        marcaTodos);
    CheckFilter* clbFormaPagamento = checkFilter(
        "FORMA PAGAMENTO",
        {Sql("select idFormaPagamento, nmFormaPagamento from tbgFormaPagamento where not flDesativado and flExequor")},
        marcaTodos);
    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::wholeMonth);
    RadioGroup* rgTipoCliente = radio("Tipo Cliente", {}, {"Todos", "Associado", "Particular"});
    RadioGroup* rgTipoRelatorio =
        radio("Tipo Relatório", {}, {"Todos", "Componente", "Sub-Componente", "Venda Componente"});
    CheckBox* chkVendido = flag("Somente Componente Vendido");
};
