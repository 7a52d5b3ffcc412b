#pragma once

#include "billing/instalments/parcelas.h"
#include "billing/invoices/faturas.h"

/// The stored instalments of one order, one sale or one redemption of a promissory note: invoices, each with the link
/// that holds its payment form and its document number. Whoever adds to them calls `trava` first in the transaction,
/// and only then decides.
class Parcelamento {
public:
    static Parcelamento daOS(int idOS);
    static Parcelamento daVenda(int idVenda);
    static Parcelamento doResgate(int idResgate);

    /// Locks the order, the sale or the redemption and gives its row as it is now; the empty record when it is gone.
    Record trava() const;

    /// The instalments that are not excluded, in due-date order. The columns are those of cntFatura, and
    /// idVinculo (the link's key), idFormaPagamento, nmFormaPagamento, nnDocumento, the newest slip's idBoleto,
    /// idBancoBoleto, BancoBoleto and nnNossoNumero, and the write-off's nmLogin, nmUsuario and nmFilial.
    /// An open instalment whose slip was cancelled has none: no bank would take it.
    Sql consulta(bool somenteAbertas = false) const;
    Rows parcelas(bool somenteAbertas = false) const { return db.query(consulta(somenteAbertas)); }

    /// The one after the highest of the instalments that are not excluded.
    QString proximaReferencia() const;
    /// Excluded instalments count too. `codigo` begins the first number.
    qint64 proximoDocumento(qint64 codigo) const;

    /// Writes the invoice and its link, and gives the invoice's key.
    int insere(const TParcela& parcela, std::optional<qint64> nnDocumento = {}, int idAcordo = 0) const;
    /// The same for a whole plan, with no document numbers, written in one statement a table. Gives the keys in order.
    QList<int> insere(const std::vector<TParcela>& plano) const;
    /// An order keeps the link of an excluded instalment, and a sale or a redemption does not. Cancel its slip first.
    void exclui(int idFatura) const;
    /// Of the instalments that `relidas` gave.
    void alteraFormaPagamento(const std::vector<Record>& parcelas, int idFormaPagamento) const;
    /// These instalments as they are now, after `trava`: their rows are locked, and it refuses when one is gone.
    std::vector<Record> relidas(const QList<int>& idFaturas) const;

private:
    struct Tabelas;
    Parcelamento(const Tabelas& tabelas, int chave) : tabelas(&tabelas), chave(chave) {}

    const Tabelas* tabelas;
    int chave;
};

/// The limits of the parameter store for an order of a plan holder, or of a private customer.
LimitesDeBoleto limitesDeBoletoDaOS(bool flAssociado);
/// The key of "ESPÉCIE", in which down payments are made; 0 when there is no such form.
int idFormaEspecie();
/// The active payment forms by name: key, name and flags. The `restritas` are left out unless the user holds the
/// right to all forms, and with `semBoletos` those whose name says "boleto".
Rows formasDePagamento(const QList<int>& restritas, bool semBoletos = false);
