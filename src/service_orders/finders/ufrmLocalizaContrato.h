#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/finders/TextoDePesquisa.h"

/// Finds a plan contract by its number, its holder or one of its dependants.
class TfrmLocalizaContrato : public TfrmSimples {
public:
    TfrmLocalizaContrato();

    /// The chosen member with the contract: idContrato, cdContrato, Titular, nmPessoa and the rest of Montaqry.
    Record qry() const { return dbg->current(); }

private:
    enum Modo { Contrato, Nome, NomeSocial, CPF, CNPJ, ContratoAntigo };

    void FormShow() override;
    void cmbLocalizaPorChange();
    void localiza();
    Sql condicao() const;
    Sql membros() const;
    Sql Montaqry() const;

    KeyedCombo* cmbLocalizaPor =
        named("cmbLocalizaPor",
              options("Localizar por:", {}, {"Contrato", "Nome", "Nome Social", "CPF", "CNPJ", "Contrato Antigo"}));
    TextoDePesquisa* edtLocaliza = named("edtLocaliza", new TextoDePesquisa);
    RadioGroup* rgMembros = named("rgMembros", radio("", {}, {"&Somente Associados", "&Associados e Dependentes"}));
    Grid* dbg = named("dbg", grid()->lines(14));
};
