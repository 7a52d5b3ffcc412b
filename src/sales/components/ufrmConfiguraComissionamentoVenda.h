#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"

/// Gives the help cost of a sold line to a user, who becomes its seller. For some components the user types the
/// cost, and the help cost is what the line makes over it.
class TfrmConfiguraComissionamentoVenda : public TfrmSimples {
public:
    TfrmConfiguraComissionamentoVenda(int idVenda, int idComponenteVenda);

private:
    void FormShow() override;
    void MontaUsuario();
    void BtnOKClick();

    const int idVenda, idComponenteVenda;
    VersoesLidas versao;

    QLabel* lblComponente = heading();
    KeyedCombo* cmbUsuario = named("cmbUsuario", choice("Usuário:"));
    TFloatEdt* edtValor = named("edtValor", money("Valor do item para ajuda de custo (R$):"));
    DisplayField* edtComissao = shown("Comissão(R$)", {}, Format::money);
};
