insert into funTipoAssunto (idTipoAssunto, nmTipoAssunto) values
    (1, 'Atraso na Remoção'), (2, 'Atendimento'), (3, 'Preparação do Corpo'), (4, 'Sala de Velório'),
    (5, 'Valores Cobrados');
insert into funTipoInclusao (idTipoInclusao, nmTipoInclusao, dsCor) values (3, 'Sugestão', 'clNavy');

insert into tbgEmailScript (dsEmail, idRegional) values
    ('ouvidoria@example.com', null),
    ('qualidade.regional@example.com', (select idRegional from tbgFilial where idFilial = 1));

-- Scripts --------------------------------------------------------------------------------------

-- Of two scripts that fit an order equally the newer one wins, so the general one comes last.
insert into tbgScript (idScript, nmScript, flDesativado, idTipoScript) values
    (2, 'Pós-Serviço Antigo', true, 1),
    (3, 'Pós-Serviço do Plano Diamante', false, 1),
    (4, 'Pós-Serviço Padrão', false, 1);

insert into tbgScriptFilial (idScript, idFilial)
select script, idFilial from generate_series(3, 4) script, tbgFilial where not flDesativada order by 1, 2;
insert into tbgScriptTipoOS (idScript, idTipoOS)
select script, idTipoOS from generate_series(3, 4) script, funTipoOS where script = 4 or flAssociado order by 1, 2;
insert into tbgScriptServico (idScript, idServico) values (3, 4);

-- A slot, its question and the question's copy share one key: ten times the script's, plus the position.
create table demo.question as
select script * 10 + position as id, script, position, topic, words
from generate_series(2, 4) script,
     (values (1, 14, 'Olá, meu nome é $Operador$ e falo em nome da funerária. Estou falando com $Solicitante$?'),
             (2, 15, '$Solicitante$, sentimos muito pela perda de $Falecido$. Gostaríamos de ouvir a sua opinião sobre o serviço que prestamos em $DataOS$. São poucas perguntas.'),
             (3, 16, 'A família ficou satisfeita com o atendimento da nossa equipe?'),
             (4, 16, 'A remoção e o cortejo aconteceram nos horários combinados?'),
             (5, 16, 'A preparação e a ornamentação ficaram como a família esperava?'),
             (6, 16, 'Há algo que deveríamos melhorar?'),
             (7, 16, 'De 0 a 10, que nota a família dá ao nosso serviço?'),
             (8, 17, 'Agradecemos a sua atenção. Conte conosco sempre que precisar.')) Q(position, topic, words);

insert into tbgTopicoScript (idTopicoScript, idTopico, idScript) select id, topic, script from demo.question;
delete from demo.question where script = 2; -- its slots stay empty
insert into tbgPerguntas (idPergunta, nmPergunta, flAberta) select id, words, true from demo.question;
insert into funPerguntaPosOS (idPerguntaPosOS, dsPergunta) select id, words from demo.question where topic in (14, 16);
insert into tbgQuestionario (idPergunta, idTopicoScript, nnSequencia, idPerguntaPosOS, flNota)
select id, id, position, case when topic in (14, 16) then id end, position = 7 from demo.question order by id;

-- Calls ----------------------------------------------------------------------------------------

-- Each branch's orders, newest first, go through these outcomes in turn; one in four has no call yet.
-- fault is the position of the question whose answer makes the call a complaint.
create table demo.call as
select O.idOS, O.idFilialCadastro, O.nmPessoa, R.status, R.fault, R.subject, R.byMessages,
       case when O.idServico = 4 and O.flAssociado then 3 else 4 end as script,
       demo.pick(O.idOS, 751, 4) + case when R.fault is null then 6 else 2 end as grade,
       case when R.fault is null then 'A família agradece o cuidado e a paciência de toda a equipe.'
            else (array['O atendente não soube explicar o que o plano cobria.',
                        'O carro chegou quase duas horas depois do combinado.',
                        'As flores não eram as que a família tinha escolhido.',
                        'A sala estava quente e faltaram cadeiras.'])[R.fault - 2] end as remark,
       demo.pick(O.idOS, 752, 4) as operator,
       O.dtOS + least(interval '3 days', (getdate() - O.dtOS) / 2) as called
