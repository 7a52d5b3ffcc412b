#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/finders/TextoDePesquisa.h"

/// Finds one order, or one sale.
class TfrmLocalizaOS : public TfrmSimples {
public:
    /// A sale's row has no idOS, so whoever needs an order asks for orders only.
    enum Alcance { OSOuVenda, SomenteOS };

    explicit TfrmLocalizaOS(Alcance alcance = OSOuVenda, const QString& caption = "Localizar Ordem de Serviço");

    /// An order: idOS, cdOS, dtOS, cdContrato, nmSolicitante, nmFalecido, cdCPF, cdCNPJ.
    /// A sale: idVenda, cdVenda, dtVenda, cdOs, nmSolicitante, cdCPF, cdCNPJ.
    Record qry() const { return dbg->current(); }
    bool escolheuVenda() const { return qry().has("idVenda"); }

protected:
    void FormShow() override;
    /// Runs only with a row selected.
    virtual void BtnOKClick() { accept(); }

    enum Modo { Contrato, Codigo, CPF, CNPJ, Solicitante, Falecido };

    Modo modo() const { return Modo(cmbLocalizaPor->key()); }
    virtual Sql condicao(bool vendas) const;
    virtual std::vector<GridColumn> colunas(bool vendas) const;
    /// The orders, or the sales, that the condition finds.
    virtual Rows Localiza(bool vendas) const;

    RadioGroup* rgExequor = named("rgExequor", radio("", {}, {"OS", "Venda"}));
    KeyedCombo* cmbLocalizaPor =
        named("cmbLocalizaPor", options("Localizar por:", {},
                                        {"Código do Contrato", "Código da OS/Venda", "CPF do Solicitante",
                                         "CNPJ do Solicitante", "Nome do Solicitante", "Nome do Falecido"}));
    TextoDePesquisa* EdtTextoLocaliza = named("EdtTextoLocaliza", new TextoDePesquisa);
    Grid* dbg = named("dbg", grid()->lines(12));
    /// For the choices of a form that does more with the order than find it.
    QHBoxLayout* besideScope = new QHBoxLayout;

private:
    void cmbLocalizaPorChange();
    void BtnLocalizaClick();
};
