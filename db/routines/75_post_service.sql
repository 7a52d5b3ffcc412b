-- Notes of praise and complaint, call scripts, and the follow-up call itself.

call plain_procedures('funTipoAssunto', keep => '{9}');
call plain_procedures('funTipoInclusao', keep => '{1,2}');
call plain_procedures('funInformacaoExtra');

-- Scripts --------------------------------------------------------------------------------------

call plain_insert('SPItbgScript_posServico', 'tbgScript');
call plain_update('SPUtbgScript', 'tbgScript');

-- A script goes with its links and slots. It stays once a call has answered it, and so does script 1, which the
-- order's own window asks.
create procedure SPDtbgScript("@idScript" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    delete from tbgScript S
    where idScript = "@idScript" and idScript <> 1
      and not exists (select from tbgTopicoScript T
                      join tbgQuestionario Q using (idTopicoScript)
                      join funRespostaPosOS R using (idPerguntaPosOS)
                      where T.idScript = S.idScript);
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_insert('SPItbgScriptFilial', 'tbgScriptFilial');
call plain_delete('SPDtbgScriptFilial', 'tbgScriptFilial');
call plain_insert('SPItbgScriptTipoOS', 'tbgScriptTipoOS');
call plain_delete('SPDtbgScriptTipoOS', 'tbgScriptTipoOS');
call plain_insert('SPItbgScriptServico', 'tbgScriptServico');
call plain_delete('SPDtbgScriptServico', 'tbgScriptServico');

call plain_insert('SPItbgTopicoScript', 'tbgTopicoScript');
call plain_insert('SPItbgPerguntas', 'tbgPerguntas');
call plain_update('SPUtbgPerguntas', 'tbgPerguntas');
call plain_insert('SPIfunPerguntaPosOS', 'funPerguntaPosOS');
call plain_update('SPUfunPerguntaPosOS', 'funPerguntaPosOS');
call plain_insert('SPItbgQuestionario_PosServico', 'tbgQuestionario');
call plain_update('SPUtbgQuestionario_flDesativado', 'tbgQuestionario', '{flDesativado}');

-- Calls ----------------------------------------------------------------------------------------

-- Opens the order's call now. An order has one call: whoever comes second takes over the row of the first.
create procedure SPIfunPOSOS2(inout "@idPosOS" integer default null, "@idOS" integer default null,
                              "@idUsuario" integer default null, "@flAtendimento" boolean default true,
                              "@flAtendimentoKinbox" boolean default false, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    insert into funPosOS (idOS, idUsuario, dtIniciado, flAtendimento, flAtendimentoKinbox)
    values ("@idOS", "@idUsuario", getdate(), "@flAtendimento", "@flAtendimentoKinbox")
    on conflict (idOS) do update
    set idUsuario = excluded.idUsuario, dtIniciado = excluded.dtIniciado, flAtendimento = excluded.flAtendimento,
        flAtendimentoKinbox = excluded.flAtendimentoKinbox
    returning idPosOS into "@idPosOS";
    "@Retorno" := 1;
exception when foreign_key_violation then
    "@Retorno" := -1;
end $$;

call plain_update('SPUfunPOSOS2', 'funPosOS',
                  '{idUsuario,dtIniciado,dtFinalizado,idPosOSStatus,flAtendimento,flAtendimentoKinbox}', key => '{idOS}');
call plain_update('SPUPosOS_TipoReclamacao', 'funPosOS', '{idTipoAssunto}', key => '{idOS}');
call plain_update('SPUfunPosOS_ReagendarRejeitar', 'funPosOS', '{dtReagendado,dsReagendadoRejeicao}', key => '{idOS}');

-- A call has one answer to each question: a later one replaces the earlier.
create procedure SPIfunRespostaPosOS("@idPosOS" integer default null, "@idPerguntaPosOS" integer default null,
                                     "@flResposta" boolean default false, "@dsObservacao" text default null,
                                     "@vlNota" numeric default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    insert into funRespostaPosOS (idPosOS, idPerguntaPosOS, flResposta, dsObservacao, vlNota)
    values ("@idPosOS", "@idPerguntaPosOS", "@flResposta", "@dsObservacao", "@vlNota")
    on conflict (idPosOS, idPerguntaPosOS) do update
    set flResposta = excluded.flResposta, dsObservacao = excluded.dsObservacao, vlNota = excluded.vlNota;
    "@Retorno" := 1;
exception when foreign_key_violation then
    "@Retorno" := -1;
end $$;

-- A question as the reports print it. Variables are known in any letter case.
create or replace function fnTextoPerguntaPosOS(question text, operator text, requester text) returns text
language sql immutable parallel safe
return array_to_string(regexp_split_to_array(
           array_to_string(regexp_split_to_array(question, '\$Operador\$', 'i'), coalesce(operator, '')),
           '\$Solicitante\$', 'i'), coalesce(requester, ''));
