/*
 * Builds the SQL of the follow-up work list and of the printed answers; no query is run here.
 * filaPosOS combines one select with a subquery that picks the script of each order, the channel,
 * the optional place and period conditions, and the condition of the chosen filter. The two
 * helpers use the aliases of that select, such as OS, PO, P and FA, so renaming one there means
 * renaming it in them too.
 */
#include "post_service/worklist/filas.h"

#include "post_service/chaves.h"

namespace {

/// Of the active scripts for the order's branch and type, one that lists its plan; and of those the newest.
Sql scriptDaOS()
{
    // OS belongs to the enclosing select, so this works only as a correlated subquery. Branch and
    // type are inner joins and must match, while the plan is a left join that only ranks. False
    // sorts before true, so a script that lists the plan comes first: if script 4 lists it and
    // script 9 does not, 4 wins although 9 is newer. With no match the result is null.
    return Sql(R"(
        select S.idScript
        from tbgScript S
        join tbgScriptFilial SF on SF.idScript = S.idScript and SF.idFilial = OS.idFilialDestino
        join tbgScriptTipoOS ST on ST.idScript = S.idScript and ST.idTipoOS = OS.idTipoOS
        left join tbgScriptServico SS on SS.idScript = S.idScript and SS.idServico = OS.idServico
        where S.idTipoScript = ? and not S.flDesativado
        order by SS.idScript is null, S.idScript desc
        limit 1)",
               idTipoScriptPosServico);
}

Sql condicaoDe(const FiltroPosOS& filtro)
{
    switch (filtro.tipo) {
    case FiltroPosOS::Todas: break;
    // funPosOS is left joined, so an order without a call has null here and counts as not
    // attended.
    case FiltroPosOS::NaoAtendidas: return Sql("PO.dtFinalizado is null");
    case FiltroPosOS::Atendidas: return Sql("PO.dtFinalizado is not null");
    case FiltroPosOS::EmAtendimento: return Sql("PO.flAtendimento");
    case FiltroPosOS::Rejeitadas: return Sql("PO.idPosOSStatus = ?", StatusPosOS::Rejeitado);
    case FiltroPosOS::OS: return Sql("OS.cdOS = ?", filtro.cdOS);
    case FiltroPosOS::ReclamacaoPendente:
        return Sql("PO.idPosOSStatus = ? and PO.idTipoAssunto is null", StatusPosOS::Concluido);
    case FiltroPosOS::Solicitante: return Sql("P.nmPessoa ilike ?", containing(filtro.texto));
    case FiltroPosOS::Falecido: return Sql("FA.nmPessoa ilike ?", containing(filtro.texto));
    case FiltroPosOS::Contato: return Sql("P.cdTelefones ilike ?", containing(filtro.texto));
    case FiltroPosOS::ContatoCelular: return Sql("P.cdFoneSMS ilike ?", containing(filtro.texto));
    }
    // Todas ends here: a condition that always holds lets the caller append it after "and" without
    // a special case.
    return Sql("true");
}

} // namespace

Sql filaPosOS(CanalPosOS canal, const FiltroPosOS& filtro)
{
    const bool mensagens = canal == CanalPosOS::mensagens;
    // Complaints made by message are listed until classified, however old.
    const bool comPeriodo = filtro.porData() && !(mensagens && filtro.tipo == FiltroPosOS::ReclamacaoPendente);
    // The call, its status and its subject are left joined so that an order without a call still
    // appears. Its flAtendimentoKinbox is then null, which "is not true" accepts and a plain "not"
    // would drop. The join to tbgPessoaFisica supplies no column, but it leaves out orders whose
    // requester has no row there.
    return Sql(R"(
        select OS.idOS, OS.dtOS, OS.cdOS, P.nmPessoa as nmCliente, P.cdTelefones, P.cdFoneSMS as dsFoneSMS,
               FI.nmFilial, PO.dtFinalizado, PO.flAtendimento, PO.idPosOSStatus, PS.nmStatus, TA.nmTipoAssunto,
               PO.idPosOS, PO.dtReagendado, (?) as idScript,
               (select count(*)
                from funInformacaoExtra IE
                where IE.idOS = OS.idOS and IE.idTipoAssunto = PO.idTipoAssunto) as QtdInforOS
        from funOS OS
        join tbgFilial FI on FI.idFilial = OS.idFilialDestino
        join tbgRegional RE on RE.idRegional = FI.idRegional
        join tbgPessoa P on P.idPessoa = OS.idPessoaSolicitante
        join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        join tbgPessoa FA on FA.idPessoa = OS.idPessoaFalecida
        left join funPosOS PO on PO.idOS = OS.idOS
        left join funPosOSStatus PS on PS.idPosOSStatus = PO.idPosOSStatus
        left join funTipoAssunto TA on TA.idTipoAssunto = PO.idTipoAssunto
        where not OS.flOSDeMembro and not OS.flOsForaAtuacao)",
               scriptDaOS())
        .add(mensagens ? "and PO.flAtendimentoKinbox" : "and PO.flAtendimentoKinbox is not true")
        .addIf(filtro.idRegional > 0, "and RE.idRegional = ?", filtro.idRegional)
        .addIf(filtro.idFilial > 0, "and FI.idFilial = ?", filtro.idFilial)
        .addIf(comPeriodo, "and ?", withinDays("OS.dtOS", filtro.inicio, filtro.fim))
        .add("and ? order by OS.cdOS", condicaoDe(filtro));
}

Sql MontaAtendimento(int idOS)
{
    // Each answer row repeats the data of the order, as the printed report expects flat rows. A
    // graded question shows its grade, with trim_scale turning 8.50 into 8.5, or 'Não Informada'
    // when it is null. For the others, any flResposta but true, null included, prints as No. The
    // answers are inner joined, so an order without them gives no rows.
    return Sql(R"(
        select PO.idOS, RP.dsObservacao, coalesce(PS.nmStatus, 'Não Definido') as nmStatus,
               coalesce(TA.nmTipoAssunto, 'Não Definido') as nmTipoAssunto,
               P.nmPessoa as Cliente, FA.nmPessoa as Falecido, OS.dtOS, OS.cdOS, U.nmUsuario,
               fnTextoPerguntaPosOS(PP.dsPergunta, U.nmUsuario, P.nmPessoa) as nmPergunta,
               case when Q.flNota then coalesce(trim_scale(RP.vlNota)::text, 'Não Informada')
                    when RP.flResposta then '(x)Sim  ()Não'
                    else '()Sim  (x)Não' end as nmResposta
        from funRespostaPosOS RP
        join funPerguntaPosOS PP on PP.idPerguntaPosOS = RP.idPerguntaPosOS
        join tbgQuestionario Q on Q.idPerguntaPosOS = RP.idPerguntaPosOS
        join funPosOS PO on PO.idPosOS = RP.idPosOS
        join funOS OS on OS.idOS = PO.idOS
        join tbgPessoa P on P.idPessoa = OS.idPessoaSolicitante
        join tbgPessoa FA on FA.idPessoa = OS.idPessoaFalecida
        join vwUsuario U on U.idUsuario = PO.idUsuario
        left join funPosOSStatus PS on PS.idPosOSStatus = PO.idPosOSStatus
        left join funTipoAssunto TA on TA.idTipoAssunto = PO.idTipoAssunto
        where PO.idOS = ?
        order by RP.idPerguntaPosOS)",
               idOS);
}
