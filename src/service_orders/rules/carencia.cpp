/*
 * Works out which order type applies from the days spent in a plan or promotion, and whether
 * insurance is involved. The order type functions go back from dtCarencia by the length of the
 * waiting period, count whole days to the server's time and look for the window that holds them.
 * CalculaIdCarencia and PromocaoComCarenciaReduzida find a contract's waiting class and promotion;
 * the remaining queries answer yes or no about a waiver or an insured service.
 */
#include "service_orders/rules/carencia.h"

#include "core/uGeral.h"
#include "service_orders/chaves.h"

namespace {

constexpr int motivoDispensaDeCarencia = 37;
constexpr int diasQueNenhumaDispensaCobre = 30;
constexpr int conjuge = 3, companheiro = 10020;

/// The order counts its days whichever moment comes first.
int diasSemSinal(const QDateTime& a, const QDateTime& b)
{
    return std::abs(diasInteiros(a, b));
}

} // namespace

int diasInteiros(const QDateTime& desde, const QDateTime& ate)
{
    // Part days are cut off: 47 hours and 59 minutes make 1.
    return int(minutesBetween(desde, ate) / (24 * 60));
}

int diasDePlano(const QDateTime& dtCarencia, int qtDiasCarencia, const QDateTime& agora)
{
    // Multiples of 30 are taken as calendar months: 90 goes back three months, 45 goes back 45
    // days. Subtracting the waiting time from dtCarencia gives the moment that the count starts
    // from.
    const bool emMeses = qtDiasCarencia % 30 == 0;
    return diasSemSinal(emMeses ? dtCarencia.addMonths(-qtDiasCarencia / 30) : dtCarencia.addDays(-qtDiasCarencia),
                        agora);
}

int TipoOSPorCarencia(const Beneficiario& falecido, int idCarencia, const QDateTime& dtCarencia)
{
    if (!dtCarencia.isValid())
        return 0;
    const Value qtDias = db.value("select qtDiasCarencia from cntCarencia where idCarencia = ?", idCarencia);
    const int dias = diasDePlano(dtCarencia, qtDias.integer(), Geral.DataServidor());
    // The comparison is strict: at 30 days a waiver does not help yet, at 31 it decides the type
    // whatever the windows say.
    if (dias > diasQueNenhumaDispensaCobre && PossuiDispensaDeCarencia(falecido))
        return TipoOS::CreditoIntegral;

    // Whoever joined later may have a type of their own, but only within a window that the class has for everyone.
    const Record tipo = db.first(R"(
        with janela as (
            select * from cntCarenciaTipoOS
            where idCarencia = ? and ? between qtDiasCarenciaDe and qtDiasCarenciaAte)
        select coalesce(CD.idTipoOS, CT.idTipoOS) as idTipoOS
        from janela CT
        left join janela CD on CD.flAposAdesao = ?
        where not CT.flAposAdesao
        order by CT.idCarenciaTipoOS, CD.idCarenciaTipoOS)",
                                 idCarencia, dias, falecido.flIncluidoAposAdesao);
    // The left join falls back to the general type when no late joiner's row covers the days.
    // Without a general window the outer query has no row, even if a late joiner's one exists.
    return tipo.integer("idTipoOS");
}

int TipoOSPorPromocao(int idPromocao, const QDateTime& dtCarencia)
{
    if (!dtCarencia.isValid())
        return 0;
    const Value qtDias =
        db.value("select nnQtdDias from comPromocaoVendaCarenciaValorAdesao where idPromocao = ?", idPromocao);
    // Here the promotion's days are subtracted as days even when they are a multiple of 30, unlike
    // in diasDePlano.
    const Record tipo = db.first(R"(
        select idTipoOS from comPercentualCarenciaPromocao
        where idPromocao = ? and ? between qtDiasCarenciaDe and qtDiasCarenciaAte
        order by idPercentualCarenciaPromocao)",
                                 idPromocao, diasSemSinal(dtCarencia.addDays(-qtDias.integer()), Geral.DataServidor()));
    return tipo.integer("idTipoOS");
}

int PromocaoComCarenciaReduzida(int idContrato)
{
    // The latest sale alone decides. flCarenciaReduzida is tested in the join, so a latest sale
    // without it gives a null promotion; tested in the where clause, it would let an older sale
    // answer.
    const Record venda = db.first(R"(
        select P.idPromocao
        from cntContrato C
        join comVenda V on V.cdContrato = C.cdContrato
        left join comPromocaoVendaCarenciaValorAdesao P on P.idPromocao = V.idPromocao and P.flCarenciaReduzida
        where C.idContrato = ?
        order by V.dtRegistro desc nulls last, V.idVenda desc)",
                                  idContrato);
    return venda.integer("idPromocao");
}

int CalculaIdCarencia(int idContrato, QDate dtNascimento)
{
    // A contract may hold several services; the subquery takes the one with the lowest
    // idServicoContrato that is unique, administrative and active. The age must also fit the
    // class's range, both ends included.
    const Sql query(R"(
        select K.idCarencia
        from cntContrato C
        join cntCarencia K on K.idTipoContrato = C.idTipo
        where C.idContrato = ?
          and fnCalculaIdade(?::timestamp, getdate()) between K.nrIdadeDe and K.nrIdadeAte
          and K.idServico = (select S.idServico
                             from cntServicoContrato SC
                             join cntServico S on S.idServico = SC.idServico
                             where SC.idContrato = C.idContrato and S.flUnico and S.flAdministrativo and S.flAtivo
                             order by SC.idServicoContrato limit 1)
        order by K.idCarencia)",
                    idContrato, dtNascimento);
    return db.value(Geral.SalvaTextoSQL(query, "CadOS_CalculaIDCarencia.sql")).integer();
}

bool PossuiDispensaDeCarencia(const Beneficiario& falecido)
{
    // A waiver helps only someone included by the time it was concluded; a dependant who joined
    // later does not share it.
    return db.exists(R"(
        select from audDispensa A
        join cntDependente D on D.idPessoa = ? and D.dtInclusao <= A.dtConcluida
        where A.idContrato = ? and A.idStatusDispensa = ? and A.idMotivo = ?)",
                     falecido.idPessoa, falecido.idContrato, idStatusDispensaConcedida, motivoDispensaDeCarencia);
}

bool ContratoComSeguro(int idContrato)
{
    return db.exists(R"(
        select from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico
        where SC.idContrato = ? and S.flSeguro)",
                     idContrato);
}

bool abreSinistro(int idContrato, bool seguradoFalecido, int idParentescoFalecido)
{
    const bool coberto = seguradoFalecido || idParentescoFalecido == conjuge || idParentescoFalecido == companheiro;
    // The relationship is tested first, so no query runs for a relative who is not covered.
    return coberto && ContratoComSeguro(idContrato);
}
