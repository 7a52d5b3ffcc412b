/*
 * Composes the SQL on orders in default and leaves running it to the caller. The report, the
 * ranking and the collection sheet all wrap parcelas, which joins an order's own invoices to those
 * under an agreement; each half comes from emAberto with its own test of lateness. A ? takes a
 * value or another piece of Sql, so the arguments must follow the order of the marks in the text.
 * historicoDeCobranca stands apart and needs just the order numbers.
 */
#include "reports/financial/defaults/Inadimplencia.h"

namespace {

constexpr int parametroDiasDeAtraso = 741;

Sql diasDeTolerancia()
{
    // The database reads the tolerance as part of the query. Without that parameter row the result
    // is null, the comparison in parcelas is not true, and no order counts through its own
    // instalments.
    return Sql("(select vlInteger from cntParametro where idParametro = ?)", parametroDiasDeAtraso);
}

Sql haCincoAnos()
{
    // The cast drops the time of day, so the limit falls at midnight whatever the hour of the run.
    return Sql("(getdate()::date - interval '5 years')");
}

} // namespace

Sql Inadimplencia::relatorio() const
{
    // The first matching case gives the label, so the agreement is tested before any age. With a
    // tolerance of 30, an own instalment 45 days late becomes 'VENCIDA > 30 Dias' and one 10 days
    // late 'VENCIDA < 30 Dias'. N holds the tolerance so that test and label share one value. The
    // left joins keep orders without a contract.
    return Sql(R"(
        select D.cdOS, D.dtVencimento, D.vlFatura, D.cdReferencia,
               days_between(D.dtVencimento, getdate()) as qtdDiasVencidos, D.nmFilial,
               E.nmLogradouro, D.nnEnderecoSolicitante, D.dsComplementoEndereco, D.dsPontoRefEndereco, E.cdCEP,
               E.nmBairro, E.nmCidade, E.sgEstado, E.nmDistrito, E.CidadeDistrito, E.EstadoDistrito,
               E.SiglaEstadoDistrito, D.idPessoaSolicitante, D.nmPessoa, D.cdTelefones,
               case when D.flAcordo then 'ACORDO VENCIDO'
                    when D.dtVencimento <= ? then 'VENCIDA > 5 ANOS'
                    when D.dtVencimento + interval '1 day' > getdate() then 'A VENCER'
                    when days_between(D.dtVencimento, getdate()) > N.dias then 'VENCIDA > ' || N.dias || ' Dias'
                    else 'VENCIDA < ' || N.dias || ' Dias' end as nmTipoAtraso,
               PF.nmPessoa as nmFalecido, C.cdContrato, PC.nmPessoa as nmTitular
        from (?) D
        cross join (select ? as dias) N
        join tbgPessoa PF on PF.idPessoa = D.idPessoaFalecida
        left join cntContrato C on C.idContrato = D.idContrato
        left join tbgPessoa PC on PC.idPessoa = C.idPessoa
        join vwEndereco E on E.idLogradouro = D.idLogradouroSolicitante
        order by D.cdOS, D.dtVencimento, D.cdReferencia, D.idFatura)",
               haCincoAnos(), parcelas(diaSeguinteAoFim("'infinity'")), diasDeTolerancia());
}

Sql Inadimplencia::ranking(bool alfabetico) const
{
    // The sort goes in as Sql because a bound string would be a constant, not a column to sort by.
    return Sql(R"(
        select nmFilial, sum(vlFatura) as vlTotalFaturas, count(*) as qtdOS
        from (?) D
        group by nmFilial
        order by ?)",
               parcelas(diaSeguinteAoFim("'infinity'")),
               Sql(alfabetico ? "nmFilial" : "vlTotalFaturas desc, nmFilial"));
}

/// The service collects the invoice as it stands, whatever the agreement had set for it.
Sql Inadimplencia::planilhaDeCobranca() const
{
    // The identifier joins origin, invoice type padded to at least two digits, and invoice key:
    // type 3 and invoice 4567 under an agreement give 'OSA034567'. The limit is exclusive, so with
    // no end date an instalment due today is left out.
    return Sql(R"(
        select P.nmPessoa, coalesce(formatarCPF(P.cdCPF), formatarCNPJ(P.cdCNPJ)) as cdCPF_CNPJ,
               F.vlFatura, F.dtVencimento, F.cdReferencia,
               case when D.flAcordo then 'OSA' else 'OSV' end || to_char(F.idTipoFatura, 'FM9999999900') || F.idFatura
                   as cdIdentificado,
               formatarCelular(P.cdFoneSMS) as TelefoneUm, P.cdTelefones as TelefoneDois, P.dsEmail, '' as dsEmailDois,
               E.cdCEP, E.nmLogradouro, D.nnEnderecoSolicitante as nnEndereco, D.dsComplementoEndereco as dsComplemento,
               E.nmBairro, E.nmCidade, E.sgEstado
        from (?) D
        join cntFatura F on F.idFatura = D.idFatura
        join vwPessoa P on P.idPessoa = D.idPessoaSolicitante
        join vwEndereco E on E.idLogradouro = D.idLogradouroSolicitante
        order by D.flAcordo, D.cdOS, F.dtVencimento, F.cdReferencia, F.idFatura)",
               parcelas(diaSeguinteAoFim("getdate()::date")));
}

