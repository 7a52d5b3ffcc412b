#pragma once

// The collection goal of a month on the order debt then in default, split by how old the debt is, by regional and by
// branch. Goals are whole reais, rounded half to even; a percentage taken from a value is a whole percent, rounded
// the same way. The parts are not made to add up to the whole.

#include "core/forms/versoes.h"
#include "core/uGeral.h"

/// Bands of the age of a debt: 0 is from 60 days, 1 to 4 the whole years, 5 all older debt.
constexpr int qtdFaixas = 6;
using PorFaixa = std::array<Decimal, qtdFaixas>;

/// "60 DIAS", "1 ANO", "2 ANOS" ... "> 5 ANOS".
QString nomeDaFaixa(int faixa);
/// "60 Dias", "1 Ano", "2 Anos" ... "> 5 Anos".
QString tituloDaFaixa(int faixa);
/// The columns vlnn0Anos to vlnn5Anos.
QString colunaDaFaixa(int faixa);

/// The percentage of a debt, in whole reais.
Decimal metaDe(Decimal divida, Decimal percentual);
/// The whole percent that a value is of a debt; 0 when there is no debt.
Decimal percentualDe(Decimal valor, Decimal divida);
PorFaixa metasDe(const PorFaixa& dividas, Decimal percentual);
/// A branch follows its regional's corrected goal: in each band, the whole percent that the regional's goal is of the
/// regional's debt, applied to the branch's debt.
PorFaixa metasDaFilial(const PorFaixa& metasDaRegional, const PorFaixa& dividasDaRegional,
                       const PorFaixa& dividasDaFilial);
Decimal soma(const PorFaixa& valores);
/// The band values of a row with the columns vlnn0Anos to vlnn5Anos, or d0 to d5 for debts.
PorFaixa valoresDe(const Record& linha, const QString& prefixo = "vlnn");

/// Generates the competence of a month with the debt of the regionals, in one transaction. Gives its key.
int GeraCompetencia(QDate mes, const QList<int>& idRegionais);
/// Stores the goal as a percentage of the competence's debt, and splits it by regional and branch, in one transaction.
/// `vlMeta` is what is recorded as the goal in reais.
void GravaMeta(int idCompetencia, Decimal percentual, Decimal vlMeta);

/// A correction by hand of one row's bands. The rows of its level together may reach the goal above them, not pass it:
/// the competence's goal in reais for a regional, its regional's bands for a branch.
struct Correcao {
    bool flRegional;
    /// idCompetenciaRegional or idCompetenciaFilial.
    int idChave;
    PorFaixa valores;
};
/// Refuses, or stores the row and, for a regional, the goals of its branches that follow it, in one transaction.
/// Refused when another workstation has changed the row since its dialog read it into `lida`.
void CorrigeFaixas(const Correcao& correcao, const VersoesLidas& lida);

/// The debt of a competence by band, oldest first: QtdAnoVencido, Inicio, Final, qtdOS, TotalVencido.
Rows dividaPorFaixa(int idCompetencia);
