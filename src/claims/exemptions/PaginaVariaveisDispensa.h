#pragma once

#include "claims/exemptions/ContextoDispensa.h"
#include "claims/exemptions/variaveis.h"

/// The motive's checks, and the audit's desk: approvals by hand, the special authorisation and the decision.
class PaginaVariaveisDispensa : public QWidget {
public:
    PaginaVariaveisDispensa(ContextoDispensa& contexto, Handler efetua, Handler nega);

    /// Evaluates the checks anew, which forgets the approvals by hand.
    void MontaVariaveis();
    const AvaliacaoDaDispensa& avaliacao() const { return avaliada; }

private:
    void carrega();
    void HabilitaAuditoria();
    void lista();
    void btnAprovarVariavelClick();
    void btnAutorizacaoEspecialClick();

    ContextoDispensa& contexto;
    AvaliacaoDaDispensa avaliada;
    bool AutorizadoEspecialmente = false;

    QLabel* lblMotivo = heading();
    Grid* lsvVariaveis = named("lsvVariaveis", grid()->lines(6));
    QPushButton* btnAutorizacaoEspecial =
        button("Autorização Especial", "object-locked", [this] { btnAutorizacaoEspecialClick(); });
    QLabel* lblAprovouNegou = label();
    QLabel* lblAutorizacaoEspecial = label();
    QPushButton *btnEfetuar, *btnNegar;
    QGroupBox* gpbAuditoria;
};