from (select O.idOS, O.dtOS, O.idFilialCadastro, O.idServico, T.flAssociado, P.nmPessoa,
             row_number() over (partition by O.idFilialDestino order by O.dtOS desc, O.idOS) % 16 as turn
      from funOS O
      join funTipoOS T on T.idTipoOS = O.idTipoOS
      join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante and P.flPessoaFisica
      where not O.flOSDeMembro and not O.flOsForaAtuacao and O.idStatusOS > 1
        and O.dtOS > getdate() - interval '2 years') O
join (values (2, 1, null, 9, false), (3, 1, 4, null, false), (4, 2, null, null, true), (6, 1, 3, 2, false),
             (7, 8, null, 9, false), (8, 6, null, 9, false), (10, 1, null, 9, true), (11, 3, null, 9, false),
             (12, 1, 6, 4, false), (14, 7, null, 9, false), (15, 1, null, 9, false), (0, 5, null, 9, false))
     R(turn, status, fault, subject, byMessages) on R.turn = O.turn;

insert into funPosOS (idOS, idUsuario, dtIniciado, dtFinalizado, idPosOSStatus, flAtendimento, flAtendimentoKinbox,
                      idTipoAssunto, dtReagendado, dsReagendadoRejeicao)
select idOS, operator, called, case when status = 1 then least(called + interval '7 minutes', getdate()) end, status,
       status = 2, byMessages, subject, case when status = 8 then called::date + 7 end,
       case status when 8 then 'Pediu que ligássemos depois da missa de sétimo dia.'
                   when 6 then 'Prefere não falar sobre o assunto.' end
from demo.call
order by called;

-- A complaint is a "no" to one of the first three questions, or a "yes" to the fourth.
insert into funRespostaPosOS (idPosOS, idPerguntaPosOS, flResposta, dsObservacao, vlNota)
select P.idPosOS, Q.id, (Q.position = 6) = (Q.position is not distinct from C.fault),
       case when Q.position in (7, C.fault) then C.remark else '' end, case when Q.position = 7 then C.grade end
from demo.call C
join funPosOS P on P.idOS = C.idOS
join demo.question Q on Q.script = C.script and Q.topic in (14, 16)
where C.status = 1
order by 1, 2;

insert into funInformacaoExtra (idOS, idTipoInclusao, idTipoAssunto, nmCliente, dsInformacao, vlNota, idFilial, idUsuario,
                                dtRegistro)
select idOS, case when fault is null then 1 else 2 end, subject, nmPessoa, remark, grade, idFilialCadastro, operator, called
from demo.call
where status = 1 and subject is not null
order by called;

insert into funHistoricoOS (idOS, dtHistorico, idPessoa, dsHistorico)
select idOS, dtIniciado, idUsuario,
       concat('Atendimento Pos Serviço ', coalesce('Reagendado para ' || to_char(dtReagendado, 'DD/MM/YYYY'), 'Rejeitado'),
              ', Motivo: ', dsReagendadoRejeicao)
from funPosOS
where idPosOSStatus in (6, 8)
order by idPosOS;

-- The families who were pleased also answered the questionnaire of the order's own window.
with run as (
    insert into funRegistroPosServico (idOS, idUsuario, dtRegistro)
    select idOS, operator, called from demo.call where status = 1 and fault is null order by called
    returning idRegistroPosServico)
insert into tbgRespostaScript (idRegistroPosServico, idPergunta, nmResposta)
select idRegistroPosServico, question, answer
from run, unnest(array['Com muito respeito, e sem espera.', 'Sim, o orçamento foi lido item por item.',
                       'Tudo correu como combinado.', 'Mais vagas de estacionamento.']) with ordinality A(answer, question)
order by 1, 2;
