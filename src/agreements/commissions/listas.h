#pragma once

// What the commission and bonus reports share.

#include "reports/frame/listas.h"

/// Active users as "login - name", by login, with their branch F for a cascade to narrow them.
FilterList listaUsuariosAtivos();
/// Employees with an open career, by name, keyed by the employee.
FilterList listaFuncionarios();

/// The reducer of a commission group. A missing group is an error: its report must not print without it.
Decimal redutorDoGrupo(int idGrupoComissao);

/// Commission groups that the reports read by key.
namespace GrupoComissao {
enum : int { Ajudantes = 1, Executantes = 2, Atendentes = 3, Tanatopraxistas = 4 };
}

/// The month before that of the day: the competence whose goal or award a period is measured against.
QDate competenciaAnterior(QDate dia);
/// Refuses a period that crosses from one month into another.
void exigeMesmaCompetencia(QDate inicio, QDate fim, QWidget* foco);
