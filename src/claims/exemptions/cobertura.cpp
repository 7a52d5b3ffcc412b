/*
 * Finds which invoices a request covers and stores the links between them. Without bands, the
 * lists come from the links and the contract's open fees; with bands, the number of fees in
 * arrears picks a row of audMotivoReceberDispensar, which says how many to waive and how many to
 * leave. All lists share one ordering, since the fees left to be paid are told apart merely by
 * standing last.
 */
#include "claims/exemptions/cobertura.h"

#include "billing/invoices/faturas.h"
#include "claims/exemptions/dispensa.h"
#include "core/forms/marcados.h"

namespace {

// The key at the end settles ties, so that a limit or a cut at the tail takes the same invoices on
// each run.
constexpr char porVencimento[] = "order by F.dtVencimento, F.cdReferencia, F.idFatura";

Sql mensalidadesEmAberto(int idContrato)
{
    // Starts at "from" so that the count of arrears and the list of fees can share one definition
    // of an open fee.
    return Sql(
        "from cntFatura F where F.idContrato = ? and F.idTipoFatura = ? and F.dtPago is null and not F.flExcluida",
        idContrato, TipoFatura::Mensalidade);
}

/// For a band, the fee of the current month is in arrears too.
Sql vencidas()
{
    // The bound is the first day of next month: on 10 March a fee due on 31 March counts, one due
    // on 1 April does not.
    return Sql("and F.dtVencimento < date_trunc('month', getdate()) + interval '1 month'");
}

Record faixaDoAtraso(const Record& motivo, int qtdVencidas)
{
    // Both ends belong to the band: with bands 1 to 3 and 4 to 6, three arrears fall in the first
    // and four in the second. If bands overlap, the lowest key wins.
    return db.first(R"(select qtdDispensar, qtdReceber from audMotivoReceberDispensar
                       where idMotivo = ? and ? between qtdAtrasoIni and qtdAtrasoFim
                       order by idMotivoReceberDispensar)",
                    motivo["idMotivo"], qtdVencidas);
}

/// What an earlier exemption left to be paid is not offered again.
Rows dispensaveis(int idContrato, const Sql& condicao, std::optional<int> limite = {})
{
    // Only an executed exemption holds an invoice back; an open or denied request does not. With
    // no limite the limit is null, which PostgreSQL takes as no limit.
    const Sql query(R"(
        select F.idFatura, trim(F.cdReferencia) as cdReferencia, F.vlFatura, F.dtVencimento, F.dtPago, F.vlPago
        ? and F.flPlano ?
          and not exists (select from audFaturaDispensa L join audDispensa D on D.idDispensa = L.idDispensa
                          where L.idFatura = F.idFatura and D.idStatusDispensa = ?)
        ? limit ?)",
                    mensalidadesEmAberto(idContrato), condicao, StatusDispensa::Realizada, Sql(porVencimento), limite);
    return db.query(Geral.SalvaTextoSQL(query, "Dispensa_MontaFaturaVencidasB.SQL"));
}

} // namespace

Rows MontaFatura(int idDispensa, int idContrato, bool todasAsAbertas)
{
    // Linked invoices are listed even if paid or excluded since. The bracket opened here is closed
    // when the query is run, with or without the part for open fees.
    Sql query(R"(
        select F.idFatura, trim(F.cdReferencia) as cdReferencia, F.vlFatura, F.dtVencimento, F.dtPago, F.vlPago,
               L.idFaturaDispensa as Presente
        from cntFatura F
        left join audFaturaDispensa L on L.idFatura = F.idFatura and L.idDispensa = ?
        where F.idContrato = ? and (L.idFaturaDispensa is not null)",
              idDispensa, idContrato);
    query.addIf(todasAsAbertas, "or not F.flExcluida and F.vlPago is null and F.flPlano and F.idTipoFatura in (?, ?)",
                TipoFatura::Mensalidade, TipoFatura::MensalidadeAvulsa);
    return db.query(Geral.SalvaTextoSQL(query.add(")").add(porVencimento), "Dispensa_MontaFatura.SQL"));
}

QList<int> FaturasDaDispensa(int idDispensa)
{
    const Sql query(R"(select F.idFatura from audFaturaDispensa L join cntFatura F on F.idFatura = L.idFatura
                       where L.idDispensa = ? ?)",
                    idDispensa, Sql(porVencimento));
    return db.query(Geral.SalvaTextoSQL(query, "Dispensa_DispensaFaturas.SQL")).integers("idFatura");
}

CoberturaPorFaixa MontaFaturaVencidas(int idContrato, const Record& motivo)
{
    if (!motivo.flag("flAdiantamento")) {
        const Rows faturas = dispensaveis(idContrato, vencidas());
        // With five fees overdue and a band that leaves two to be paid, all five are listed and
        // the last two stay open.
        return {faturas, faixaDoAtraso(motivo, faturas.size()).integer("qtdReceber")};
    }

    // The band may ask for more fees than are overdue: the client pays those in advance.
    const Sql atraso("select count(*) ? ?", mensalidadesEmAberto(idContrato), vencidas());
    const Record faixa =
        faixaDoAtraso(motivo, db.value(Geral.SalvaTextoSQL(atraso, "Dispensa_MontaFaturaVencidasA.SQL")).integer());
    const int qtdReceber = faixa.integer("qtdReceber");
    // With three fees overdue and a band of two to waive and two to pay, four are listed, the
    // fourth not being due yet.
    return {dispensaveis(idContrato, {}, faixa.integer("qtdDispensar") + qtdReceber), qtdReceber};
}

void GravaFaturasDispensa(int idDispensa, const QList<int>& antes, const QList<int>& depois)
{
    static const Vinculos faturas{.tabela = "audFaturaDispensa",
                                  .colunaDoDono = "idDispensa",
                                  .colunaDoMembro = "idFatura",
                                  .inclusao = "SPIaudFaturaDispensa",
                                  .exclusao = "SPDaudFaturaDispensa"};
    gravaMarcados(faturas.de(linhaGravada("audDispensa", "idDispensa", idDispensa), idDispensa), antes, depois);
}

void ExigeFaturasADispensar(const Rows& faturas)
{
    // Tested apart, since the loop below would let an empty list through.
    require(!faturas.isEmpty(), "Esta dispensa não possui faturas! Não é possível efetuar a Dispensa.");
    for (const Record& fatura : faturas)
        require(fatura.isNull("dtPago"), "Esta dispensa possui fatura paga! Não é possível efetuar a Dispensa.");
}
