#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/editor/ListaDeEscolha.h"

/// A component that a partner firm supplied to an out-of-area order, as its invoice says, and the account to pay.
class TfrmIncluirComponentesForaAtuacao : public TfrmSimples {
public:
    /// The order's first component must say where to pay the partner.
    explicit TfrmIncluirComponentesForaAtuacao(bool flExigeBanco);

    /// The parameters of SPIfunComponenteOSForaAtuacao that the dialog gives; the bank's are null without a bank.
    Params componente() const;

    ListaDeEscolha* const cbbEmpresa = named(
        "cbbEmpresa", new ListaDeEscolha("Empresa", "idEmpresa",
                                         R"(select idParceira, nmEmpresaParceira, idBanco, cdAgencia, cdOP, cdConta,
                                                   cdDigito
                                            from funEmpresaParceira order by nmEmpresaParceira)",
                                         "-- ESCOLHA UMA EMPRESA --"));
    TextEdit* const edtnmComponente = named("edtnmComponente", text("Componente", "nmComponente", 150));
    TIntegerEdt* const edtQuantidade = named("edtQuantidade", integer("Quantidade", "qtComponente"));
    TFloatEdt* const edtVlNota = named("edtVlNota", money("Valor da Nota", "vlComponente"));
    TextEdit* const edtNnNota = named("edtNnNota", text("Nº da Nota Fiscal", "nnNotaFiscal", 50));
    ListaDeEscolha* const cbbBanco = named(
        "cbbBanco", new ListaDeEscolha("Banco", "idBanco", "select idBanco, nmBanco from funBanco order by nmBanco",
                                       "- SEM INFORMAÇÃO"));
    TextEdit* const edtAgencia = named("edtAgencia", text("Agência", "cdAgencia", 50));
    TextEdit* const edtOP = named("edtOP", text("OP", "cdOP", 5));
    TextEdit* const edtConta = named("edtConta", text("Conta", "cdConta", 50));
    TextEdit* const edtDigito = named("edtDigito", text("Dígito", "cdDigito", 5));

private:
    std::array<TextEdit*, 4> conta() const { return {edtAgencia, edtOP, edtConta, edtDigito}; }
    void habilitaConta(bool habilita);
    void cbbEmpresaClick();
    void cbbBancoClick();
    void btnOKClick();

    const bool flExigeBanco;
};