Sql Inadimplencia::historicoDeCobranca(const QList<int>& cdOS)
{
    // any is a test of membership, so an order number repeated in the list does not repeat its
    // notes, and an empty list finds none.
    return Sql(R"(
        select O.cdOS, CO.*
        from funOS O
        join funHistoricoCobrancaOS CO on CO.idOS = O.idOS
        where O.cdOS = any(?)
        order by O.cdOS, CO.dtHistoricoCobranca, CO.idHistoricoCobranca)",
               cdOS);
}

/// A row for each invoice. Each half holds all the filters itself: outside the union they would reach no index.
Sql Inadimplencia::parcelas(const Sql& limite) const
{
    // The tolerance applies to own instalments alone; one under an agreement makes the order count
    // as soon as the day after its due date has begun.
    const Sql proprias =
        emAberto(Sql("A.idAcordo is null and days_between(A.dtVencimento, getdate()) > ?", diasDeTolerancia()));
    const Sql acordadas = emAberto(Sql("A.idAcordo is not null and A.dtVencimento + interval '1 day' < getdate()"));
    // The second half takes its column names from the first, so both must list flag, due date and
    // amount in the same order. The "not exists" keeps invoices under an agreement out of the
    // first half, where they would appear again with their original date and amount.
    return Sql(R"(
        select X.*, false as flAcordo, X.dtFatura as dtVencimento, X.vlLancado as vlFatura
        from (?) X
        where X.dtFatura >= ? and X.dtFatura < ? ?
          and not exists (select from funFaturaAcordoOS AO where AO.idFatura = X.idFatura)
        union all
        select X.*, true, AO.dtVencimento, AO.vlFaturaAcordo
        from (?) X
        join funFaturaAcordoOS AO on AO.idFatura = X.idFatura
        where AO.dtVencimento >= ? and AO.dtVencimento < ?)",
               proprias, de, limite, Sql().addIf(!incluiCincoAnos, "and X.dtFatura > ?", haCincoAnos()), acordadas, de,
               limite);
}

/// The open invoices of the chosen orders that have an open invoice A as late as `atraso` says.
/// Leaving the plans' monthly fees out reaches the small index of open instalments, and "offset 0" makes the planner
/// look up the order of each one, where it would rather read every order's links.
Sql Inadimplencia::emAberto(const Sql& atraso) const
{
    // The lateness test must use the alias A, not the listed invoice F: one late A brings in the
    // order's other open invoices too. Orders without a requester's street are dropped here,
    // before the callers join the address.
    return Sql(R"(
        select F.idFatura, F.cdReferencia, F.dtVencimento as dtFatura, F.vlFatura as vlLancado,
               O.cdOS, O.idContrato, O.idPessoaFalecida, O.idPessoaSolicitante, O.idLogradouroSolicitante,
               O.nnEnderecoSolicitante, O.dsComplementoEndereco, O.dsPontoRefEndereco,
               FL.nmFilial, P.nmPessoa, P.cdTelefones
        from cntFatura F
        cross join lateral (select idOS from funFaturaOS where idFatura = F.idFatura offset 0) FO
        join funOS O on O.idOS = FO.idOS
        join tbgFilial FL on FL.idFilial = O.idFilialDestino
        join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante
        where F.dtPago is null and not F.flExcluida and not F.flPlano and O.idLogradouroSolicitante is not null
          and (O.idFilialDestino = any(?) or O.idFilialCadastro = any(?)) ?
          and exists (select from funFaturaOS L join cntFatura A on A.idFatura = L.idFatura
                      where L.idOS = O.idOS and A.dtPago is null and not A.flExcluida and ?))",
               filiais, filiais, condicoes, atraso);
}

Sql Inadimplencia::diaSeguinteAoFim(const char* semFim) const
{
    // The callers compare with "<", so the day after is what makes the last day count whole: an
    // end on the 30th becomes "before the 31st" in a long month. semFim is inserted as SQL text,
    // hence the inner quotes in "'infinity'".
    return ate.isValid() ? Sql("?", ate.addDays(1)) : Sql(semFim);
}
