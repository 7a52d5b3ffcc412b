/*
 * Stores and deletes the agreements that replace an order's open debt. DividaDaOS::le takes the
 * picture of the debt that is negotiated, and GravaAcordo compares it with the database again
 * before it writes anything. GravaAcordo and ExcluiAcordo each work in one transaction and lock
 * the order first and its invoices second; keeping that sequence in both stops them from blocking
 * each other. A failure on the way throws before the commit.
 */
#include "agreements/debt/acordo.h"

#include "billing/history/ufrmEditaHistoricoCobranca.h"
#include "billing/instalments/Parcelamento.h"
#include "billing/instalments/boletosDasParcelas.h"
#include "billing/slips/gerador.h"
#include "service_orders/ordem.h"

namespace {

constexpr int parametroDiasDeAtraso = 741;
constexpr int filialSempreNegociavel = 93;

int InsereAcordo(int idOS, const NovoAcordo& acordo)
{
    // The agreement carries the chosen day with the server's time of day, not the workstation's.
    const QDateTime dtAcordo = dateAndTime(acordo.dtAcordo, Geral.DataServidor().time());
    const Record novo = db.call("SPIfunAcordoOS2", {{"@idOS", idOS},
                                                    {"@dtAcordo", dtAcordo},
                                                    {"@dsAcordo", acordo.dsAcordo},
                                                    {"@dsObservacao", acordo.dsObservacao},
                                                    {"@vlDesconto", acordo.vlDesconto},
                                                    {"@idUsuario", Geral.idUsuario},
                                                    {"@idFuncionarioExecutante", acordo.idFuncionarioExecutante},
                                                    {"@idUsuarioGerente", acordo.idUsuarioGerente}});
    return novo.integer("@idAcordo");
}

/// Gives the invoice's key. Here a first document number begins with the order's key, not with its number.
int InsereFaturasAcordo(int idOS, int idAcordo, const TParcela& parcela)
{
    try {
        const Parcelamento parcelamento = Parcelamento::daOS(idOS);
        // The number stays empty unless the payment form is marked as generating one, so other
        // forms do not use up a document number.
        std::optional<qint64> nnDocumento;
        if (db.exists("select from tbgFormaPagamento where idFormaPagamento = ? and flGeraNumeroDocumento",
                      parcela.idFormaPagamento))
            nnDocumento = parcelamento.proximoDocumento(idOS);
        // The invoice has to be stored first, because its key is needed to tie it to the agreement
        // in the next call.
        const int idFatura = parcelamento.insere(parcela, nnDocumento, idAcordo);
        db.call("SPIfunFaturaAcordoOS", {{"@idAcordo", idAcordo},
                                         {"@idFatura", idFatura},
                                         {"@dtVencimento", parcela.dtVencimento},
                                         {"@vlFaturaAcordo", parcela.vlParcela},
                                         {"@dsJustificativa", ""}});
        return idFatura;
    } catch (const DatabaseError& erro) {
        // The database error becomes a refusal that names the instalment. It still leaves
        // GravaAcordo before its commit.
        throw Refusal("Erro ao lançar a parcela " + parcela.cdReferencia + ".\r\r" + messageOf(erro));
    }
}

QString motivoDaRecusa(int retorno)
{
    switch (retorno) {
    case -1: return "Não foi possível remover as faturas do acordo.";
    case -2: return "Não foi possível excluir o Acordo.";
    case -3: return "Não foi possível incluir histórico de exclusão na OS.";
    case -4: return "Não foi possível alterar o idAcordo nas faturas.";
    default: return QString::number(retorno);
    }
}

// The procedure's answer can arrive as a return value or inside ProcedureRefused. Both come back
// as a number here, so the caller has a single test: 1 means deleted, and motivoDaRecusa words the
// rest.
int sssExcluiAcordoOS(int idOS, int idAcordo)
{
    try {
        const Record resposta = db.call("sssExcluiAcordoOS", {{"@idOS", idOS},
                                                              {"@idAcordo", idAcordo},
                                                              {"@idPessoa", Geral.idUsuario},
                                                              {"@nmLoginConectado", Geral.nmLogin}});
        return resposta.integer("@Retorno");
    } catch (const ProcedureRefused& recusa) {
        return recusa.answer;
    }
}

} // namespace

DividaDaOS DividaDaOS::le(int idOS)
{
    return {LeOS(idOS), Parcelamento::daOS(idOS).parcelas(true)};
}

