#pragma once

#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/rules/TotaisOS.h"

/// The attendance sheet with the order's instalments: the whole order, some lines set apart, or all of them as the
/// firm's one service.
class TfrmImpFichaDeAtendimento : public TfrmLocalizaOS {
public:
    TfrmImpFichaDeAtendimento();

    /// `idComponetesSelecionados` are the lines set apart, or none.
    void MontaQryPrincipal(int idOS, const QList<int>& idComponetesSelecionados);
    void MontaQryParcelas(int idOS);
    void MontaQryObsDetalhamento(int idOS);
    void MontaQryComponentes(int idOS);
    void MontaComponentesSelecionados(int idOS, const QList<int>& idComponetesSelecionados);
    void Visualizar();

    /// The whole order.
    void Imprime(int idOS);
    /// With the ticked lines apart, when there are any.
    void ImprimeSeparando(int idOS, const QList<int>& marcadas);
    /// Every line under the firm's one name.
    void ImprimeUnificada(int idOS);

    bool MensagemCovid = false;
    bool flComponentesSelecionados = false;
    bool flFichaUnificada = false;

private:
    void BtnOKClick() override { Imprime(qry().integer("idOS")); }

    Rows qryPrincipal, qryParcelas, qryObs, qryComponentesSelecionados, qryComponentesOS;
    TotaisOS totais;
};
