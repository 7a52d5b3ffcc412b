#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What each branch supplied to the orders that another branch, or itself, receives: the stock it gave and the services
/// it performed, for the costs to be shared between them.
class TfrmImpRateios : public TfrmRelatorio {
public:
    TfrmImpRateios();

private:
    enum Grupo { todos, exequor, flores };

    void mudouGrupo();
    Report MontaRelatorio() const;
    Workbook MontaPlanilha() const;
    Sql qryResumo() const;
    /// The lines of value, items before services. The summary leaves out receiving branches of deactivated companies.
    Sql partes(bool resumo) const;
    Sql itens(const char* origem, bool resumo) const;
    Sql servicos(bool resumo) const;

    CheckFilter* clbServicoPrestado =
        checkFilter("SERVIÇO PRESTADO", listaServicosPrestados(), "Marcar / Desmarcar Todos");
    ComboFilter* CmbFilialPrestadora =
        comboFilter("Filial Prestadora", "-- TODAS AS FILIAIS --", listaFiliaisPrestadoras());
    PeriodFilter* periodo = periodFilter("Do dia:", "Até o dia:");
    ComboFilter* CmbFilialRecebedora = comboFilter("Filial Recebedora", "-- TODAS AS FILIAIS --", listaFiliais());
    RadioGroup* rgGrupo = radio("Grupo do Item", {}, {"Todos", "Exequor", "Flores"}, 3);
};
