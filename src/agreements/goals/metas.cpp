/*
 * Works out and stores debt collection goals per month, split into bands by years overdue, for the
 * whole competence, its regionals and its branches. GeraCompetencia creates the competence,
 * GravaMeta applies one percentage at the three levels, and CorrigeFaixas changes a single row
 * within the ceiling of the level above. A corrected regional passes its new proportions on to its
 * branches. Both kinds of save lock the competence row first, inside a transaction, so they take
 * turns on the same competence.
 */
#include "agreements/goals/metas.h"

#include "core/forms/versoes.h"

namespace {

// Builds one sum per band, each with a leading comma because it follows the fixed columns of the
// select. Band 2 of A.vlDivida becomes ", coalesce(sum(A.vlDivida) filter (where A.QtdAnoVencido =
// 2), 0) as d2", and a band without debt gives zero, not null.
Sql colunasDeDivida(const char* coluna)
{
    Sql colunas("");
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        colunas.add(", coalesce(sum(?) filter (where A.QtdAnoVencido = ?), 0) as ?", Sql(coluna), faixa,
                    Sql::name(QString("d%1").arg(faixa)));
    return colunas;
}

/// Each regional with debt in the competence, its debt by band and the key of its goal row, if any.
Rows dividaDasRegionais(int idCompetencia)
{
    // The left join keeps regionals that have no goal row yet. Their null key tells gravaRegional
    // to insert.
    return db.query(R"(
        select A.idRegional, R.idCompetenciaRegional ?
        from funComissaoAdimplencia A
        left join funComissaoInadimplenciaRegional R on R.idCompetencia = A.idCompetencia and R.idRegional = A.idRegional
        where A.idCompetencia = ?
        group by A.idRegional, R.idCompetenciaRegional
        order by A.idRegional)",
                    colunasDeDivida("A.vlDivida"), idCompetencia);
}

/// The same by branch, with the regional that the branch belongs to now.
Rows dividaDasFiliais(int idCompetencia)
{
    return db.query(R"(
        select A.idFilial, F.idRegional, R.idCompetenciaFilial ?
        from funComissaoAdimplencia A
        join tbgFilial F on F.idFilial = A.idFilial
        left join funComissaoInadimplenciaFilial R on R.idCompetencia = A.idCompetencia and R.idFilial = A.idFilial
        where A.idCompetencia = ?
        group by A.idFilial, F.idRegional, R.idCompetenciaFilial
        order by A.idFilial)",
                    colunasDeDivida("A.vlDivida"), idCompetencia);
}

Params parametrosDasFaixas(const PorFaixa& valores)
{
    Params parametros;
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        parametros.set("@" + colunaDaFaixa(faixa), valores[faixa]);
    return parametros;
}

// Call it inside a transaction, since a row lock lasts only until the transaction ends.
Record travaCompetencia(int idCompetencia)
{
    const Record competencia =
        travaLinha(linhaGravada("funCompetenciaComissaoInadimplencia", "idCompetencia", idCompetencia));
    require(bool(competencia), "Esta competência não existe mais.");
    return competencia;
}

// A null key means that no goal row exists, so one is inserted under the competence and regional.
// Otherwise the row is locked and updated by its own key.
void gravaRegional(int idCompetencia, const Record& regional, const PorFaixa& metas)
{
    if (regional.isNull("idCompetenciaRegional"))
        db.call("SPIfunComissaoInadimplenciaRegional", parametrosDasFaixas(metas).set({
                                                           {"@idCompetencia", idCompetencia},
                                                           {"@idRegional", regional.integer("idRegional")},
                                                       }));
    else {
        const int idCompetenciaRegional = regional.integer("idCompetenciaRegional");
        travaLinha(linhaGravada("funComissaoInadimplenciaRegional", "idCompetenciaRegional", idCompetenciaRegional));
        db.call("SPUfunComissaoInadimplenciaRegional",
                parametrosDasFaixas(metas).set({{"@idCompetenciaRegional", idCompetenciaRegional}}));
    }
}

// Follows the same choice between insert and update as gravaRegional, with the branch's key.
void gravaFilial(int idCompetencia, const Record& filial, const PorFaixa& metas)
{
    if (filial.isNull("idCompetenciaFilial"))
        db.call("SPIfunComissaoInadimplenciaFilial", parametrosDasFaixas(metas).set({
                                                         {"@idCompetencia", idCompetencia},
                                                         {"@idFilial", filial.integer("idFilial")},
                                                     }));
    else {
        const int idCompetenciaFilial = filial.integer("idCompetenciaFilial");
        travaLinha(linhaGravada("funComissaoInadimplenciaFilial", "idCompetenciaFilial", idCompetenciaFilial));
        db.call("SPUfunComissaoInadimplenciaFilial",
                parametrosDasFaixas(metas).set({{"@idCompetenciaFilial", idCompetenciaFilial}}));
    }
}

