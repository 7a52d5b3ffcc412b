/*
 * Declares the form's filters, built by their initializers, and the methods that turn them into a
 * report: MontaRelatorio at the top, two queries under it and the conditions they share.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The deceased of a period's orders, a line for each service performed, and a count by service.
class TfrmImpFalecidos : public TfrmRelatorio {
public:
    TfrmImpFalecidos();

private:
    Report MontaRelatorio() const;
    Sql MontaQry() const;
    Sql MontaResumo() const;
    // The text names the aliases OS, SPO and PF, so a query that takes it in must define all
    // three.
    Sql condicoes() const;

    PeriodFilter* periodo = periodFilter("OS's do dia:", "Até o dia:");
    HoursFilter* horas = hoursFilter("Filtrar por Hora (Do dia do Falecimento)", "Hora Inicial", "Hora Final");
    RadioFilter* rdgTipoAtendimento = filtroTipoAtendimento();
    RadioFilter* rgTipo = filtroOSDeMembro("Filtro por OS", "OS Convencional", "OS de Membro");
    CheckBox* chkSeguradora = flag("O.S de SEGURADORA");
    CheckFilter* lstPrestadora = checkFilter("Filial Prestadora:", listaFiliaisPrestadoras());
    CheckFilter* lstRecebedora = checkFilter("Filial Recebedora:", listaFiliais());
    CheckFilter* lstServicoPrestado = checkFilter("Serviço Prestado:", listaServicosPrestados());
    CheckFilter* lstTipoOS = checkFilter("Tipo de OS:", listaTiposOS());
    CheckFilter* lstReligiao = checkFilter("Religião", listaReligioes());
};
