/*
 * Gives the tests of after-service calls one order to work on and the moves a clerk makes in the
 * call's form. The constructor prepares the order, `attend` opens its call and runs the given
 * steps while the form is modal, and the other helpers are made to be used inside those steps. The
 * counting methods then show what was stored for this order alone.
 */
#pragma once

#include "post_service/calls/ufrmAtendimentoPosServicoNovo.h"
#include "post_service/worklist/ufrmEscolherTipoAtendimentoPosServico.h"
#include "support/FormTest.h"

/// An order of today that has no call yet and takes the demo's general script.
class FollowUp : public FormTest {
protected:
    using Call = TfrmAtendimentoPosServicoNovo;
    static constexpr int generalScript = 4;

    FollowUp()
    {
        // Moves the orders of today or later two days back, so that the one chosen is the only
        // order of today.
        db.run("update funOS set dtOS = dtOS - interval '2 days' where dtOS >= getdate()::date");
        db.run(R"(update funOS set dtOS = getdate(), idServico = null, idFilialCadastro = 1, idFilialDestino = 1
                  where idOS = ?)",
               idOS);
        db.run("delete from funInformacaoExtra where idOS = ?", idOS);
    }

    /// Opens the order's call, of which the steps must dispose.
    void attend(std::function<void(Call&)> steps, bool byMessages = false, bool altering = false)
    {
        // ShowModal returns only when the form is closed, so the steps have to be queued before
        // it.
        user.expect({dialog<Call>(std::move(steps))});
        Call({idOS, generalScript, byMessages, altering}).ShowModal();
    }

    void goTo(Call& call, const QString& step)
    {
        auto& steps = user.find<QListWidget>(call, "trvTopicoQuestoes");
        steps.setCurrentItem(steps.findItems(step, Qt::MatchExactly).at(0));
    }

    QString textOf(Call& call, const QString& step)
    {
        goTo(call, step);
        return user.find<QPlainTextEdit>(call, "texto").toPlainText();
    }

    void answer(Call& call, bool improve, const QString& grade = {})
    {
        // The grade and the remark are on the step after this one, which "Próximo" opens; an empty
        // grade leaves the choice as it was.
        goTo(call, "Questionário 4");
        user.choose(call, "Melhorar?", improve ? "Sim" : "Não");
        user.click(call, "Próximo");
        user.type(call, "Observação", "Palavra da família");
        if (!grade.isEmpty())
            user.click(call, grade);
    }

    void finish(Call& call, const QString& status, const QString& button = "Finalizar")
    {
        goTo(call, "Finalizar");
        user.choose(call, "Status", status);
        user.click(call, button);
    }

    void conclude(bool improve)
    {
        attend([&](Call& call) {
            answer(call, improve, "7");
            finish(call, "Concluído");
        });
    }

    // Wrapped in Sql, the condition becomes part of the statement, while the order's id is bound
    // as a value.
    int calls(const char* condition) const { return count("funPosOS where idOS = ? and ?", idOS, Sql(condition)); }
    int notes(const char* condition = "true") const
    {
        return count("funInformacaoExtra where idOS = ? and ?", idOS, Sql(condition));
    }
    int answers(const char* condition = "true") const
    {
        return count("funRespostaPosOS join funPosOS using (idPosOS) where idOS = ? and ?", idOS, Sql(condition));
    }

    // Must stay above `idOS`, which is initialised from it.
    const Record order = db.first(R"(
        select O.idOS, O.cdOS, O.idPessoaSolicitante, O.idPessoaFalecida, O.idTipoOS, P.nmPessoa
        from funOS O
        join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante and P.flPessoaFisica
        where not O.flOSDeMembro and not O.flOsForaAtuacao and O.idOS not in (select idOS from funPosOS)
        order by O.idOS)");
    const int idOS = order.integer("idOS");
};
