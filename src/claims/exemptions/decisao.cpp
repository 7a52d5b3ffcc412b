/*
 * Carries out the decision on a request: executes it, waiving its invoices, or denies it.
 * ExecutaDispensa locks and checks the request, marks it, stores the checks, waives the invoices
 * and applies the effects on the contract, all in one transaction. Slips and debits are cancelled
 * and open invoices refreshed after the commit, where a failure is reported and no longer undoes
 * the waiver. Both decisions lock the row before they compare it with the versions the user had
 * read, and both write their outcome through conclui.
 */
#include "claims/exemptions/decisao.h"

#include "billing/instalments/boletosDasParcelas.h"
#include "billing/invoices/GeraFaturas.h"
#include "billing/slips/uBoletoUnificado.h"
#include "billing/slips/uDebito.h"
#include "claims/exemptions/cobertura.h"
#include "claims/exemptions/dispensa.h"

namespace {

constexpr char erroAoEfetuar[] = "ERRO ao efetuar a Dispensa!";
constexpr char variavelReprovada[] = "Esta dispensa possui variável reprovada!";

/// Runs a step of a decision, and names it when the database fails it.
template <class Step>
auto etapa(const QString& erro, const Step& step)
try {
    return step();
} catch (const ProcedureRefused&) {
    // A procedure's refusal is told by the step's text alone, while other database failures add
    // their own message. Errors of other types, such as those a step throws for a broken rule,
    // pass through unchanged.
    throw Error(erro);
} catch (const DatabaseError& falha) {
    throw Error(erro + '\r' + messageOf(falha));
}

void conclui(int idDispensa, StatusDispensa status, Params campos)
{
    // Only the remarks that came with a value are normalised.
    for (const char* observacao : {"@dsObservacao", "@dsObservacaoAuditoria"})
        if (!campos[observacao].isNull())
            campos.set(observacao, TGeral::RetornaNulo(campos[observacao]));
    // Status, date and user are set last, so they prevail over whatever the form sent under the
    // same names.
    AlteraDispensa(idDispensa, campos.set({{"@idStatusDispensa", status},
                                           {"@dtConcluida", Geral.DataServidor()},
                                           {"@idUsuarioAprovouNegou", Geral.idUsuario}}));
}

/// Marks the request as executed if, under the locks, it still may be. Gives it with its motive.
Record marcaRealizada(int idDispensa, const Params& campos, const AvaliacaoDaDispensa& avaliacao,
                      const VersoesLidas& lida)
{
    // The contract first, as whatever files a request or generates its fees does.
    db.run(R"(select from cntContrato where idContrato = (select idContrato from audDispensa where idDispensa = ?)
              for no key update)",
           idDispensa);
    // The lock comes before the version check, otherwise another user could change the row between
    // the two.
    const Record antes = TravaDispensa(idDispensa);
    lida.exige();
    ExigeDispensaExecutavel(idDispensa, avaliacao);
    // Read from the locked row, so of two users who execute the same request, the second is
    // refused here at the latest.
    if (dispensaRealizada(antes))
        throw Error(erroAoEfetuar);
    // The authorisation counts as stored in the locked row, not as a screen shows it.
    require(antes.flag("flAutorizacaoEspecial") || !avaliacao.dependeDeAutorizacao(), variavelReprovada);

    // Must precede the query below, which reads back the conclusion date that DispensaFaturas may
    // use as the payment date. The number of fees left to be paid is the request's own, or the
    // motive's where the request has none.
    conclui(idDispensa, StatusDispensa::Realizada, campos);
    return db.first(R"(select *, coalesce(D.qtdReceber, M.qtdParcelasAbertas) as qtdAPagar
                       from audDispensa D join audMotivo M using (idMotivo)
                       where D.idDispensa = ?)",
                    idDispensa);
}

