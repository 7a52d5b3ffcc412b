/*
 * Works out when monthly fees fall due and what they cost, from its arguments alone and without
 * the database. Data_inicial_para_lancamento settles the first due date, vencimentosMensais steps
 * on from it month by month, and Valor_de_faturas_a_gerar prices one such month. The due dates are
 * all formed by CorrigirData, which keeps them inside short months.
 */
#include "billing/invoices/mensalidades.h"

#include "platform/values/Error.h"
#include "platform/values/dates.h"
#include "platform/values/formats.h"

namespace {

const QDate MenorDataPossivel(2005, 1, 1);

bool aMenosDeUmMes(const QDateTime& a, const QDateTime& b)
{
    constexpr qint64 secondsInAverageMonth = 2'629'800; // 30.4375 days
    // The absolute value makes a start shortly before the adhesion count as near, just like one
    // shortly after.
    return std::abs(a.secsTo(b)) < secondsInAverageMonth;
}

} // namespace

QDate CorrigirData(int Dia, QDate Data)
{
    // Day 31 in February 2023 becomes 28. Day 0 stays 0, forms no date and raises below.
    const QDate corrigida(Data.year(), Data.month(), std::min(Dia, Data.daysInMonth()));
    if (!corrigida.isValid())
        throw Error(QString("O dia %1 não forma uma data de vencimento válida.").arg(Dia));
    return corrigida;
}

QDate mesDaReferencia(const QString& cdReferencia)
{
    const QDate mes = parseDate("01/" + cdReferencia.trimmed());
    if (!mes.isValid())
        throw Error(QString("A referência '%1' não é um mês válido.").arg(cdReferencia));
    return mes;
}

QDate Data_inicial_para_lancamento(const InicioDaCobranca& contrato, const QDateTime& dt_Inicial, bool AposUltimaPaga)
{
    const auto vencimentoEm = [&](QDate mes) { return CorrigirData(contrato.ddVencimento, mes); };
    const QDateTime& adesao = contrato.dtAdesao;

    // With an adhesion on 15/03 and a start on 10/03, the fees begin in March if the month of
    // adhesion is billed, otherwise in April.
    const bool noMesPedido =
        !adesao.isValid() || dt_Inicial > adesao || (contrato.cobraMesDaAdesao && aMenosDeUmMes(dt_Inicial, adesao));
    QDate primeiro = vencimentoEm(noMesPedido ? dt_Inicial.date() : adesao.date().addMonths(1));
    if (primeiro < MenorDataPossivel)
        primeiro = vencimentoEm(MenorDataPossivel);

    if (AposUltimaPaga) {
        // With no paid fee the adhesion stands in; if that is invalid too, the date found so far
        // is kept.
        const QDateTime quitadoAte = contrato.ultimaReferenciaPaga.isEmpty()
                                         ? adesao
                                         : mesDaReferencia(contrato.ultimaReferenciaPaga).startOfDay();
        if (quitadoAte.isValid() && quitadoAte > primeiro.startOfDay())
            primeiro = vencimentoEm(quitadoAte.date().addMonths(1));
    }
    return primeiro;
}

QList<QDate> vencimentosMensais(QDate primeiro, int ddVencimento, QDate DataFim)
{
    QList<QDate> vencimentos;
    // Counting from the first date and applying the due day anew keeps a short month from shifting
    // later ones: day 31 from 31/01/2023 gives 28/02, then 31/03.
    for (int n = 0; n <= monthsBetween(primeiro, DataFim); ++n)
        vencimentos << CorrigirData(ddVencimento, primeiro.addMonths(n));
    return vencimentos;
}

bool ServicoCobrado::cobradoEm(QDate vencimento) const
{
    // Both ends are included, and the period must hold first days of months: with 01/01 to 01/03,
    // a due date of 31/03 becomes 01/03 and is billed.
    const QDate mes = firstOfMonth(vencimento);
    return !vigencia || (vigencia->first <= mes && mes <= vigencia->second);
}

Decimal Valor_de_faturas_a_gerar(const std::vector<ServicoCobrado>& servicos, QtdDependentes dependentes,
                                 QDate VencimentoAGerar)
{
    Decimal valor;
    for (const ServicoCobrado& servico : servicos) {
        // A price of 20 per dependant with three of them, plus 5 for one additional, gives 65;
        // outside the period just the 5 remains.
        if (servico.cobradoEm(VencimentoAGerar))
            valor += servico.preco * (servico.flPorDependente ? dependentes.todos : 1);
        // Additional dependants are charged also in the months in which a temporary fee is not.
        valor += servico.precoDoAdicional * dependentes.adicionais;
    }
    return valor;
}
