#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"
#include "service_orders/editor/EditorOS.h"

class PaginaComponentes;

/// Credits part of an order line's value to the user who sold it, as a help cost. For a cost/award component the
/// user types its cost, and the help cost is what the line makes over it.
class TfrmConfiguraComissionamento : public TfrmSimples {
public:
    TfrmConfiguraComissionamento(int idOS, int idComponenteOs);

    /// Read back by the order editor.
    QString nmComponente;

private:
    void FormShow() override;
    Record MontaValorComponente() const;
    void MontaUsuario();
    void edtValorChange();
    void BtnOKClick();

    const int idOS, idComponenteOs;
    /// Not above 0 when the line is worth nothing.
    Decimal valorTotal;
    bool flCustoComissao = false;
    VersoesLidas versao;

    QLabel* lblnmComponente = named("lblnmComponente", boldLabel());
    QLabel* lblTipoServico = named("lblTipoServico", label());
    QLabel* lblPlano = named("lblPlano", label());
    QLabel* lblvlPlano = named("lblvlPlano", label());
    QLabel* lblCredito = named("lblCredito", label());
    TFloatEdt* edtValor = named("edtValor", money("Valor do item para ajuda de custo (R$):"));
    KeyedCombo* cmbUsuario = named("cmbUsuario", choice("Vendido Por:"));
    DisplayField* edtComissao = named("edtComissao", shown("Comissão(R$)", {}, Format::money));
};

/// The button "Ajuda de Custo" of the components page.
void instalaAjudaDeCusto(EditorOS& editor, PaginaComponentes& componentes);
