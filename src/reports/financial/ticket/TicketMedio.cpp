/*
 * Builds the two SQL pieces that tie an order to its attendant and to the branch that served it:
 * first the joins, then the conditions on them. The conditions name the aliases FAC and FAD, so a
 * query that takes them must define both.
 */
#include "reports/financial/ticket/TicketMedio.h"

Sql ordensPorAtendente()
{
    return Sql(R"(
        from funOS O
        left join cntContrato C on C.idContrato = O.idContrato
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join vwUsuario U on U.idPessoa = O.idUsuarioCadastro
        join tbgFilial FC on FC.idFilial = U.idFilial
        join tbgFilialAdministrativa FAC on FAC.idFilialAdministrativa = FC.idFilialAdministrativa
        join tbgFilial FD on FD.idFilial = O.idFilialDestino
        join tbgFilialAdministrativa FAD on FAD.idFilialAdministrativa = FD.idFilialAdministrativa
        join tbgRegional R on R.idRegional = FD.idRegional
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa)");
}

Sql condicoesDeAtendimento(const CheckFilter* empresas, const CheckFilter* regionais, const CheckFilter* doAtendente,
                           const CheckFilter* doAtendimento)
{
    const QList<int> chaves = regionais->keys();
    // Each piece starts with "and", so the caller's text must already hold a where clause. The
    // brackets keep the "or" between the regionals from bypassing the company condition.
    return empresas->where("FAC.idEmpresa")
        .addIf(!chaves.isEmpty(), "and (FAC.idRegional = any(?) or FAD.idRegional = any(?))", chaves, chaves)
        .add(doAtendente->where("FAC.idFilialAdministrativa"))
        .add(doAtendimento->where("FAD.idFilialAdministrativa"));
}
