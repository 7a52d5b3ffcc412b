#pragma once

#include "service_orders/components/PainelTotais.h"
#include "service_orders/editor/EditorOS.h"

/// What the order supplies, the credits that pay for it, and what is left to pay.
class PaginaComponentes : public DetailPage {
public:
    explicit PaginaComponentes(ContextoOS& contexto);

    void refresh() override;

    /// A button of another subject, after the page's own, such as that of the help cost. Its handler reads the line
    /// in view through `lista`, and the page shows the order anew after it, however it ends.
    QPushButton* addBotao(const QString& caption, const QString& icon, Handler handler);
    Grid* lista() const { return lsvComponentes; }

private:
    Item botoes();
    Item usoFuturo();
    /// However the action ends, the order is then shown as it is stored.
    Handler recarregando(void (PaginaComponentes::*action)());

    void MontaComponenteOS();
    void MontaTaxasDoExequor();
    void AtualizaTotais();

    void btnIncluirComponenteClick();
    void btnExcluirComponenteClick();
    void btnDescontoCompClick();
    void lsvComponentesDblClick();
    void btnAddcreditoClick();
    void btnRemoverCreditoClick();
    void btnAplicarUpgradeClick();

    ContextoOS& contexto;
    /// The user's ticks outlive a reload of the same order.
    int idOSListada = 0;

    QHBoxLayout* botoesDeOutros = new QHBoxLayout;
    Grid* lsvComponentes = named("lsvComponentes", grid()->keyedBy("idComponenteOS")->checkable()->lines(6));
    Grid* lsvTaxasDoExequor = named("lsvTaxasDoExequor", grid()->lines(2));
    Grid* lvUsoFuturo = named("lvUsoFuturo", grid()->keyedBy("idRegistro")->lines(2));
    QWidget* pnlTaxas = group("Taxas do Exequor cadastradas no Contrato do cliente", lsvTaxasDoExequor);
    QPushButton* btnCobertura = nullptr;
    QLabel* lblPlano = named("lblPlano", note());
    QLabel* lblTipoOs = named("lblTipoOs", note());
    PainelTotais* totais = new PainelTotais({{"Plano:", lblPlano}, {"Tipo OS:", lblTipoOs}}, true);
};

/// Gives the page back, for the subjects that add to it.
PaginaComponentes& instalaComponentes(EditorOS& editor);
