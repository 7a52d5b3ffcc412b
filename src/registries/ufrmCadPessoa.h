#pragma once

#include "registries/ufrmCadExtenso.h"
#include "registries/validacoes.h"

/// What the registries of natural persons and of firms share. The names and contacts go to tbgPessoa, and the
/// rest to the table of that kind of person, under the same key.
class TfrmCadPessoa : public TfrmCadExtenso {
public:
    /// As a lookup that opens on this person, or on the newest ones when the key is 0.
    Record EscolheAPartirDe(int idPessoa);

    TextEdit* const EdtNmPessoa = campoDeNome("Nome", "nmPessoa", 150);

protected:
    TfrmCadPessoa(const QString& caption, bool flPessoaFisica);

    void setFields(const Item& names, const Item& particulars);
    void validaContato();

private:
    Params dadosComuns() const;
    void SetInsert() override;
    void SetUpdate() override;
    std::vector<Sql> linhasGravadas() const override;

    const bool flPessoaFisica;
    MaskedEdit* edtFoneSMS = masked("Celular (SMS)", "cdFoneSMS", "(99) 99999-9999");
    TextEdit* edtEmail = text("E-mail", "dsEmail", 150)->nullWhenBlank();
    QWidget* pnlNomes = nullptr;
    QWidget* pnlProprios = nullptr;
    QWidget* pnlContato =
        group("Contato", Row{text("Telefones", "cdTelefones", 200)->nullWhenBlank(), edtFoneSMS, edtEmail});
};