/// Gives the waived invoices.
QList<int> DispensaFaturas(const Record& dispensa)
{
    QList<int> faturas = FaturasDaDispensa(dispensa.integer("idDispensa"));
    // Cuts the fees left to be paid off the end of the due-date order. Of five invoices with two
    // to pay, the first three are waived; of two with three to pay, the clamp gives zero and none
    // is.
    faturas.resize(std::clamp<qsizetype>(faturas.size() - dispensa.integer("qtdAPagar"), 0, faturas.size()));
    for (const int idFatura : faturas) {
        // A waived invoice is settled with a paid value of zero, dated on the adhesion or on the
        // conclusion as the motive says.
        db.call("SPaudDispensaFatura",
                {{"@idFatura", idFatura},
                 {"@dtPago", dispensa[dispensa.flag("flDtBaixaDtAdesao") ? "dtAdesao" : "dtConcluida"]},
                 {"@vlPago", 0},
                 {"@idPessoaBaixa", Geral.idUsuario},
                 {"@idFilialBaixa", Geral.idFilialUsuario},
                 {"@nmLoginConectado", Geral.nmLogin}});
        PagaServicosDaFatura(idFatura, true);
    }
    return faturas;
}

void aplicaAoContrato(const Record& dispensa)
{
    // Both effects run inside the decision's transaction, so a failure here undoes the waiver as
    // well.
    if (dispensa.flag("flAlteraCarencia"))
        db.call("SPUaudDispensa_AlteraCarencia2",
                {{"@dtDispensa", dispensa["dtDispensa"]}, {"@idContrato", dispensa["idContrato"]}});
    if (dispensa.integer("idMotivo") == MotivoDispensa::NegociacaoDaCobranca)
        db.call("SPIcomHistoricoCobranca",
                {{"@idContrato", dispensa["idContrato"]},
                 {"@dsHistoricoCobranca", dispensa.text("nmMotivo").trimmed() + " - " + dispensa.text("dsObservacao")},
                 {"@dtHistoricoCobranca", dispensa["dtConcluida"]},
                 {"@idUsuario", Geral.idUsuario}});
}

/// Every live slip of the invoice, since one issued again leaves the older at the bank too, and its newest direct
/// debit. A failure is reported, and stops nothing.
void cancelaCobranca(int idFatura)
try {
    // The handler covers one invoice: a failure skips what is left of that invoice, and the
    // caller's loop goes on to the next.
    for (const Record& boleto : BoletosPorCancelar({idFatura}))
        CancelarBoletos(boleto.integer("idBancoBoleto"), boleto.integer("idBoleto"));
    if (const Record debito = db.first("select * from vwUltimoDebitoUnificado where idFatura = ?", idFatura))
        CancelaDebitoAutomatico(BancoDebito(debito.integer("idBancoDebito")), debito.integer("idDebito"));
} catch (const DatabaseError& falha) {
    AvisaErroDeCobranca(messageOf(falha));
}

std::vector<TServico> servicosACobrar(int idContrato, QDate primeira, QDate ultima)
{
    // A service without a first or last month of its own takes that end from the period being
    // refreshed.
    const Sql query(R"(select distinct S.idServico, coalesce(trim(SC.cdRefInicio), ?) as cdRefInicio,
                              coalesce(trim(SC.cdRefFim), ?) as cdRefFim
                       from cntServicoContrato SC
                       join cntServico S on S.idServico = SC.idServico
                       where SC.idContrato = ? and S.flAtivo and S.flAdministrativo
                       order by 1, 2, 3)",
                    formatMonth(primeira), formatMonth(ultima), idContrato);
    std::vector<TServico> servicos;
    for (const Record& servico : db.query(Geral.SalvaTextoSQL(query, "Dispensa_AtualizaFaturaAbertaB.SQL")))
        servicos.push_back({servico.integer("idServico"), servico.text("cdRefInicio"), servico.text("cdRefFim")});
    return servicos;
}

AtualizacaoDeFaturas AtualizaFaturaAberta(int idContrato)
try {
    const Sql query(R"(select C.flGeraBoleto, min(F.dtVencimento) as primeira, max(F.dtVencimento) as ultima
                       from cntContrato C
                       join cntFatura F on F.idContrato = C.idContrato
                       where C.idContrato = ? and F.idTipoFatura = ? and F.dtPago is null and not F.flExcluida
                       group by C.idContrato)",
                    idContrato, TipoFatura::Mensalidade);
    const Record abertas = db.first(Geral.SalvaTextoSQL(query, "Dispensa_AtualizaFaturaAbertaA.SQL"));
    // The join yields no row when the contract has no open monthly fee, so there is nothing to
    // generate again.
    if (!abertas)
        return AtualizacaoDeFaturas::Desnecessaria;

    // Due dates become months: fees due from 10 March to 15 June give 1 March and 1 June.
    const QDate primeira = firstOfMonth(abertas.date("primeira")), ultima = firstOfMonth(abertas.date("ultima"));
    if (!GeraFaturas(idContrato, TipoFatura::Mensalidade, primeira, ultima, true,
                     servicosACobrar(idContrato, primeira, ultima)))
        return AtualizacaoDeFaturas::Falhou;
    return abertas.flag("flGeraBoleto") ? AtualizacaoDeFaturas::FeitaComBoletos : AtualizacaoDeFaturas::Feita;
} catch (const Error&) {
    // The waiver is committed by now: whatever stops the refresh, a trace that cannot be written included, is told
    // as the refresh failing, and the waiver as done.
    return AtualizacaoDeFaturas::Falhou;
}

} // namespace

