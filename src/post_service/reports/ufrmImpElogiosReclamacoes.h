#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The praise, complaints and other notes filed on the orders of a period: in detail with the observations of their
/// follow-up calls, in counts, or as a sheet with a column for each question asked today.
class TfrmImpElogiosReclamacoes : public TfrmRelatorio {
public:
    TfrmImpElogiosReclamacoes();

private:
    /// The branches whose notes the user may see: all, those of the own regional, or the own branch.
    enum class Alcance { todas, regional, filial };

    Report MontaRelatorio() const;
    Workbook MontaPlanilha() const;

    /// The notes, their orders and their places: IE, OS, FI, FA and RE.
    static Sql notas();
    /// What the filters and the rights let through, over those.
    Sql condicoes() const;
    Sql MontaQry() const;
    Sql MontaPosOS() const;
    Sql MontaResumo() const;
    Sql sinteticoPorTipo() const;
    Sql sinteticoPorNota() const;
    Sql sinteticoPorLocal() const;
    Sql sinteticoPorUsuario() const;
    Sql sinteticoPorAssunto() const;
    /// The rights' part of a condition on these columns.
    Sql direitos(const char* filial, const char* regional) const;

    const Alcance alcance;

    PeriodFilter* periodo = periodFilter("OS de:", "Até:");
    PeriodFilter* registro =
        periodFilter("Registro de:", "Até (opcionais)", Preset::none)
            ->optionalStart()
            ->optionalEnd()
            ->messages("Data Inicial do Registro é inválida.", "Data Final do Registro é inválida.");
    ComboFilter* cbbRegional;
    ComboFilter* cbbFilialAdministrativa;
    ComboFilter* cbbFilial;
    ComboFilter* cbbTipo;
    ComboFilter* cbbAssunto;
    ComboFilter* cbbUsuario;
    RadioGroup* rgTipo = radio("Tipo de Relatório", {}, {"Analítico", "Sintético"}, 2);
};
