/*
 * Gives the billing tests an order of their own to charge, with helpers that go straight to the
 * database and the billing functions, past the dialogs. The constructor prepares the branch and
 * writes the order and its single component; the helpers then bill, pay and alter it. What they
 * read is fetched anew on each call, so it shows what the forms have written meanwhile.
 */
#pragma once

#include "billing/instalments/Parcelamento.h"
#include "service_orders/ordem.h"

/// An open private order of branch 1, made today, worth 1.000,00 and with no instalment. Its requester can be sent
/// slips, which the branch issues through Bradesco.
struct OrderToBill {
    OrderToBill()
    {
        // An account tied to the branch would issue the slips in place of the branch's bank, so it
        // is removed before the bank is set.
        db.run("delete from finContaBancariaFilial where idFilial = 1");
        db.run("update tbgFilial set idBanco = 2 where idFilial = 1");
        // The requester and the address come from an existing order whose requester has a CPF and
        // whose street has a postal code, since a slip needs both. Donations are left out because
        // their total is zero.
        const Record row = db.first(R"(
            insert into funOS (dtOS, idStatusOS, idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro,
                               idPessoaSolicitante, idPessoaFalecida, idLogradouroSolicitante, nnEnderecoSolicitante)
            select getdate(), 1, O.idTipoOS, 1, 1, O.idUsuarioCadastro, O.idPessoaSolicitante, O.idPessoaFalecida,
                   O.idLogradouroSolicitante, '120'
            from funOS O
            join funTipoOS T on T.idTipoOS = O.idTipoOS
            join tbgPessoaFisica P on P.idPessoa = O.idPessoaSolicitante
            join vwEndereco E on E.idLogradouro = O.idLogradouroSolicitante
            where not T.flAssociado and T.idTipoOS <> ? and P.cdCPF is not null and E.cdCEP is not null
            order by O.idOS limit 1
            returning idOS, cdOS)",
                                    TipoOS::Doacao);
        id = row.integer("idOS");
        code = row.text("cdOS");
        // The total is 1 x 1000 less a discount of 0. The aggregate makes the select give exactly
        // one row.
        db.run(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto)
                  select ?, min(idComponente), 1, 1000, 0 from funComponenteOs)",
               id);
    }

    // The column goes in as a name and the value as a parameter. An open form does not notice the
    // change until it reads again.
    void set(const char* column, const Value& value) const
    {
        db.run("update funOS set ? = ? where idOS = ?", Sql::name(column), value, id);
    }

    /// Bills an instalment that falls due in so many days, and gives its invoice.
    int bill(Decimal amount, int days = 0, int idFormaPagamento = FormaPagamento::AVista) const
    {
        // A negative number of days makes an instalment already overdue. Nothing is written in the
        // order's history, so tests can count the lines that the forms write.
        const Parcelamento instalments = Parcelamento::daOS(id);
        return instalments.insere(
            {instalments.proximaReferencia(), Geral.DataServidor().date().addDays(days), amount, idFormaPagamento});
    }

    static void pay(int idFatura) { BaixaFatura(idFatura, "", {Geral.DataServidor(), Geral.idUsuario, 1}); }

    Rows instalments() const { return Parcelamento::daOS(id).parcelas(); }
    QStringList history() const
    {
        return db.query("select dsHistorico from funHistoricoOS where idOS = ? order by dtHistorico", id)
            .texts("dsHistorico");
    }

    // There is no destructor: the stored order outlives the object, and a temporary may be used
    // just for its id.
    int id;
    QString code;
};
