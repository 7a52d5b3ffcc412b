#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/components/ofertas.h"

/// Picks a component for an order or a sale, with its quantity, discount and seller, within the discount allowed.
///
///     TfrmEscolherComponente chooser({.idVenda = ChaveID});
///     if (chooser.ShowModal())
///         db.call("SPIfunComponenteVenda", chooser.escolhido().parametros().set("@idVenda", ChaveID));
class TfrmEscolherComponente : public TfrmSimples {
public:
    explicit TfrmEscolherComponente(EscolhaDeComponente escolha);

    ComponenteEscolhido escolhido() const;

private:
    void FormShow() override;
    bool FormCloseQuery() override;

    void MontaComponente();
    void MontaUsuario();
    void MontaEmpresaParceira();
    void cmbComponenteChange();
    void edtQuantidadeChange();
    void EdtVlDescontoChange();
    void btnBuscarClick();
    void btnOKClick();

    OfertaDeComponente oferta() const { return ofertaDe(cmbComponente->record(), escolha); }
    PedidoDeComponente pedido() const;
    int idEmpresaParceira() const { return std::max(cbbEmpresaParceira->key(), 0); }

    const EscolhaDeComponente escolha;
    Rows qry;

    KeyedCombo* cbbEmpresaParceira = named("cbbEmpresaParceira", choice("Empresa"));
    KeyedCombo* cmbComponente = named("cmbComponente", choice("Componente"));
    TIntegerEdt* edtQuantidade = named("edtQuantidade", integer("Quantidade"));
    TFloatEdt* EdtValorLivre = named("EdtValorLivre", money("Valor Livre")->limitedAs("vlComponente"));
    TFloatEdt* EdtVlDesconto = named("EdtVlDesconto", money("Desconto")->limitedAs("vlDesconto"));
    KeyedCombo* cmbUsuario = named("cmbUsuario", choice("Vendido Por:"));
};

/// Shows the chooser. Cancelling it ends the action.
ComponenteEscolhido escolheComponente(const EscolhaDeComponente& escolha);
