#pragma once

#include "core/forms/ufrmSimples.h"
#include "sales/invoices/destinatarios.h"

/// Corrects to whom the service invoice of an order or a sale is made out, while it is not issued. A person stays a
/// person and a firm a firm.
class TfrmEditarDadosDestinatario : public TfrmSimples {
public:
    explicit TfrmEditarDadosDestinatario(const NFSeMarcada& marcada);

private:
    enum Folha { Fisica, Juridica };

    void FormShow() override;
    void mostraPessoa(const Record& pessoa);
    void mostraEndereco(int idLogradouro);
    void escolhePessoa();
    void escolheEndereco();
    void btnGravarClick();

    const NFSeMarcada marcada;
    /// Another window than the order's, whose save is refused over a correction made here.
    VersoesLidas versao{this};
    int idPessoa = 0, idLogradouro = 0;

    QTabWidget* pgcPessoa = nullptr;
    LookupEdit* edtNome = nullptr;
    DisplayField* edtCPF = sized(14, shown("CPF"));
    DisplayField* edtRG = shown("RG");
    DisplayField* edtCelular = shown("Celular Contato");
    LookupEdit* edtNomeEmpresa = nullptr;
    DisplayField* edtRazaoSocial = shown("Razão Social");
    DisplayField* edtCNPJ = sized(18, shown("CNPJ"));
    LookupEdit* edtEndereco = nullptr;
    TextEdit* edtNumero = named("edtNumero", text("Nº Endereço", {}, 10));
    TextEdit* edtComplemento = named("edtComplemento", text("Complemento", {}, 100));
    TextEdit* edtPontoRef = named("edtPontoRef", text("Ponto de Referência", {}, 100));
};
