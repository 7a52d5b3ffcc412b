/*
 * Checks that four dialogs of the order's pages do not overwrite a row that another workstation
 * changed while they were open. One table describes each dialog by its widgets and its SQL, and a
 * single loop plays the same sequence for each entry: store a row, open it, change it elsewhere,
 * save, and look at what is left. A dialog of the same kind can be covered by adding an entry,
 * with no change to the loop.
 */
#include "StoredOrder.h"
#include "core/forms/versoes.h"

namespace {

class OrderDialogs : public StoredOrder {};

/// A dialog of the order's pages that shows a stored row and writes it back: another workstation's change of the
/// row while the dialog is open refuses the write, in words, and is kept; the dialog stays open.
struct DialogoDaLinha {
    // The page's tab, the button that opens the dialog, the grid in which the row is selected, and
    // the column of that grid that holds the key returned by row.
    const char *page, *button, *list, *key;
    /// Stores the row, and gives its key.
    std::function<int(int idOS)> row;
    /// What the user types before saving, if anything.
    std::function<void(User&, TfrmSimples&)> types;
    const char* save;
    /// The other workstation's change, and the row as it leaves it.
    const char *meanwhile, *kept;
};

// Inserts one unit at 150 of the first component that meets a condition. The condition is a piece
// of SQL, wrapped in Sql so as to become part of the statement and not a bound value.
int lineOf(int idOS, const char* component)
{
    return db
        .value(R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente)
                  select ?, idComponente, 1, 150 from vwComponente where ? order by idComponente limit 1
                  returning idComponenteOS)",
               idOS, Sql(component))
        .integer();
}

TEST_F(OrderDialogs, ARowChangedAtAnotherWorkstationIsNotWrittenBack)
{
    const DialogoDaLinha cases[] = {
        {"Cerimonial",
         "Alterar Cerimonial",
         "lsvCerimonial",
         "idCerimonial",
         [](int order) {
             // The ceremony refers to a component line, so that line is inserted first and its key
             // passed on.
             return db
                 .value(R"(insert into funCerimonial (idOS, idComponenteOS, dtCerimonial, dsLocalCerimonial, idReligiao)
                           values (?, ?, '2027-02-05 15:30', 'CAPELA', 2) returning idCerimonial)",
                        order, lineOf(order, "idComponente = 1751"))
                 .integer();
         },
         {},
         "OK",
         "update funCerimonial set nmCelebrante = 'PADRE JOÃO' where idCerimonial = ?",
         "funCerimonial where idCerimonial = ? and nmCelebrante = 'PADRE JOÃO'"},
        {"Custos com Terceiros",
         "Alterar Custo",
         "lsvCustos",
         "idCustoOS",
         [](int order) {
             return db
                 .value("insert into funCustoOS (idOS, idCusto, vlCusto) values (?, 2, 150) returning idCustoOS", order)
                 .integer();
         },
         {},
         "OK",
         "update funCustoOS set vlCusto = 175 where idCustoOS = ?",
         "funCustoOS where idCustoOS = ? and vlCusto = 175"},
        {"Infor. Extras",
         "Alterar Elogio/Reclamação",
         "lstInforExtras",
         "idInforExtra",
         [](int order) {
             return db
                 .value(R"(insert into funInformacaoExtra (idOS, idTipoInclusao, idTipoAssunto, nmCliente, dsInformacao,
                                                           vlNota, idUsuario, idFilial, dtRegistro)
                           values (?, 1, 9, 'MARTA', 'a sala ficou fria a noite toda', 8, 1, 1, getdate())
                           returning idInforExtra)",
                        order)
                 .integer();
         },
         {},
         "Gravar",
         "update funInformacaoExtra set nmCliente = 'MARTA LIMA' where idInforExtra = ?",
         "funInformacaoExtra where idInforExtra = ? and nmCliente = 'MARTA LIMA'"},
        {"Componentes", "Ajuda de Custo", "lsvComponentes", "idComponenteOS",
         [](int order) {
             // With the credit at zero, the 80 typed below stays within the line's 150, so the
             // limit on the value does not refuse it before the versions are compared.
             db.run("update funOS set vlCredito = 0 where idOS = ?", order);
             return lineOf(order, "not flPacote and not flCustoComissao and not flNaoComissionar");
         },
         [](User& user, TfrmSimples& dialog) {
             // User 3 and 80 differ from the 2 and 50 that the other workstation writes, so the
             // stored row tells whose write won.
             user.choose(dialog, "cmbUsuario", 3);
             user.type(dialog, "edtValor", "80");
         },
         "Confirmar", "update funComponenteOS set vlComissao = 50, idUsuarioComissiona = 2 where idComponenteOS = ?",
         "funComponenteOS where idComponenteOS = ? and vlComissao = 50 and idUsuarioComissiona = 2"},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        // The declarators are evaluated from left to right, so the order exists when its row is
        // stored. Each case gets an order of its own, which keeps the history check below free of
        // the other cases.
        const int order = newOrder(), key = c.row(order);
        form = &AbreOS(order);
        user.page(*form, "Dados");
        page = &user.page(*form, c.page);
        user.select(user.grid(*page, c.list), c.key, key);
        // The lambda captures by reference, which holds because click plays it before returning,
        // while c, key and other are still in scope.
        click(c.button, {dialog<TfrmSimples>([&](TfrmSimples& dialog) {
                  if (c.types)
                      c.types(user, dialog);
                  // The moment matters: the dialog has already read the row, and whatever the user
                  // types is typed, but nothing is saved yet.
                  other->run(c.meanwhile, key);
                  user.expect({error(VersoesLidas::alteradoPorOutro)});
                  user.click(dialog, c.save);
                  EXPECT_TRUE(dialog.isVisible()) << c.button;
                  dialog.reject();
              })});
        EXPECT_EQ(count(c.kept, key), 1) << c.button;
        // A refused write must leave no line of history for a change that did not happen.
        EXPECT_EQ(count("funHistoricoOS where idOS = ?", order), 0) << c.button;
    }
}

} // namespace
