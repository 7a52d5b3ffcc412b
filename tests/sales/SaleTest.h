/*
 * Gives the tests of sales a fresh sale in the database and an open form to work on it. Sale
 * writes the rows and reads them back, while SaleTest holds one Sale together with the form and
 * drives it through open, click and print. Rows written straight to the database reach the screen
 * by calling open again.
 */
#pragma once

#include "billing/instalments/Parcelamento.h"
#include "sales/ufrmCadVenda.h"
#include "support/FormTest.h"

/// A sale of branch 1, made today, with no line. Its client can be sent slips, which the branch issues through
/// Bradesco.
struct Sale {
    static constexpr int bySlips = 13, package = 24;

    Sale()
    {
        db.run("delete from finContaBancariaFilial where idFilial = 1");
        db.run("update tbgFilial set idBanco = 2 where idFilial = 1");
        // Client, seller and address are copied from the first sale whose client has a CPF. The
        // recipient of the invoice takes its key from the sale inserted in the same statement;
        // PostgreSQL carries out that insertion even though the final select does not read from
        // it.
        const Record row = db.first(R"(
            with sold as (
                insert into funVenda (dtVenda, idFilialVende, idUsuarioVende, idPessoa, idLogradouroReside, nnEnderecoReside)
                select getdate()::date, 1, idUsuarioVende, idPessoa, idLogradouroReside, '120'
                from funVenda join tbgPessoaFisica using (idPessoa)
                where cdCPF is not null order by idVenda limit 1
                returning *
            ), recipient as (
                insert into fisDestinatarioNFSe (idVenda, idPessoaNFSe) select idVenda, idPessoa from sold)
            select * from sold)");
        id = row.integer("idVenda");
        code = row.text("cdVenda");
    }

    /// Gives the key of the new line.
    int sell(int idComponente, Decimal amount, Decimal discount = 0) const
    {
        const Sql insert(R"(insert into funComponenteVenda (idVenda, idComponente, vlComponente, vlDesconto)
                            values (?, ?, ?, ?) returning idComponenteVenda)",
                         id, idComponente, amount, discount);
        return db.value(insert).integer();
    }

    // Read from the database at each call, so it shows what is stored and not what the form
    // displays.
    Rows instalments() const { return Parcelamento::daVenda(id).parcelas(); }
    QStringList history() const
    {
        return db.query("select dsHistorico from funHistoricoVenda where idVenda = ? order by idHistoricoVenda", id)
            .texts("dsHistorico");
    }

    int id;
    QString code;
};

/// "1|100,00" for each row.
inline QStringList rowsAsText(const Rows& rows, const QStringList& columns)
{
    QStringList lines;
    for (const Record& row : rows) {
        QStringList cells;
        // The prefix of the name decides the format: 100 in vlCusto gives "100,00", while other
        // columns keep their plain text.
        for (const QString& column : columns)
            cells << (column.startsWith("vl") ? formatValue(row[column], Format::money) : row.text(column));
        lines << cells.join('|');
    }
    return lines;
}

class SaleTest : public FormTest {
protected:
    /// Shows the sale anew on that page, with these instalments ticked.
    void open(const QString& page, const QStringList& ticked = {})
    {
        AbreVenda(sale.id);
        // Passing through another page first makes the next step a real change of page, even if
        // the one asked for was already showing.
        user.page(form, "Dados");
        user.page(form, page);
        for (const QString& reference : ticked)
            user.tick(user.grid(form, "LsvParcelas"), "cdReferencia", Value(reference));
    }
    void click(const QString& button, std::vector<Answer> answers = {})
    {
        // The answers must be in place before the click, because the dialogs they reply to open
        // while it is being handled.
        user.expect(std::move(answers));
        user.click(form, button);
    }
    void print(const QString& entry, Answer answer)
    {
        user.expect({std::move(answer)});
        user.menu(form, entry);
    }

    // Declared before the form, as members are built in that order: the sale exists by the time
    // the form opens.
    Sale sale;
    TfrmCadVenda& form = user.open<TfrmCadVenda>("Vendas de Componentes");
};