void ExigeDispensaExecutavel(int idDispensa, const AvaliacaoDaDispensa& avaliacao)
{
    // Locks the linked invoices and tests the rows as they are now, so one paid since the screen
    // was read is refused. The locks last only as long as the caller's transaction.
    ExigeFaturasADispensar(TravaFaturas(FaturasDaDispensa(idDispensa)));
    // Comes before the tests on single checks, since an unfinished evaluation cannot show that
    // none is pending or denied.
    if (!avaliacao.concluida())
        throw Error(erroAoEfetuar);
    require(!avaliacao.temPendente(),
            "Esta dispensa possui variável de aprovação manual pendente! Efetue a aprovação manual da variável!",
            Refusal::information);
    require(avaliacao.idsNegados().isEmpty(), variavelReprovada);
}

AtualizacaoDeFaturas ExecutaDispensa(int idDispensa, Params campos, const AvaliacaoDaDispensa& avaliacao,
                                     const VersoesLidas& lida)
{
    // A step that throws leaves the function before the commit, so the mark, the checks and the
    // waived invoices stand or fall together.
    Transaction transaction(db);
    const Record dispensa = etapa(erroAoEfetuar, [&] { return marcaRealizada(idDispensa, campos, avaliacao, lida); });
    etapa("ERRO ao Inserir as Variáveis da Dispensa!", [&] { avaliacao.GravaVariaveisDispensa(idDispensa); });
    const QList<int> dispensadas = etapa("ERRO ao dispensar as Faturas!", [&] { return DispensaFaturas(dispensa); });
    etapa(erroAoEfetuar, [&] { aplicaAoContrato(dispensa); });
    transaction.commit();

    // Waits for the commit, because a cancelled slip could not be brought back by undoing the
    // transaction.
    for (const int idFatura : dispensadas)
        cancelaCobranca(idFatura);
    return dispensa.flag("flAtualizarFaturas") ? AtualizaFaturaAberta(dispensa.integer("idContrato"))
                                               : AtualizacaoDeFaturas::Desnecessaria;
}

void ExigeDispensaNegavel(const Record& dispensa)
{
    // Only an executed request is refused; one denied before passes. NegaDispensa asks this of the
    // locked row, so an execution that finished in the meantime is seen.
    require(!dispensaRealizada(dispensa), "Não é possível negar a Dispensa porque esta já foi REALIZADA.",
            Refusal::information);
}

void NegaDispensa(int idDispensa, Params campos, const VersoesLidas& lida)
{
    Transaction transaction(db);
    etapa("ERRO ao negar a Dispensa!", [&] {
        const Record dispensa = TravaDispensa(idDispensa);
        lida.exige();
        ExigeDispensaNegavel(dispensa);
        // The motive is taken out of the fields, so a denial does not write the one chosen on the
        // form.
        conclui(idDispensa, StatusDispensa::Negada, campos.remove("@idMotivo"));
    });
    transaction.commit();
}

QString ObservacaoAutomatica(const QString& digitada, const QStringList& idsNegados)
{
    if (idsNegados.isEmpty())
        return "Aprovação automática - " + digitada;
    // The keys are the only record of why it was denied, so it is the typed text that gives way in the column.
    constexpr qsizetype largura = 200;
    // Keys 3 and 8 give " (IDs: 3, 8)", 12 characters, which leaves 188 for the rest: 24 for the
    // fixed opening and 164 for the typed text.
    const QString ids = " (IDs: " + idsNegados.join(", ") + ")";
    return ("Reprovação automática - " + digitada).left(largura - ids.size()) + ids;
}