// Spells out the columns that colunaDaFaixa names for bands 0 to 5, so a change to the bands has
// to be made here too.
const char* somaDasFaixas = "vlnn0Anos + vlnn1Anos + vlnn2Anos + vlnn3Anos + vlnn4Anos + vlnn5Anos";

} // namespace

QString nomeDaFaixa(int faixa)
{
    switch (faixa) {
    case 0: return "60 DIAS";
    case 1: return "1 ANO";
    case 5: return "> 5 ANOS";
    default: return QString("%1 ANOS").arg(faixa);
    }
}

QString tituloDaFaixa(int faixa)
{
    switch (faixa) {
    case 0: return "60 Dias";
    case 1: return "1 Ano";
    case 5: return "> 5 Anos";
    default: return QString("%1 Anos").arg(faixa);
    }
}

// Gives both the column and, after an @, the procedure parameter: band 2 is vlnn2Anos.
QString colunaDaFaixa(int faixa)
{
    return QString("vlnn%1Anos").arg(faixa);
}

// Goals are whole numbers, with halves going to the even neighbour: 1% of 250 is 2.5 and gives 2,
// 1% of 350 is 3.5 and gives 4.
Decimal metaDe(Decimal divida, Decimal percentual)
{
    return divida.percent(percentual).rounded(0, Rounding::halfEven);
}

// The percentage is whole too: 100 of 800 is 12.5 and gives 12. No debt gives zero, which avoids a
// division by zero.
Decimal percentualDe(Decimal valor, Decimal divida)
{
    return divida == 0 ? Decimal() : (valor * 100).dividedBy(divida, 0, Rounding::halfEven);
}

PorFaixa metasDe(const PorFaixa& dividas, Decimal percentual)
{
    PorFaixa metas;
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        metas[faixa] = metaDe(dividas[faixa], percentual);
    return metas;
}

// Each band of the branch gets the percentage that the regional has in that band. A regional goal
// of 300 on a debt of 1000 is 30%, so a branch debt of 255 gives 76.5, rounded to 76.
PorFaixa metasDaFilial(const PorFaixa& metasDaRegional, const PorFaixa& dividasDaRegional,
                       const PorFaixa& dividasDaFilial)
{
    PorFaixa metas;
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        metas[faixa] = metaDe(dividasDaFilial[faixa], percentualDe(metasDaRegional[faixa], dividasDaRegional[faixa]));
    return metas;
}

Decimal soma(const PorFaixa& valores)
{
    // The type of the start value sets the type of the sum, so it must be a Decimal.
    return std::accumulate(valores.begin(), valores.end(), Decimal());
}

PorFaixa valoresDe(const Record& linha, const QString& prefixo)
{
    PorFaixa valores;
    // Goal columns end in a suffix and debt columns do not: prefix vlnn reads vlnn0Anos, prefix d
    // reads d0.
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        valores[faixa] =
            linha.decimal(prefixo == "vlnn" ? colunaDaFaixa(faixa) : QString("%1%2").arg(prefixo).arg(faixa));
    return valores;
}

int GeraCompetencia(QDate mes, const QList<int>& idRegionais)
{
    // The competence and the debts of its regionals are committed together, so a failure midway
    // leaves no competence with only some of them.
    Transaction transaction(db);
    const int idCompetencia =
        db.call("SPIfunCompetenciaComissaoInadimplencia", {{"@dtCompetencia", mes}, {"@idUsuario", Geral.idUsuario}})
            .integer("@idCompetencia");
    for (const int idRegional : idRegionais)
        db.call(
            "SPIfunComissaoAdimplencia",
            {{"@idCompetencia", idCompetencia}, {"@dtVencimento", mes}, {"@idRegional", QString::number(idRegional)}});
    transaction.commit();
    return idCompetencia;
}

void GravaMeta(int idCompetencia, Decimal percentual, Decimal vlMeta)
{
    Transaction transaction(db);
    travaCompetencia(idCompetencia);
    // dividaPorFaixa returns no row for a band without debt, so that band keeps its initial value.
    // QtdAnoVencido serves directly as the index and must be a valid band.
    PorFaixa dividas;
    for (const Record& faixa : dividaPorFaixa(idCompetencia))
        dividas[faixa.integer("QtdAnoVencido")] = faixa.decimal("TotalVencido");
    db.call("SPUfunCompetenciaComissaoInadimplencia", parametrosDasFaixas(metasDe(dividas, percentual))
                                                          .set({
                                                              {"@idCompetencia", idCompetencia},
                                                              {"@prMeta", percentual},
                                                              {"@vlMeta", vlMeta},
                                                          }));
    // Regionals and branches are computed from their own debts and not by dividing the goal above
    // them, so each figure is rounded separately.
    for (const Record& regional : dividaDasRegionais(idCompetencia))
        gravaRegional(idCompetencia, regional, metasDe(valoresDe(regional, "d"), percentual));
    for (const Record& filial : dividaDasFiliais(idCompetencia))
        gravaFilial(idCompetencia, filial, metasDe(valoresDe(filial, "d"), percentual));
    transaction.commit();
}

