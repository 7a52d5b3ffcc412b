/*
 * Gives the exemption tests a contract of their own under a fixed clock, and the shortcuts to work
 * with it. Requests can be filed straight into the tables, while the form's tests may also type
 * them in. Results are read back from the contract's newest request and from one string that shows
 * the state of its fees.
 */
#pragma once

#include "claims/exemptions/ufrmCadDispensa.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "support/FormTest.h"

/// Motives of the demo firm.
enum Motive {
    Courtesy = 1,
    ManualCheck = 2,
    Banded = 3,
    Pea = 4,
    AlwaysFails = 5,
    Withdrawn = 6,
    NewWait = 27,
    Collection = 46
};

/// On 20/06/2031, a contract whose only invoices are the open fees of March to August, at 50,00 each.
class ExemptionTest : public FormTest {
protected:
    // Stored as idContrato and as cdContrato, so the same number serves for keys and for searches.
    static constexpr int contract = 900001;

    ExemptionTest()
    {
        // Of the fees due on the 10th of each month, March to June are overdue on this day, which
        // makes four; July and August are not due yet.
        setClock(QDate(2031, 6, 20));
        // Keeps the motives within their validity under the 2031 clock.
        db.run("update audMotivo set dtInicioVigencia = '2000-01-01', dtFimVigencia = '2099-01-01'");
        // Person, branch and address are borrowed from contract 1. The joining date and the end of
        // the waiting period are fixed, because tests compare with them.
        db.run(R"(insert into cntContrato (idContrato, cdContrato, idPessoa, idFilial, idLogradouroReside,
                                           idStatusAdimplenciaComercial, dtAdesao, dtCarencia)
                  select ?, ?, idPessoa, idFilial, idLogradouroReside, 1, '2020-02-05', '2020-05-05'
                  from cntContrato where idContrato = 1)",
               contract, contract);
        db.run("insert into cntServicoContrato (idContrato, idServico) values (?, 1)", contract);
        // A single zero in front is enough because the months 3 to 8 have one digit: the first
        // reference is 03/2031.
        fees =
            db.query(R"(insert into cntFatura (idContrato, idTipoFatura, flPlano, cdReferencia, dtVencimento, vlFatura)
                           select ?, 2, true, '0' || month || '/2031', make_date(2031, month, 10), 50
                           from generate_series(3, 8) month returning idFatura)",
                     contract)
                .integers("idFatura");
        db.run("insert into cntServicoFatura (idFatura, idServico, vlServico) select unnest(?), 1, 50", fees);
    }

    /// An open request of user 2 for the first fees.
    int filed(Motive motive, int feeCount = 2) const
    {
        // The status is left to the table's default, which the tests read back as 1, an open
        // request.
        const Value key =
            db.value(R"(insert into audDispensa (dtDispensa, dtAdesao, idContrato, idMotivo, idUsuario, dsObservacao)
                                      values ('2031-06-18', '2020-02-05', ?, ?, 2, 'Desempregado') returning idDispensa)",
                     contract, motive);
        // At most six, the number of fees there are.
        db.run("insert into audFaturaDispensa (idDispensa, idFatura) select ?, unnest(?)", key, fees.first(feeCount));
        return key.integer();
    }

    // The check passes when the variable gives a number above 0.
    static void addCheck(Motive motive, int idVariavel)
    {
        db.run(
            "insert into audVariavelMotivo (idMotivo, idVariavel, cdOperador, dsValorEsperado) values (?, ?, '>', '0')",
            motive, idVariavel);
    }

    // The highest key is the newest request. The record tests as false when the contract has none.
    static Record request()
    {
        return db.first("select * from audDispensa where idContrato = ? order by idDispensa desc", contract);
    }
    static int status() { return request().integer("idStatusDispensa"); }

    /// A letter a fee: "." open, "w" waived, "p" paid.
    static QString feeStates()
    {
        // The date is looked at first, since an open fee has no payment at all. With March and
        // April waived the text is "ww....".
        return db
            .value(R"(select string_agg(case when dtPago is null then '.' when vlPago = 0 then 'w' else 'p' end, ''
                                        order by dtVencimento)
                      from cntFatura where idContrato = ?)",
                   contract)
            .text();
    }

    /// The form, editing the request.
    TfrmCadDispensa& altering(int key)
    {
        auto& form = Geral.CriaForm<TfrmCadDispensa>();
        form.Localiza(key);
        user.click(form, "Altera");
        return form;
    }

    // In order of due date: index 0 is March and index 5 is August.
    QList<int> fees;
};
