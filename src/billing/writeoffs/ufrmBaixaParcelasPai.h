#pragma once

#include "billing/instalments/Parcelamento.h"
#include "core/forms/ufrmCad_SP.h"

/// Finds an order or a sale, lists its instalments, writes them off oldest first and prints their receipts.
class TfrmBaixaParcelasPai : public TfrmSimples {
protected:
    struct Textos {
        /// "OS" or "Venda".
        QString documento;
        QString titulo, pagina, colunaDaForma;
    };
    TfrmBaixaParcelasPai(const Textos& textos, std::vector<Pesquisa> pesquisas, std::vector<GridColumn> colunas);

    /// The orders or sales that meet the condition.
    virtual Sql MontaQry(const Sql& condicao) const = 0;
    virtual Parcelamento parcelamentoDe(const Record& documento) const = 0;
    /// Runs in the transaction of the instalment's write-off, and raises when it fails.
    virtual void cancelaBoleto(const Record& parcela) = 0;
    virtual void imprimeRecibos(const QList<int>& idFaturas) = 0;

    /// The receipt's columns on the branch FL and its company, and the joins that they need.
    static Sql colunasDoEmitente();
    static Sql emitente(const char* idFilial);

    QPushButton* const BtnBaixar =
        named("BtnBaixar", button("Baixar", "dialog-ok-apply", [this] { BtnBaixarClick(); }));

private:
    void Localiza();
    void MontaParcelas();
    void BtnBaixarClick();
    void baixaParcela(const Record& parcela);
    void BtnImprimirClick();

    std::vector<Pesquisa> pesquisas;
    QDate hoje;

    KeyedCombo* cmbLocalizaPor = named("cmbLocalizaPor", options("Localizar por", {}, {}));
    TextEdit* EdtTextoLocaliza = named("EdtTextoLocaliza", text("Texto a localizar"));
    QTabWidget* pgcBaixaParcela;
    Grid* lsvOs = named("lsvOs", grid()->lines(13));
    Grid* lsv = named("lsv", grid()->keyedBy("idFatura")->checkable());
    CheckBox* chbFaturasAbertas = flag("Exibir somente abertas");
    CheckBox* chbMarcaDesmarca = flag("Marcar / Desmarcar todos");
};