bool DividaDaOS::qualificada(QDate hoje) const
{
    if (os.integer("idFilialCadastro") == filialSempreNegociavel)
        return true;
    // Without a tolerance in the parameter, or without open invoices, the order does not qualify.
    // Only the first invoice's due date counts, so the answer rests on the order in which the rows
    // were read. With a tolerance of 30, 30 days late is not enough and 31 is.
    const Value tolerancia = LeParametro(parametroDiasDeAtraso)["vlInteger"];
    return !faturas.isEmpty() && !tolerancia.isNull() &&
           daysBetween(faturas.first().date("dtVencimento"), hoje) > tolerancia.integer();
}

LimitesDeBoleto DividaDaOS::limitesDeBoleto() const
{
    // This text is part of the parameters' names, so it must match the stored names to the letter,
    // accents and spaces included.
    const QString cliente = associado() ? "(Acordo de OS - Associado)" : "(Acordo de OS - Particular)";
    return {LeParametro("BOLETO EXEQUOR - Valor Minimo para geracao " + cliente).decimal("vlReal"),
            LeParametro("BOLETO EXEQUOR - Qtd. Maxima de boletos " + cliente).integer("vlInteger")};
}

AcordoGravado GravaAcordo(const DividaDaOS& negociada, const NovoAcordo& acordo)
{
    const int idOS = negociada.idOS();
    const QList<int> anteriores = negociada.faturas.integers("idFatura");

    Transaction transaction(db);
    // The locks come before the second reading, so that what is compared below is still true when
    // the agreement is written.
    TravaOS(idOS);
    TravaFaturas(anteriores);
    const Rows abertas = Parcelamento::daOS(idOS).parcelas(true);
    // The keys reveal an invoice that was paid, added or replaced since the negotiation; the total
    // reveals a changed value on the same invoices, such as 300 that became 310.
    require(abertas.integers("idFatura") == anteriores && abertas.sum("vlFatura") == negociada.vlTotalAberto(),
            "As faturas em aberto desta OS foram alteradas. Localize a OS novamente e refaça o acordo.");
    const Rows boletosAnteriores = BoletosPorCancelar(anteriores);

    AcordoGravado gravado{InsereAcordo(idOS, acordo), {}};
    for (const TParcela& parcela : acordo.parcelas) {
        const int idFatura = InsereFaturasAcordo(idOS, gravado.idAcordo, parcela);
        if (pagaPorBoleto(parcela.nmFormaPagamento))
            gravado.porBoleto << idFatura;
    }
    InsereHistoricoOS(idOS, "Acordo de OS");
    InsereHistoricoCobrancaOS(idOS, "Acordo de OS - " + acordo.dsAcordo);
    // The old slips are cancelled only after the agreement, its instalments and the history are
    // written, so a refused instalment leaves them untouched.
    for (const Record& boleto : boletosAnteriores)
        CancelaBoletoOuDesiste(boleto);
    transaction.commit();
    return gravado;
}

void ExigeAcordoExcluivel(int idAcordo)
{
    // Any value in vlPago blocks the deletion, even zero; only null counts as unpaid.
    require(!db.exists(R"(select from funFaturaAcordoOS FA
                          join cntFatura F on F.idFatura = FA.idFatura
                          where FA.idAcordo = ? and F.vlPago is not null)",
                       idAcordo),
            "O acordo possui fatura(s) paga(s). Não é possível excluí-lo", Refusal::information);
    // The debt that it replaced would come back beside the instalments of the later agreement.
    require(!db.exists(R"(select from funFaturaAcordoOS FA
                          join funFaturaSubstituidaAcordoOS S on S.idFatura = FA.idFatura
                          where FA.idAcordo = ?)",
                       idAcordo),
            "Este acordo foi substituído por outro. Exclua primeiro o acordo mais recente.", Refusal::information);
}

void ExcluiAcordo(int idOS, int idAcordo)
{
    Transaction transaction(db);
    TravaOS(idOS);
    // Two workstations may delete it at once: the second finds it gone once the first has let go of the order.
    require(db.exists("select from funAcordoOS where idAcordo = ? and idOS = ?", idAcordo, idOS),
            "Este acordo já foi excluído por outro usuário.", Refusal::information);
    // The keys are read before the procedure runs, because they are needed afterwards to cancel
    // the slips and the procedure works on these same links.
    const QList<int> faturas =
        db.query("select idFatura from funFaturaAcordoOS where idAcordo = ?", idAcordo).integers("idFatura");
    TravaFaturas(faturas);
    // The form has checked this already, but without locks and before the user's confirmation; an
    // instalment may have been paid in between.
    ExigeAcordoExcluivel(idAcordo);

    if (const int retorno = sssExcluiAcordoOS(idOS, idAcordo); retorno != 1)
        throw Error("ERRO AO EXCLUIR O ACORDO: \r" + motivoDaRecusa(retorno));
    CancelaBoletosDasFaturas(faturas);
    transaction.commit();
}
