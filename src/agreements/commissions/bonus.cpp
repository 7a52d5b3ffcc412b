/*
 * Composes SQL fragments that other queries embed, and runs nothing itself. Values go in as
 * parameters and column names through Sql::name, in the order of the question marks, so a mark
 * added to a text needs its argument at the same place.
 */
#include "agreements/commissions/bonus.h"

namespace {

Sql parametro(int idParametro)
{
    return Sql("(select vlReal from cntParametro where idParametro = ?)", idParametro);
}

} // namespace

// The inner select has no table, so it gives one row: the first matching rule wins, and a null
// rule means no certificate. A null certificate flag counts as attached. With 200.00 paid, a
// parameter of 0.05 and a share of 0.5, the bonus is 5.00.
Sql bonusDoAtendente()
{
    constexpr int boletoAVista = 4;
    return Sql(R"(
        select case when R.regra is null then 0
                    else round(coalesce(case R.regra when 1 then 0
                                                     when 2 then F.vlPago * ? when 4 then F.vlPago * ?
                                                     else F.vlPago * ? end, 0) * PC.vlPercentual, 2) end as vlComissao,
               case R.regra when 1 then 'EXCEDEU PRAZO'
                            when 5 then 'COMISSIONADO ' || trim_scale(? * 100)::text || ' %'
                            else coalesce(R.texto, 'FORMA DE PAGAMENTO OK') end as dsFormaPagamento
        from (select case when not coalesce(OS.flAnexoCertidao, true) then null
                          when F.dtPago::date - F.dtVencimento::date
                                   > (select vlInteger from cntParametro where idParametro = 741)
                               and F.dtPago >= date '2017-04-01' and PG.idFormaPagamento not in (18, 22) then 1
                          when PG.flAvista and F.dtPago::date - OS.dtOS::date <= 10 and PG.idFormaPagamento = ? then 2
                          when PG.flAvista and PG.idFormaPagamento = ? then 3
                          when PG.flAvista and F.dtPago::date - OS.dtOS::date <= 10 then 4
                          when PG.flAvista then 5
                          else 6 end as regra,
                     case when not coalesce(OS.flAnexoCertidao, true) then 'SEM ANEXO CERTIDÃO' end as texto) R)",
               parametro(571), parametro(571), parametro(572), parametro(572), boletoAVista, boletoAVista);
}

// The exclusion is appended with "and", so the period must come as a condition that can be
// continued.
Sql parcelasPagas(const QString& alias, const Sql& periodo)
{
    return Sql("? and not exists (select from funFaturaAcordoOS A where A.idFatura = ?.idFatura)", periodo,
               Sql::name(alias));
}

// Window sums keep the rows of `linhas` and repeat the person's figures on each. With a reducer of
// 120, a subject line of 100 and an exempt one of 50 give a total of 150 and a net of max(100 -
// 120, 0) + 50 = 50.
Sql comRedutor(const Sql& linhas, const QString& valor, const QString& pessoa, Decimal redutor, const QString& isento)
{
    const Sql v = Sql::name(valor), p = Sql::name(pessoa);
    // A null flag falls to the else branch here and in `livre`, so such a line is subject to the
    // reducer and is never counted twice.
    const Sql sujeito = isento.isEmpty() ? Sql("coalesce(L.?, 0)", v)
                                         : Sql("case when L.? then 0 else coalesce(L.?, 0) end", Sql::name(isento), v);
    const Sql livre =
        isento.isEmpty() ? Sql("0") : Sql("case when L.? then coalesce(L.?, 0) else 0 end", Sql::name(isento), v);
    return Sql(R"(
        select L.*, sum(coalesce(L.?, 0)) over (partition by L.?) as vlTotalPessoa, ?::numeric as vlRedutor,
               greatest(sum(?) over (partition by L.?) - ?::numeric, 0) + sum(?) over (partition by L.?) as vlLiquido
        from (?) L)",
               v, p, redutor, sujeito, p, redutor, livre, p, linhas);
}
