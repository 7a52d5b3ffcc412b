/*
 * Lets the user choose the deceased, either among the members of the order's contract or, for a
 * private order, in the registry of persons. For a member it also derives the type of order, from
 * a promotion or from the waiting-period class, asking for the birth date when it is needed. The
 * type then gives the credit through the draft. Cancelling and refusals leave by exception, so a
 * caller that gets a normal return has a deceased in the draft.
 */
#include "service_orders/editor/escolhaDoFalecido.h"

#include "core/forms/versoes.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/contrato/ufrmSolicitaDataDeNascimento.h"
#include "service_orders/editor/PaginaMestre.h"
#include "service_orders/rules/carencia.h"

namespace {

/// The order's own deceased is on record as dead because of this very order.
void recusaOutroFalecido(const RascunhoOS& rascunho, const Record& pessoa)
{
    // A new order has 0 as its stored deceased, so the person chosen there is checked.
    if (pessoa.integer("idPessoa") != rascunho.idFalecidoGravado)
        recusaFalecida(pessoa);
}

/// Stores the birth date that the user gives, and the waiting-period class that follows from it; 0 without one.
int SolicitaDataNascimento(const Record& membro)
{
    TfrmSolicitaDataDeNascimento dialog;
    if (!dialog.ShowModal()) {
        showError("ERRO: É necessário digitar a data de nascimento na janelinha após escolher o falecido. Clique "
                  "novamente para escolher o falecido e digite a data.");
        return 0;
    }
    const QDate nascimento = dialog.edtData->date();
    // Worked out before the transaction opens, so that a date without a class stores nothing.
    const int idCarencia = CalculaIdCarencia(membro.integer("idContrato"), nascimento);
    if (idCarencia < 1) {
        showError("ERRO: Não foi possível definir automaticamente o tipo de OS para o Serviço do Contrato Informado.\r"
                  "Entre em Contato com Direção Administrativa e Informe a Mensagem Acima.");
        return 0;
    }
    // The class and the birth date are stored together or not at all, as one follows from the
    // other.
    Transaction transaction(db);
    // Under the person's lock, so that a window that holds the person, such as the order being altered, takes the
    // date for its own.
    travaLinha(linhaGravada("tbgPessoaFisica", "idPessoa", membro["idPessoa"]), "for no key update");
    db.call("SPUcntAdesoesServicoCliente_idCarencia",
            {{"@idRegistro", membro["idRegistro"]}, {"@idCarencia", idCarencia}});
    db.call("SPUtbgPessoaFisica_dtNascimento", {{"@idPessoa", membro["idPessoa"]}, {"@dtNascimento", nascimento}});
    transaction.commit();
    return idCarencia;
}

/// 0 when the member's waiting-period class stays unknown.
int tipoDoMembro(const Beneficiario& falecido, const Record& membro)
{
    const QDateTime dtCarencia = membro.dateTime("dtCarencia");
    // A promotion with a reduced waiting period takes precedence: the type comes from it and from
    // dtCarencia, and the user is not asked for a birth date.
    if (const int idPromocao = PromocaoComCarenciaReduzida(falecido.idContrato)) {
        const int tipo = TipoOSPorPromocao(idPromocao, dtCarencia);
        require(tipo > 0, "ERRO: Não foi localizado um TIPO DE OS referente à promoção definida para esta OS.");
        return tipo;
    }

    const auto tipoPorCarencia = [&](int idCarencia) {
        const int tipo = TipoOSPorCarencia(falecido, idCarencia, dtCarencia);
        require(tipo > 0, "ERRO: Não foi localizado um TIPO DE OS definido para esta OS.");
        return tipo;
    };
    const int idCarencia = membro.integer("idCarencia");
    // Either gap is enough to ask. A member with class 3 but no birth date is asked too, and the
    // class that comes from the answer replaces the 3.
    if (idCarencia < 1 || membro.isNull("dtNascimento")) {
        if (const int informada = SolicitaDataNascimento(membro)) {
            // The date is stored by now: what fails from here must not read as if it were not.
            int tipo = 0;
            // A failure is reported together with the news that the date was stored, and the
            // choice then ends as cancelled.
            if (!guardedAfterCommit([&] { tipo = tipoPorCarencia(informada); }, "A data de nascimento foi gravada.",
                                    "concluir a escolha do falecido"))
                throw Cancelled();
            return tipo;
        }
    }
    // Reached without a gap, or when no date was obtained. A class already on record still gives
    // the type; without one the answer is 0.
    return idCarencia < 1 ? 0 : tipoPorCarencia(idCarencia);
}

void defineTipo(RascunhoOS& rascunho, int tipo)
{
    rascunho.idTipoOS = tipo;
    rascunho.aplicaCreditoDe(tipo);
    // Asks for the draft's type and not for the parameter, because aplicaCreditoDe may have put
    // another type in its place.
    const Value nome = db.value("select btrim(nmTipoOS) from funTipoOS where idTipoOS = ?", rascunho.idTipoOS);
    showInformation(QString("Informações definidas automaticamente:\r\r- Tipo de OS:  '%1'\r- Valor do crédito:  %2")
                        .arg(nome.text(), formatReais(rascunho.vlCredito)));
}

} // namespace

EscolhaNoContrato escolheFalecidoDoContrato(RascunhoOS& rascunho)
{
    // The refusal carries an action that signals faltouContrato, on which the main page puts the
    // focus on the contract's number.
    if (rascunho.falecido.idContrato < 1)
        throw Refusal("Você deve primeiro digitar o número do contrato na aba 'Ordem de Serviço'.", Refusal::error,
                      [&rascunho] { rascunho.faltouContrato(); });
    TfrmLocalizaCliente finder(rascunho.cdContrato);
    if (!finder.ShowModal())
        throw Cancelled();

    const Record membro = finder.qry();
    const Beneficiario falecido{membro.integer("idContrato"), membro.integer("idPessoa"), membro.flag("isAssociado"),
                                membro.flag("flIncluidoAposAdesao")};
    // Cleared before the checks, so that a refusal leaves no deceased in the draft while the
    // contract stays.
    rascunho.falecido.idPessoa = 0;
    recusaOutroFalecido(rascunho, membro);
    require(!membro.isNull("idRegistro"), "Este Cliente Não tem Registro de Adesão pro Serviço Único.");
    // Works on the local copy. It can throw, and the draft takes the member only once the type has
    // been settled.
    const int tipo = tipoDoMembro(falecido, membro);

    rascunho.falecido = falecido;
    rascunho.idParentescoFalecido = membro.integer("idParentesco");
    // With 0 the type and the credit in the draft stay as they were, and the second value returned
    // tells the caller that none was defined.
    if (tipo > 0)
        defineTipo(rascunho, tipo);
    return {membro.flag("isSegurado"), tipo > 0};
}

void escolheFalecidoParticular(RascunhoOS& rascunho)
{
    TfrmCadPessoaFisica cadastro;
    cadastro.Inclui = rascunho.incluindo;
    // While altering, the window opens on the present deceased with the identification locked; a
    // new order starts from nobody and may register someone.
    if (rascunho.alterando)
        cadastro.travaIdentificacao();
    const Record pessoa = cadastro.EscolheAPartirDe(rascunho.alterando ? rascunho.falecido.idPessoa : 0);
    if (!pessoa)
        throw Cancelled();
    // Clears the contract along with the person, since a private order has none. If the check
    // below refuses, the draft is left without a deceased.
    rascunho.falecido = {};
    recusaOutroFalecido(rascunho, pessoa);
    rascunho.falecido.idPessoa = pessoa.integer("idPessoa");
}
