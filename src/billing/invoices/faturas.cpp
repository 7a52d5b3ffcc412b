/*
 * Reads and writes invoices, with the changes going through stored procedures. BaixaFatura takes a
 * payment in a fixed order: it opens a transaction, locks the row through TravaFaturas, checks the
 * state read under that lock and then writes. A single insert gets its columns from
 * FaturaDeParcela, so it and a batch built from the same function store the same fields.
 */
#include "billing/invoices/faturas.h"

int InsereFaturaDeParcela(TipoFatura tipo, const QString& cdReferencia, QDate dtVencimento, Decimal vlFatura,
                          int idAcordo)
{
    return db.call("SPIcntFatura", FaturaDeParcela(tipo, cdReferencia, dtVencimento, vlFatura, idAcordo))
        .integer("@idFatura");
}

Params FaturaDeParcela(TipoFatura tipo, const QString& cdReferencia, QDate dtVencimento, Decimal vlFatura, int idAcordo)
{
    return {{"@idTipoFatura", tipo}, {"@cdReferencia", cdReferencia}, {"@dtVencimento", dtVencimento},
            {"@vlFatura", vlFatura}, {"@idAcordo", idAcordo},         {"@nmLoginConectado", Geral.nmLogin}};
}

void ExcluiFatura(int idFatura)
{
    db.call("SPDcntFatura", {{"@idFatura", idFatura}, {"@nmLoginConectado", Geral.nmLogin}});
}

Rows TravaFaturas(const QList<int>& idFaturas)
{
    // The fixed order makes two transactions with overlapping sets wait for each other instead of
    // deadlocking. This lock mode holds back other writers of the row but still lets in rows that
    // refer to it by foreign key.
    return db.query("select * from cntFatura where idFatura = any(?) "
                    "order by dtVencimento, cdReferencia, idFatura for no key update",
                    idFaturas);
}

void PagaServicosDaFatura(int idFatura, bool dispensada, bool somenteAtivos)
{
    Sql linhas(R"(select SF.idServico, SF.vlServico
                  from cntServicoFatura SF
                  join cntServico S on S.idServico = SF.idServico
                  where SF.idFatura = ?)",
               idFatura);
    linhas.addIf(somenteAtivos, "and S.flAtivo");
    linhas.add("order by S.flIrredutivel desc, S.nnPrioridade nulls first, S.idServico");
    // Each line is a call of its own and no transaction is opened here, so a caller that needs all
    // lines or none must hold one.
    for (const Record& linha : db.query(linhas))
        db.call("SPUcntServicoFatura", {{"@idFatura", idFatura},
                                        {"@idServico", linha["idServico"]},
                                        {"@vlPago", dispensada ? Value(0) : linha["vlServico"]}});
}

bool faturaVencida(const Record& fatura, QDate hoje)
{
    return fatura.isNull("dtPago") && fatura.date("dtVencimento") < hoje;
}

void BaixaFatura(int idFatura, const QString& cdReferencia, const Baixa& baixa)
{
    const Error falha("ERRO ao baixar a fatura '" + cdReferencia.trimmed() + "'  ");
    Transaction transaction(db);
    // Locking before the tests keeps the paid and excluded marks from changing between the check
    // and the write. The lock also returns excluded rows, hence the test of the flag.
    const Record fatura = TravaFaturas({idFatura}).first();
    // Another workstation may have taken it at the desk, or retired it with an agreement, since it was listed here.
    if (fatura && fatura.flag("flExcluida"))
        throw Refusal("A fatura '" + cdReferencia.trimmed() + "' foi excluída por outro usuário.");
    if (fatura && !fatura.isNull("dtPago"))
        throw Refusal("A fatura '" + cdReferencia.trimmed() + "' já foi baixada por outro usuário.");
    if (!fatura)
        throw falha;
    try {
        // The amount paid is the value just read under the lock, not one that a screen listed
        // earlier.
        db.call("SPUcntFatura", {{"@idFatura", idFatura},
                                 {"@dtPago", baixa.dtPago},
                                 {"@vlPago", fatura["vlFatura"]},
                                 {"@vlDesconto", baixa.zeraDesconto ? 0 : fatura.decimal("vlDesconto")},
                                 {"@idPessoaBaixa", baixa.idPessoaBaixa},
                                 {"@idFilialBaixa", baixa.idFilialBaixa},
                                 {"@nmLoginConectado", Geral.nmLogin}});
    } catch (const ProcedureRefused&) {
        // A refusal by the procedure is reworded to name the reference; other exceptions pass
        // through unchanged.
        throw falha;
    }
    transaction.commit();
}
