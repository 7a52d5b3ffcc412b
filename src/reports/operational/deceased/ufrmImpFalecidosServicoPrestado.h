#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The services performed for the deceased of a period and for the component sales of a period, a line for each
/// service with its executor and vehicle, and a count by service.
class TfrmImpFalecidosServicoPrestado : public TfrmRelatorio {
public:
    TfrmImpFalecidosServicoPrestado();

private:
    enum Tipo { todas, os, venda };

    Report MontaRelatorio() const;
    /// In no order; the list and its summary are made from it.
    Sql MontaQry() const;
    Sql servicosDasOS() const;
    Sql servicosDasVendas() const;
    /// Those of both halves. `momento` is the moment that the period and the hours bound.
    Sql condicoes(const char* momento) const;

    PeriodFilter* periodo = periodFilter("Falecidos do dia:", "Até o dia:", Preset::freshToday);
    HoursFilter* horas = hoursFilter("Filtrar por Hora (Do dia do Falecimento)", "Hora Inicial", "Hora Final");
    HoursFilter* horasFalecimento = hoursFilter("Filtrar Falecidos durante o Horário", "Hora Inicial", "Hora Final");
    ComboFilter* cbbCmbCoordenador = comboFilter("Coordenador:", "--TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* cbbCmbEmpresa =
        comboFilter("Empresa:", "--TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    CheckFilter* chklstRegional = checkFilter("Regional:", listaRegionais());
    CheckFilter* lstPrestadora = checkFilter("Filial Prestadora:", listaFiliaisPrestadoras());
    CheckFilter* lstRecebedora = checkFilter("Filial Recebedora:", listaFiliais());
    CheckFilter* lstServicoPrestado = checkFilter("Serviço Prestado:", listaServicosPrestados());
    ComboFilter* CmbCausaDeMorte = comboFilter("Causa de Morte:", "--TODAS AS CAUSAS", listaCausasMorte());
    RadioFilter* rgMostrarOS =
        radioFilter("Mostrar OS", {{"Todas", Null}, {"De Membro", true}, {"Convencional", false}});
    RadioGroup* rgTipo = radio("Tipo", {}, {"Todas", "OS", "Venda Componente"});
};
