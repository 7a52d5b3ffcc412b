/*
 * Shared base of the tests about debts: it clears old debts from the database, then drives the
 * debt report and the accounting export through their forms. A test bills an order, opens a form
 * with openReport or openExport, and reads the outcome as preview text, as a sheet or as files in
 * its folder. Dialogs are announced before the click that raises them.
 */
#pragma once

#include "service_orders/instalments/OrderToBill.h"
#include "support/FormTest.h"
#include "support/readers.h"

/// A firm in which nobody owes anything until the test bills an order, and a user who reads the debt's reports.
class DebtTest : public FormTest {
protected:
    DebtTest() { db.run("update cntFatura set dtPago = dtVencimento where dtPago is null and not flPlano"); }

    static QString typed(int daysFromToday) { return digitsOf(formatDate(today().addDays(daysFromToday))); }

    /// The default report, for every due date and every requester.
    TfrmSimples& openReport()
    {
        auto& form = user.open("Inadimplência de OS");
        user.type(form, "Do Dia", "01012000");
        user.check(form, "Com Fone SMS", false);
        return form;
    }

    QString report(QWidget& form, const QString& model = "Sintético")
    {
        QString text;
        user.choose(form, "Modelo", model);
        // The click fills text through the announced preview, so the announcement comes first. The
        // template name has no accents: "Sintético" gives InadimplenciaOS_Sintetico.fr3.
        user.expect({preview("InadimplenciaOS_" + Geral.RemoveAcento(model) + ".fr3", text)});
        user.click(form, "Visualizar");
        return text;
    }

    ReadSheet sheet(QWidget& form)
    {
        user.click(form, "Excel Monest");
        return readSheet(user.openedUrls.last().toLocalFile());
    }

    void expectNoSheet(QWidget& form)
    {
        user.expect({info("Nenhum Registro localizado!")});
        user.click(form, "Excel Monest");
    }

    static QStringList identifiers(const ReadSheet& sheet)
    {
        QStringList found;
        // Data starts at row 13 and ends at the first empty row, so an empty sheet gives an empty
        // list.
        for (int row = 13; !sheet.row(row).isEmpty(); ++row)
            found << sheet['F' + QString::number(row)].value;
        return found;
    }

    // Kind "OSV" and invoice 57 give "OSV0457".
    static QString identifier(const QString& kind, int idFatura) { return kind + "04" + QString::number(idFatura); }

    /// The accounting export of one day, into the test's folder.
    TfrmSimples& openExport(QDate day)
    {
        auto& form = user.open("Exportação Exequor / Mastermaq");
        for (const char* field : {"Do Dia", "Ao Dia"})
            user.type(form, field, digitsOf(formatDate(day)));
        // Answers the folder dialog that the next click opens.
        user.expect({file(folder.path())});
        user.clickBeside(form, "edtCaminho");
        return form;
    }

    void runExport(QWidget& form)
    {
        user.expect({info("Informações exportadas para a pasta " + folder.path() + '/')});
        user.click(form, "Exportar");
    }
};
