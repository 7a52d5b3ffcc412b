#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The payments that users wrote off in a period. A payment belongs to the user who wrote it off, and the organisation
/// chosen is that of the user's own branch FL, not that of the order.
class TfrmImpCaixa : public TfrmRelatorio {
protected:
    struct Textos {
        QString titulo, filiaisAdm;
        /// The first item of the users once a branch is chosen, which still lets every user through.
        std::function<QString(const QString& filial)> todosOsUsuariosDe;
    };

    explicit TfrmImpCaixa(const Textos& textos);

    /// Lines that start with "and", on the user U, the branch FL and the invoice F.
    Sql filtros() const;

    ComboFilter* CmbCoordenador = comboFilter("Coordenador:", "TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa = comboFilter("Empresa:", "TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS --", listaRegionais());
    ComboFilter* cbbFilialAdm;
    ComboFilter* cmbFilial = comboFilter("Filial:", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    ComboFilter* cmbUsuario;
    PeriodFilter* periodo = periodFilter("Período de:", "a", Preset::freshToday);
};
