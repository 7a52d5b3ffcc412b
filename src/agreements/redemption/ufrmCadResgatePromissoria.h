/*
 * Declares a master-detail form whose overrides build the query, load, clear and check the fields,
 * and act once a record is saved, with a list of instalments beside them. The client is either a
 * person or a company, each with its own lookup, and idPessoa reduces the two to one key. Member
 * initialisers create the other fields in the order of declaration, while the tab widget and those
 * two lookups start null and have to be set before anything uses them.
 */
#pragma once

#include "billing/instalments/ListaDeParcelas.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// A promissory note that a client settles by new instalments, which are invoices of their own kind.
class TfrmCadResgatePromissoria : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadResgatePromissoria();

private:
    enum Folha { Fisica, Juridica };

    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    Params parametros() const override;
    void tbtIncluiClick() override;
    void DepoisDeGravar(bool incluiu) override;

    Item cliente();
    Item endereco();
    // Reads both lookups, so both must exist by then. Keys 57 and 0 give 57; if both were set, the
    // larger would win, whichever tab is in front.
    int idPessoa() const { return std::max(EdtCliente->key(), EdtPessoaJuridica->key()); }
    void mostraFolhas(bool fisica, bool juridica);
    void MontaCliente(const Record& pessoa);
    void escolheuCliente(const Record& pessoa);
    void BtnLogradouroResideClick();
    void RetornaLogradouroReside(int idLogradouro);
    void MontaFilial();

    void MontaParcelas();
    void BtnIncluirParcelaClick();
    void BtnExcluirParcelaClick();

    DateEdit* edtDtResgate = date("Data do Resgate", "dtResgate");
    DisplayField* edtCodigo = sized(10, shown("Código", "cdResgate"));
    KeyedCombo* cmbFilial = choice("Filial do Resgate", "idFilialResgate");

    QTabWidget* PgcPessoa = nullptr;
    LookupEdit* EdtCliente = nullptr;
    // Created with a label but no column name, unlike fields such as edtCodigo.
    DisplayField* edtCPF = sized(14, shown("CPF do Solicitante"));
    DisplayField* edtRG = shown("RG do Solicitante");
    DisplayField* edtTelefone = shown("Telefone");
    LookupEdit* EdtPessoaJuridica = nullptr;
    DisplayField* EdtRazaoSocial = shown("Razão Social");
    DisplayField* EdtCNPJ = sized(18, shown("CNPJ"));

    // The callback captures this form, so the field must not outlive it.
    LookupEdit* EdtLogradouroReside =
        lookup("Logradouro", "idLogradouroReside", "nmLogradouro", [this] { BtnLogradouroResideClick(); });
    DisplayField* edtCEP = sized(10, shown("CEP"));
    DisplayField* edtEstado = sized(6, shown("Estado"));
    DisplayField* edtCidade = shown("Cidade");
    DisplayField* edtBairro = shown("Bairro");
    TextEdit* EdtNnReside = sized(10, text("Número", "nnEnderecoReside", 50)->shownTrimmed()->nullWhenBlank());
    TextEdit* EdtDsComplementoReside = text("Complemento", "dsComplementoReside", 50)->shownTrimmed()->nullWhenBlank();
    TextEdit* EdtDsObservacao = text("Observação:", "dsObservacao", 250)->shownTrimmed()->nullWhenBlank();

    ListaDeParcelas parcelas;
};
