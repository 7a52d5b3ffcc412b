#pragma once

#include "core/forms/ufrmCad_SP.h"

/// Finds one sale.
class TfrmLocalizaVenda : public TfrmSimples {
public:
    TfrmLocalizaVenda();

    /// 0 when no row is selected.
    int idVenda() const { return dbg->currentKey(); }

protected:
    /// The conditions see the sale V, its order O, the client P and the order's deceased F.
    TfrmLocalizaVenda(const QString& caption, const QString& okCaption, std::vector<Pesquisa> pesquisas);

    /// Runs only with a row selected.
    virtual void BtnOKClick() { accept(); }

private:
    void FormShow() override;
    const Pesquisa& pesquisa() const { return pesquisas.at(cmbLocalizaPor->currentIndex()); }
    void cmbLocalizaPorChange();
    void Localiza();

    const std::vector<Pesquisa> pesquisas;

    KeyedCombo* cmbLocalizaPor = named("cmbLocalizaPor", options("Localizar por:", {}, {}));
    TextEdit* EdtTextoLocaliza = named("EdtTextoLocaliza", text("Informação a ser pesquisada:"));
    Grid* dbg = named("dbg", grid()->keyedBy("idVenda")->lines(12));
};
