#pragma once

#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

/// An open order of today without lines, for the holder of a contract, and one of its pages in the editor.
class StoredOrder : public FormTest {
public:
    /// Holds plan 4, and the fee that pays for embalming.
    static constexpr int idContrato = 4;

    /// Another such order.
    static int newOrder()
    {
        return db
            .value(R"(
            insert into funOS (idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro, idContrato, idServico,
                               idPessoaSolicitante, idPessoaFalecida, idCausaMorte, vlCredito)
            select 6, 1, 1, 1, idContrato, 4, idPessoa + 1, idPessoa, 1, 8900 from cntContrato where idContrato = ?
            returning idOS)",
                   idContrato)
            .integer();
    }

protected:
    void change(const char* assignments) { db.run("update funOS set ? where idOS = ?", Sql(assignments), idOS); }
    QWidget& open(const QString& caption)
    {
        form = &AbreOS(idOS);
        user.page(*form, "Dados");
        return *(page = &user.page(*form, caption));
    }
    void click(const QString& button, std::vector<Answer> answers)
    {
        user.expect(std::move(answers));
        user.click(*page, button);
    }
    QStringList history() const
    {
        return db.query("select dsHistorico from funHistoricoOS where idOS = ? order by idHistoricoOs", idOS)
            .texts("dsHistorico");
    }

    const int idOS = newOrder();
    TfrmCadOS* form = nullptr;
    QWidget* page = nullptr;
};
