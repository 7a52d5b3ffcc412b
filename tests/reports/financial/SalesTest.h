/*
 * Shared base of the sales report tests: static helpers insert orders, sales, their lines and
 * invoices straight into the tables, and others run a report and read it back. A test first builds
 * an order or a sale, then hangs lines and invoices on the returned key, then opens the form for a
 * period and calls run or excel. Nothing passes through the sales forms, so the amounts are
 * exactly those that the test gives.
 */
#pragma once

#include "service_orders/chaves.h"
#include "support/FormTest.h"
#include "support/readers.h"

/// Orders and sales of the first weeks of 2001, when the demo has none. The demo's users 2 (branch 1) and 5
/// (branch 2) register and sell them.
class SalesTest : public FormTest {
protected:
    /// An open order that `idUsuario` registered at branch 1 for branch `idFilialDestino`, of a deceased who died on
    /// `falecimento` (by default the order's day).
    int order(const char* dtOS, int idTipoOS, int idUsuario, int idFilialDestino, bool deMembro = false,
              const char* falecimento = nullptr) const
    {
        // Each order gets a person of its own, who serves below as both requester and deceased.
        const int pessoa =
            db.value("insert into tbgPessoa (nmPessoa) values ('PESSOA DE TESTE') returning idPessoa").integer();
        // Without a falecimento the death takes the order's own date and time text.
        db.run("insert into tbgPessoaFisica (idPessoa, dtFalecimento) values (?, ?::timestamp)", pessoa,
               QString(falecimento ? falecimento : dtOS));
        // The status and the registering branch are fixed at 1; idFilialDestino alone varies the
        // branch.
        return db
            .value(
                R"(insert into funOS (dtOS, idStatusOS, idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro,
                                         idPessoaSolicitante, idPessoaFalecida, flOSDeMembro)
                      values (?::timestamp, 1, ?, 1, ?, ?, ?, ?, ?) returning idOS)",
                QString(dtOS), idTipoOS, idFilialDestino, idUsuario, pessoa, pessoa, deMembro)
            .integer();
    }

    /// A sale by `idUsuario` at `idFilial`, for the order if one is given.
    static int sale(const char* dtVenda, int idUsuario, int idFilial, int idOS = 0)
    {
        // idUsuario is bound twice, as seller and as the buyer's idPessoa, so it must also be the
        // key of a person. An idOS of 0 is stored as null, which leaves the sale without an order.
        return db
            .value(R"(insert into funVenda (dtVenda, idFilialVende, idUsuarioVende, idPessoa, idOS)
                      values (?::timestamp, ?, ?, ?, nullif(?, 0)) returning idVenda)",
                   QString(dtVenda), idFilial, idUsuario, idUsuario, idOS)
            .integer();
    }

    /// An invoice of an order (`deVenda` false) or of a sale, paid in full when `pago`.
    static int invoice(int id, Decimal valor, bool pago, bool excluida = false, bool deVenda = false,
                       int idFormaPagamento = 1)
    {
        // The due date is always 1 February 2001. A paid invoice gets its full value and 25
        // January at 09:00, inside the default period of open; an unpaid one keeps both columns
        // null.
        const int fatura =
            db.value(R"(insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura, vlPago,
                                                              dtPago, flExcluida)
                                       values (4, '001', '2001-02-01', ?, ?, ?, ?) returning idFatura)",
                     valor, pago ? Value(valor) : Null, pago ? Value(QDateTime(QDate(2001, 1, 25), QTime(9, 0))) : Null,
                     excluida)
                .integer();
        // The id is a key of funVenda or of funOS depending on deVenda, and nothing here checks
        // that the two agree.
        if (deVenda)
            db.run("insert into funFaturaVenda (idFatura, idVenda, idFormaPagamento) values (?, ?, ?)", fatura, id,
                   idFormaPagamento);
        else
            db.run("insert into funFaturaOS (idFatura, idOS, idFormaPagamento) values (?, ?, ?)", fatura, id,
                   idFormaPagamento);
        return fatura;
    }

    /// A line of an order, sold at its branch of registration by `vendedor`, who earns `comissao` on it.
    static int orderLine(int idOS, int idComponente, int quantidade, Decimal valor, Decimal desconto, int vendedor,
                         Decimal comissao = 0, int idFilial = 1)
    {
        // The vendedor is stored both as the seller and as the one who earns the commission. An
        // idFilial other than 1 moves the sale of the line away from the default branch.
        return db
            .value(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlDesconto,
                                                   idUsuarioVenda, idUsuarioComissiona, vlComissao, idFilialVenda)
                      values (?, ?, ?, ?, ?, ?, ?, ?, ?) returning idComponenteOS)",
                   idOS, idComponente, quantidade, valor, desconto, vendedor, vendedor, comissao, idFilial)
            .integer();
    }

    // The last two parameters stand in the opposite order to those of orderLine: here the branch
    // comes before the commission. Both accept a plain number, so a swap would compile.
    static void saleLine(int idVenda, int idComponente, int quantidade, Decimal valor, Decimal desconto, int vendedor,
                         int idFilial = 1, Decimal comissao = 0)
    {
        db.run(R"(insert into funComponenteVenda (idVenda, idComponente, qtComponente, vlComponente, vlDesconto,
                                                  idUsuarioVenda, idUsuarioComissiona, vlComissao, idFilialVenda)
                  values (?, ?, ?, ?, ?, ?, ?, ?, ?))",
               idVenda, idComponente, quantidade, valor, desconto, vendedor, vendedor, comissao, idFilial);
    }

    // Dates are typed as eight digits, day first; the default period is the whole of January 2001.
    // The captions are parameters because the forms label their date fields differently.
    TfrmSimples& open(const QString& menuCaption, const QString& startCaption, const QString& endCaption,
                      const QString& start = "01012001", const QString& end = "31012001")
    {
        auto& form = user.open(menuCaption);
        user.type(form, startCaption, start);
        user.type(form, endCaption, end);
        return form;
    }

    QString run(QWidget& form, const QString& templateName)
    {
        QString text;
        // Must precede the click, which opens the preview and fills text before it returns.
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    ReadSheet excel(QWidget& form, const QString& button = "Excel")
    {
        user.click(form, button);
        // The newest opened address is the sheet just written; earlier ones stay in the list.
        return readSheet(user.openedUrls.last().toLocalFile());
    }

    static QString name(int idUsuario)
    {
        return db.value("select nmUsuario from vwUsuario where idUsuario = ?", idUsuario).text();
    }
    static QString branch(int key) { return db.value("select nmFilial from tbgFilial where idFilial = ?", key).text(); }
    static QString component(int key)
    {
        return db.value("select nmComponente from vwComponente where idComponente = ?", key).text();
    }
};
