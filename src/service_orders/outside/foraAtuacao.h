#pragma once

// An order served outside the firm's area: what partner firms supplied for it, and the request to the
// superintendence about how the family is to be attended.

#include "core/uGeral.h"

class EditorOS;

/// The page "Serviços", and the panel of the request on the page "Documentos".
void instalaForaAtuacao(EditorOS& editor);

/// How many funerals of a branch fall in a period, against what the branch can hold.
struct Contingencia {
    QString nmFilial, dsEmailAlerta;
    int qtSuportada = 0, qtAlerta = 0;
    /// Orders dated or buried in the period; and of them those dated in it, and those buried in it.
    int qtAberta = 0, qtAbertaDtOS = 0, qtAbertaDtSepultamento = 0;
    /// The branch has limits at all.
    bool configurada = false;
    /// "VERMELHO" when the branch is full, "LARANJA" when it comes near that, else empty. A branch without limits
    /// raises no alert.
    QString corAlerta() const;
};

/// The buried orders of the branch that registers them, from the order's date to its burial. Without a burial date
/// the period has no ends and counts nothing.
Contingencia ConsultaContingencia(int idFilialCadastro, const QDate& dtOS, const QDate& dtSepultamento);
QString preparaEmailContingencia(const Contingencia& contingencia, const QDate& dtOS, const QDate& dtSepultamento);
/// Warns the branch's recipients, from the mailbox of the alerts, while a notice says so. Gives false, after saying
/// why, when the mail was not sent.
bool EnviaAlertaContingencia(const Contingencia& contingencia, const QDate& dtOS, const QDate& dtSepultamento);
