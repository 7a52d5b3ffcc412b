#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// What was launched in invoices for each order and sale of a period, and the average ticket and the share of those
/// that launched anything, by the attendant's administrative branch, by attendant, by regional and by day.
class TfrmImpTicketMedio : public TfrmRelatorio {
public:
    TfrmImpTicketMedio();

private:
    enum class Modelo { tudo, analitico, resumo };
    enum class Tipos { todos, os, venda };

    void FormShow() override;
    Report MontaRelatorio() const;
    Sql MontaQuery() const;
    Sql parteOS() const;
    Sql parteVenda() const;
    Sql condicoesComuns() const;
    static Sql resumo(const Sql& principal, const char* grupo);

    static constexpr auto marcarTodos = "Marcar / Desmarcar Todos";
    CheckFilter* clbEmpresa = checkFilter("Empresa", listaEmpresas().only("not flDesativado"), marcarTodos);
    CheckFilter* clbRegional = checkFilter("Regional:", listaRegionais(), marcarTodos);
    CheckFilter* clbFilialAdmP = checkFilter("Filial Administrativa Atendente", listaFiliaisAdm(), marcarTodos);
    CheckFilter* clbFilialAdmR = checkFilter("Filial Administrativa Atendimento", listaFiliaisAdm(), marcarTodos);
    CheckFilter* clbTipoOS = checkFilter("Tipo de OS", listaTiposOS(), marcarTodos);
    CheckFilter* clbCausaMorte = checkFilter("Causa Morte", listaCausasMorte(), marcarTodos);
    CheckFilter* clbAtendente = checkFilter("Atendente", listaAtendentes(), marcarTodos);
    RadioFilter* rgFiltroOS = filtroOSDeMembro();
    RadioGroup* RgTipo = radio("Tipo Relatório", {}, {"Tudo", "Analítico", "Resumo"}, 1);
    RadioGroup* rgTipo1 = radio("Tipos", {}, {"Todos", "OS", "Venda"}, 1);
    PeriodFilter* periodo = periodFilter("Falecidos do dia:", "Até o dia:", Preset::wholeMonth);
};
