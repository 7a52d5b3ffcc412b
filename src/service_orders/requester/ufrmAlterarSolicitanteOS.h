#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"
#include "service_orders/editor/Endereco.h"
#include "service_orders/editor/ListaDeEscolha.h"

/// An order that has been carried out keeps its requester.
void ExigeSolicitanteAlteravel(int idStatusOS);

/// Another requester for a saved order, entered from scratch: a person with mother, kinship and documents, or a firm,
/// and the address. It writes the change itself, with its line in the order's history, and stays open when the write
/// fails.
class TfrmAlterarSolicitanteOS : public TfrmSimples {
public:
    explicit TfrmAlterarSolicitanteOS(int idOS);

private:
    enum TipoDePessoa { Fisica, Juridica };

    void btnSolicitanteClick();
    void BtnPessoaJuridicaClick();
    void btnMaeSolicitanteClick();
    void RetornaSolicitante(const Record& pessoa);
    void RetornaPessoaJuridica(const Record& firma);
    void RetornaMaeSolicitante(const Record& mae);
    void btnAlterarClick();
    void AlteraSolicitante();
    bool pessoaFisica() const { return PgcPessoa->currentIndex() == Fisica; }

    const int idOS;
    /// Of the rows of the person chosen, whose documents and phones are written back as the dialog shows them.
    VersoesLidas versaoDaPessoa;

    LookupEdit* edtNmSolicitante = named(
        "edtNmSolicitante", lookup("Nome do Solicitante", "idPessoa", "nmPessoa", [this] { btnSolicitanteClick(); }));
    MaskedEdit* edtCPFSolicitante = named("edtCPFSolicitante", cpf("CPF"));
    TextEdit* edtRGSolicitante = named("edtRGSolicitante", text("RG", {}, 20));
    ListaDeEscolha* cmbParentesco = nullptr;
    LookupEdit* edtNmMaeSolicitante =
        named("edtNmMaeSolicitante",
              lookup("Nome da Mãe do Solicitante", "idPessoa", "nmPessoa", [this] { btnMaeSolicitanteClick(); }));
    TextEdit* edtTelefone = named("edtTelefone", text("Telefone", {}, 200));
    LookupEdit* EdtPessoaJuridica = named(
        "EdtPessoaJuridica", lookup("Nome da Empresa", "idPessoa", "nmPessoa", [this] { BtnPessoaJuridicaClick(); }));
    DisplayField* EdtRazaoSocial = shown("Razão Social");
    DisplayField* EdtCNPJ = sized(18, shown("CNPJ"));
    QTabWidget* PgcPessoa = nullptr;

    CampoDeEndereco* endereco = new CampoDeEndereco("Solicitante", {});
    TextEdit* EdtNnEndereco = named("EdtNnEndereco", text("Número*", {}, 50));
    TextEdit* EdtDsComplemento = named("EdtDsComplemento", text("Complemento*", {}, 50));
    TextEdit* edtPontoRef = named("edtPontoRef", text("Ponto de Referência", {}, 80));
};