void CorrigeFaixas(const Correcao& correcao, const VersoesLidas& lida)
{
    Transaction transaction(db);
    // This first read only finds the competence to lock. The branch query also brings the
    // regional, which sets the ceiling.
    const Record linha =
        correcao.flRegional ? db.first("select * from funComissaoInadimplenciaRegional where idCompetenciaRegional = ?",
                                       correcao.idChave)
                            : db.first(R"(select C.*, F.idRegional from funComissaoInadimplenciaFilial C
                          join tbgFilial F on F.idFilial = C.idFilial
                          where C.idCompetenciaFilial = ?)",
                                       correcao.idChave);
    require(bool(linha), "Esta meta não existe mais.");
    const int idCompetencia = linha.integer("idCompetencia");
    const Record competencia = travaCompetencia(idCompetencia);
    // The versions are checked once the lock is held, so another save that takes the same lock
    // cannot slip in between this check and the update.
    lida.exige();

    // meta is the ceiling and outras what the sibling rows already use. A regional is held to the
    // goal of the competence, a branch to the sum of its regional's bands, which is zero if the
    // regional has no row.
    Decimal meta, outras;
    if (correcao.flRegional) {
        meta = competencia.decimal("vlMeta");
        outras = db.value(Sql("select coalesce(sum(?), 0) from funComissaoInadimplenciaRegional "
                              "where idCompetencia = ? and idCompetenciaRegional <> ?",
                              Sql(somaDasFaixas), idCompetencia, correcao.idChave))
                     .decimal();
    } else {
        meta = db.value(Sql("select coalesce(sum(?), 0) from funComissaoInadimplenciaRegional "
                            "where idCompetencia = ? and idRegional = ?",
                            Sql(somaDasFaixas), idCompetencia, linha.integer("idRegional")))
                   .decimal();
        outras = db.value(Sql(R"(select coalesce(sum(?), 0) from funComissaoInadimplenciaFilial C
                                 join tbgFilial F on F.idFilial = C.idFilial
                                 where C.idCompetencia = ? and F.idRegional = ? and C.idCompetenciaFilial <> ?)",
                              Sql(somaDasFaixas), idCompetencia, linha.integer("idRegional"), correcao.idChave))
                     .decimal();
    }
    // Reaching the ceiling exactly is allowed: with a goal of 1000 and 700 in the other rows, 300
    // passes and 301 is refused.
    require(soma(correcao.valores) + outras <= meta, "A Soma dos Intervalos Ultrapassa O Valor da Meta!",
            Refusal::information);

    // A branch has nothing below it, so its correction ends here.
    if (!correcao.flRegional) {
        db.call("SPUfunComissaoInadimplenciaFilial",
                parametrosDasFaixas(correcao.valores).set({{"@idCompetenciaFilial", correcao.idChave}}));
        return transaction.commit();
    }
    db.call("SPUfunComissaoInadimplenciaRegional",
            parametrosDasFaixas(correcao.valores).set({{"@idCompetenciaRegional", correcao.idChave}}));
    PorFaixa dividasDaRegional;
    for (const Record& regional : dividaDasRegionais(idCompetencia))
        if (regional.integer("idRegional") == linha.integer("idRegional"))
            dividasDaRegional = valoresDe(regional, "d");
    // Only branches of this regional that already have a goal row are recalculated, so gravaFilial
    // always updates here. Their previous goals, including any corrected by hand, are overwritten.
    for (const Record& filial : dividaDasFiliais(idCompetencia))
        if (filial.integer("idRegional") == linha.integer("idRegional") && !filial.isNull("idCompetenciaFilial"))
            gravaFilial(idCompetencia, filial,
                        metasDaFilial(correcao.valores, dividasDaRegional, valoresDe(filial, "d")));
    transaction.commit();
}

// Lists the bands from the oldest to the newest. Debts are grouped by the stored QtdAnoVencido,
// and the dates only describe the band without filtering anything.
Rows dividaPorFaixa(int idCompetencia)
{
    // The value fim is the last day of the competence month. Band 0 ends 61 days before it, so a
    // December competence gives 31 October, and band 5 starts at a fixed early date because it has
    // no lower limit.
    return db.query(R"(
        with C as (select idCompetencia,
                          (date_trunc('month', dtCompetencia) + interval '1 month - 1 day')::date as fim
                   from funCompetenciaComissaoInadimplencia
                   where idCompetencia = ?)
        select X.QtdAnoVencido,
               case X.QtdAnoVencido when 5 then date '1900-01-01'
                    else (C.fim - make_interval(years => X.QtdAnoVencido) - interval '11 months')::date + 1 end
                   as Inicio,
               case X.QtdAnoVencido when 0 then C.fim - 61
                    else (C.fim - make_interval(years => X.QtdAnoVencido))::date end as Final,
               count(X.idOS) as qtdOS, sum(X.vlDivida) as TotalVencido
        from funComissaoAdimplencia X
        join C on C.idCompetencia = X.idCompetencia
        group by X.QtdAnoVencido, C.fim
        order by X.QtdAnoVencido desc)",
                    idCompetencia);
}
