#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders and sales of a period that have an instalment overdue: one unpaid and not deleted whose due date has
/// passed. Orders with an agreement and those without are read apart, and so are sales, so none comes twice.
class TfrmImpInadimplenciaOSVenda : public TfrmRelatorio {
protected:
    struct Textos {
        QString titulo, coordenadores, filiais, dataInicialInvalida, dataFinalInvalida;
        Preset datas;
    };

    explicit TfrmImpInadimplenciaOSVenda(const Textos& textos);

    Report MontaRelatorio(const QString& modelo, const Rows& linhas) const;

    /// Each part is made from its source, a row O for an order or V for a sale, and its branch FL.
    Sql comAcordo(const Sql& colunas, const Sql& juncoes) const;
    Sql semAcordo(const Sql& colunas, const Sql& juncoes) const;
    Sql vendas(const Sql& colunas, const Sql& juncoes) const;

private:
    Sql filtros() const;

    PeriodFilter* periodo;
    ComboFilter* CmbCoordenador;
    ComboFilter* CmbEmpresa =
        comboFilter("Empresa:", "TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado").orderedBy("2, 1"));
    ComboFilter* CmbRegional = comboFilter("Regional:", "-- SEM FILTRO POR REGIONAL --", listaRegionais());
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa", "-- SEM FILTRO POR FILIAL ADM--", listaFiliaisAdm());
    ComboFilter* CmbFilialDestino;
};
