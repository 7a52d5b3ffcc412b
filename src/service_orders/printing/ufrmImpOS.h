#pragma once

#include "core/relatorios.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/rules/TotaisOS.h"

/// The printed order, which the family takes home, with or without its values.
class TfrmImpOS : public TfrmLocalizaOS {
public:
    TfrmImpOS();

    void MontaQryPrincipal(int idOS);
    void MontaQryComponentes(int idOS);
    void MontaQryProcedimento(int idOS);
    void MontaQryObsDetalhamento(int idOS);
    void VerificaServicoSalaVelorio(int idOs);
    void VerificaServicoSalaVelorioGratidao(int idOs);
    /// Refuses while the order's bracelet is still to be printed.
    void Visualizar();

    /// All of the above, for one order.
    void Imprime(int idOS);

    CheckBox* const chkOcultaValor = named("chkOcultaValor", flag("Não Exibir Valores"));

private:
    void BtnOKClick() override { Imprime(qry().integer("idOS")); }

    Rows qryPrincipal, qryComponentes, qryProcedimentos, qryObs;
    bool MensagemCafe = false, MensagemCafeGratidao = false;
    TotaisOS totais;
};

/// Stops a printout of an order whose bracelet is pending.
void exigeImpressaoLiberada(const Rows& principal);
/// What the order is worth and what is left to pay, as the editor shows them: a donation is worth nothing to the
/// family.
void poeValoresDaOS(Report& report, const TotaisOS& totais);
