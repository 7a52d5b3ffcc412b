/*
 * Puts a billed order or sale straight into the database, so a test starts from known invoices. A
 * factory finds or creates the parent row, then the constructor inserts its instalments through
 * Parcelamento and keeps their ids in insertion order. Indexes 0, 1 and 2 therefore mean 100, 200
 * and 1000 in invoice() and pay().
 */
#pragma once

#include "billing/instalments/Parcelamento.h"

/// A demo order or sale of branch 1 whose only instalments are three open ones of 100,00, 200,00 and 1.000,00:
/// due yesterday, today and tomorrow.
struct Billed {
    static Billed order(int idFormaPagamento = FormaPagamento::AVista)
    {
        // Skipping orders that already have invoices leaves the three new instalments alone on
        // theirs.
        const Record row = db.first(R"(select idOS, cdOS from funOS O
                                       where idFilialDestino = 1 and idPessoaFalecida is not null
                                         and not exists (select from funFaturaOS where idOS = O.idOS)
                                       order by idOS)");
        return {row.integer("idOS"), row.text("cdOS"), Parcelamento::daOS, idFormaPagamento};
    }

    static Billed sale(int idFormaPagamento = FormaPagamento::AVista)
    {
        // Seller and customer are copied from an existing sale, so funVenda must already hold a
        // row; otherwise nothing is inserted or returned.
        const Record row = db.first(R"(insert into funVenda (dtVenda, idFilialVende, idUsuarioVende, idPessoa)
                                       select getdate(), 1, idUsuarioVende, idPessoa from funVenda limit 1
                                       returning idVenda, cdVenda)");
        return {row.integer("idVenda"), row.text("cdVenda"), Parcelamento::daVenda, idFormaPagamento};
    }

    Billed(int key, QString code, Parcelamento (*of)(int), int idFormaPagamento)
        : key(key), code(std::move(code)), instalments(of(key))
    {
        QDate due = Geral.DataServidor().date().addDays(-2);
        for (const Decimal amount : {100, 200, 1000}) {
            due = due.addDays(1);
            // The next reference is asked for anew on each pass, after the previous instalment has
            // been stored.
            invoices << instalments.insere({instalments.proximaReferencia(), due, amount, idFormaPagamento});
        }
    }

    Record invoice(int index) const { return db.first("select * from cntFatura where idFatura = ?", invoices[index]); }
    void pay(int index) const { BaixaFatura(invoices[index], "", {Geral.DataServidor(), Geral.idUsuario, 1}); }
    QStringList open() const { return instalments.parcelas(true).texts("cdReferencia"); }

    int key;
    QString code;
    Parcelamento instalments;
    QList<int> invoices;
};
