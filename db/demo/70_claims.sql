-- Motives and their checks ---------------------------------------------------------------------

insert into audMotivo (idMotivo, nmMotivo, flDesativado, flApenasCPD, flAdiantamento, flAtualizarFaturas,
                       qtdParcelasAbertas) values
    (1, 'Cortesia Comercial', false, false, false, false, 0),          -- passes for any contract in arrears
    (2, 'Erro de Cobrança', false, false, false, false, 0),            -- waits for a manual check
    (3, 'Campanha Fique em Dia', false, false, true, true, 0),         -- goes by bands
    (4, 'PEA (Promoções Especiais Autorizadas)', false, true, false, false, 1),
    (5, 'Atraso Superior a Cinco Anos', false, false, false, false, 0), -- fails for every contract here
    (6, 'Campanha de Aniversário', true, false, false, false, 0),
    (7, 'OS Fora da Área de Atuação', false, false, false, false, 0);
update audMotivo set dtInicioVigencia = getdate()::date - 1000, dtFimVigencia = getdate()::date + 3650;

insert into audMotivoReceberDispensar (idMotivo, qtdAtrasoIni, qtdAtrasoFim, qtdDispensar, qtdReceber) values
    (3, 1, 2, 1, 1), (3, 3, 5, 2, 2), (3, 6, 120, 4, 3);

insert into audVariavel (idVariavel, nmVariavel, flAutorizacaoManual, dsComando) values
    (1, 'Mensalidades vencidas', false,
     'select count(*) as resultado from cntFatura where idContrato = :idContrato and idTipoFatura = 2 '
     'and dtPago is null and not flExcluida and dtVencimento < getdate()::date'),
    (2, 'Outras dispensas realizadas em 12 meses', false,
     'select count(*) as resultado from audDispensa where idContrato = :idContrato and idDispensa <> :idDispensa '
     'and idStatusDispensa = 2 and dtConcluida > getdate() - interval ''12 months'''),
    (3, 'Comprovante conferido pela auditoria', true,
     'select ''Sim'' as resultado from cntContrato where idContrato = :idContrato'),
    (4, 'Solicitante é funcionário ativo', false,
     'select case when count(*) > 0 then ''Sim'' else ''Não'' end as resultado from dbFolha.vwCarreiraAtiva '
     'where idUsuario = :idPessoa'),
    (5, 'Análises deferidas como dispensa', false,
     'select count(*) as resultado from funAnaliseOS A join funOS O on O.idOS = A.idOS '
     'where O.idContrato = :idContrato and A.idStatus = 7');

insert into audVariavelMotivo (idMotivo, idVariavel, cdOperador, dsValorEsperado) values
    (1, 1, '>=', '1'), (1, 2, '=', '0'),
    (2, 1, '>=', '1'), (2, 3, '=', 'Sim'),
    (3, 1, '>=', '1'), (3, 2, '=', '0'),
    (4, 1, '>=', '1'), (4, 14, '>', '0'),
    (5, 1, '>', '60'),
    (7, 5, '>=', '1'),
    (19, 1, '>=', '1'), (19, 16, '>', '0'),
    (27, 1, '>=', '1'), (27, 2, '=', '0'),
    (28, 1, '>=', '1'), (28, 35, '>', '0'),
    (30, 1, '>=', '1'), (30, 14, '>', '0'),
    (37, 15, '>', '0'),
    (46, 1, '>=', '1'), (46, 4, 'Está em', 'Sim');

-- Exemption requests ---------------------------------------------------------------------------

-- Every second contract that has owed two instalments for a while asked to have the oldest waived.
create table demo.exemption as
select D.idContrato, D.idFatura, D.overdue, R.*, getdate()::date - R.age + time '10:20' as filed
from (select idContrato, count(*) as overdue, (array_agg(idFatura order by dtVencimento))[1] as idFatura,
             row_number() over (order by idContrato) as place
      from cntFatura
      where idTipoFatura = 2 and flPlano and dtPago is null and not flExcluida and dtVencimento < getdate()::date - 20
      group by idContrato
      having count(*) >= 2) D
join (values (1, 1, 2, 18, 'Cliente antigo, desempregado há quatro meses.', 'Aprovação automática - '),
             (3, 2, 1, 2, 'Diz que pagou ao cobrador e trouxe o recibo.', null),
             (5, 5, 3, 12, 'Quer retomar o plano.', 'Reprovação automática -  (IDs: 9)'),
             (7, 4, 1, 1, 'Promoção combinada com a gerência comercial.', null),
             (9, 2, 2, 9, 'Mensalidade lançada em duplicidade.', 'Comprovante conferido.'),
             (11, 2, 3, 5, 'Alega não ter recebido o boleto.', 'O boleto foi entregue no endereço de cobrança.'))
     R(turn, motive, status, age, remark, verdict) on R.turn = D.place % 12;

insert into audDispensa (dtDispensa, dtConcluida, dtAdesao, dsObservacao, dsObservacaoAuditoria, idContrato,
                         idStatusDispensa, idMotivo, idUsuario, idUsuarioAprovouNegou)
select E.filed::date, case when E.status > 1 then E.filed end, coalesce(C.dtNovaAdesao, C.dtAdesao), E.remark, E.verdict,
       E.idContrato, E.status, E.motive, 1 + demo.pick(E.idContrato, 701, 3), case when E.status > 1 then 1 end
from demo.exemption E join cntContrato C using (idContrato)
order by E.filed, E.idContrato;

insert into audFaturaDispensa (idDispensa, idFatura)
select D.idDispensa, E.idFatura from audDispensa D join demo.exemption E using (idContrato) order by 1;

insert into audVariavelDispensa (idDispensa, idVariavelMotivo, cdOperador, dsValorEsperado, dsValorEncontrado, flAprovada)
select D.idDispensa, M.idVariavelMotivo, M.cdOperador, M.dsValorEsperado,
       case M.idVariavel when 1 then E.overdue::text else M.dsValorEsperado end, true
from audDispensa D
join demo.exemption E using (idContrato)
join audVariavelMotivo M on M.idMotivo = D.idMotivo
where D.idStatusDispensa = 2
order by 1, 2;

update cntFatura F
set dtPago = E.filed, vlPago = 0, idPessoaBaixa = 1, idFilialBaixa = 1, nmLoginConectado = 'admin'
from demo.exemption E
where F.idFatura = E.idFatura and E.status = 2;
update cntServicoFatura S set vlPago = 0 from demo.exemption E where S.idFatura = E.idFatura and E.status = 2;

insert into audArquivoDispensa (idDispensa, nmArquivo, dsTamanho)
select idDispensa, to_char(dtDispensa + time '10:25', 'YYMMDDHH24MISSMS') || '-Comprovante_' || idDispensa || '.pdf', '96,2 KB'
from audDispensa where idMotivo = 2 order by 1;

-- Analysis requests ----------------------------------------------------------------------------

-- The out-of-area orders, newest first, go through every outcome in turn.
insert into funAnaliseOS (idOS, idUsuarioSolicita, dtSolicitacao, idStatus, flPrioridade, dsPrioridade, TipoSolicitado,
                          idUsuarioAtende, dtAtendida, flRejeitada, dsSUPER, idStatusFinanceiro, idUsuarioAudita,
                          dtAuditado, dsAuditoria)
select O.idOS, O.idUsuarioCadastro, O.dtOS + O.step, R.status, R.turn = 1,
       case when R.turn = 1 then 'A funerária parceira só libera o corpo com o pagamento.' else '' end, R.asked,
       case when R.status > 1 then 1 end, case when R.status > 1 then O.dtOS + 2 * O.step end, R.status = 5, R.verdict,
       R.finance, case when R.audited then 1 end, case when R.audited then O.dtOS + 3 * O.step end,
       case when R.audited then 'Notas fiscais conferidas.' end
from (select idOS, idUsuarioCadastro, dtOS, least(interval '20 hours', (getdate() - dtOS) / 4) as step,
             row_number() over (order by dtOS desc, idOS) % 8 as turn
      from funOS where flOsForaAtuacao) O
join (values (1, 1, 1, false, 'ENVIAR PARA ANÁLISE', null),
             (2, 7, 3, false, 'DISPENSA', 'Dispensar doze mensalidades.'),
             (3, 3, 3, false, 'RECIBO PARA PAGAMENTO', 'Pagar à família o valor de doze mensalidades.'),
             (4, 4, 1, false, 'ENVIAR PARA ANÁLISE', 'Falta a nota fiscal da funerária parceira.'),
             (5, 2, 3, true, 'ENVIAR PARA ANÁLISE', 'Reembolsar até o valor do funeral do plano.'),
             (6, 5, 1, false, 'ENVIAR PARA ANÁLISE', 'A família contratou o serviço sem nos avisar.'),
             (7, 3, 2, false, 'RECIBO PARA PAGAMENTO', 'Pagar à família o valor de doze mensalidades.'),
             (0, 6, 3, true, 'ENVIAR PARA ANÁLISE', 'Reembolsar até o valor do funeral do plano.'))
     R(turn, status, finance, audited, asked, verdict) on R.turn = O.turn
order by O.dtOS, O.idOS;

-- Insurance claims -----------------------------------------------------------------------------

-- The insured orders, newest first, have gone through these statuses in turn.
create table demo.claim as
select O.idOS, O.dtOS, O.step, R.path, case when R.turn = 2 then 1 else O.idUsuarioCadastro end as filer
from (select idOS, idUsuarioCadastro, dtOS, least(interval '6 days', (getdate() - dtOS) / 6) as step,
             row_number() over (order by dtOS desc, idOS) % 8 as turn
      from funOS where flOSSinistro and not flOSDeMembro) O
join (values (1, '{1}'::integer[]), (2, '{1,3,6}'), (3, '{1,4}'), (4, '{1,3}'), (5, '{1,3,6,5}'), (6, '{1,4,7}'),
             (7, '{1,3,2}'), (0, '{1,3,8}')) R(turn, path) on R.turn = O.turn;

insert into funAnaliseSinistro (idOS, idStatus, idUsuarioAtualiza, dtAtualizado)
select idOS, path[cardinality(path)], filer, dtOS + cardinality(path) * step from demo.claim order by dtOS, idOS;

-- Filing (1) and resending (7) leave no line.
insert into funHistoricoAnaliseSinistro (idAnaliseSinistro, idStatusAnterior, idStatusNovo, dsHistorico, idUsuario,
                                         dtHistorico)
select A.idAnaliseSinistro, C.path[n - 1], C.path[n], T.words, case when T.status = 5 then C.filer else 1 end,
       C.dtOS + n * C.step
from demo.claim C
join funAnaliseSinistro A using (idOS)
cross join generate_series(2, cardinality(C.path)) n
join (values (2, 'Indenização creditada na conta do beneficiário.'),
             (3, 'Documentação completa, enviada à seguradora.'),
             (4, 'A cópia do RG do segurado está ilegível.'),
             (5, 'Cartão entregue ao beneficiário na filial.'),
             (6, 'Cartão enviado à filial pelo malote.'),
             (8, 'Negado pela seguradora: o seguro estava em carência.')) T(status, words) on T.status = C.path[n]
order by 1, n;

update funAnaliseSinistro A
set dsDescricao = (select dsHistorico from funHistoricoAnaliseSinistro H
                   where H.idAnaliseSinistro = A.idAnaliseSinistro order by idHistorico desc limit 1);

-- The analyst approved the documents of the claims that went to the insurer, and refused the one that holds a claim up.
update funDocumentoSinistro D
set idStatusDocumentoSinistro = case when A.idStatus = 4 and S.idDocumento = 2 and S.flAssegurado then 3 else 4 end,
    dsRejeicao = case when A.idStatus = 4 and S.idDocumento = 2 and S.flAssegurado then 'Cópia ilegível.' end
from funAnaliseSinistro A, cntServicoDocumento S
where A.idOS = D.idOS and S.idServicoDocumento = D.idServicoDocumento and A.idStatus not in (1, 7);

-- Internal tickets -----------------------------------------------------------------------------

insert into proDestino (idDestino, nmDestino) values (1, 'Tecnologia da Informação'), (2, 'Manutenção Predial'), (4, 'Frota');
insert into proAssuntoDestino (idAssunto, dsAssunto, idDestino) values
    (1, 'Computador ou impressora', 1), (2, 'Acesso ao sistema', 1), (3, 'Ar-condicionado', 2), (4, 'Elétrica', 2),
    (5, 'Revisão de veículo', 4), (6, 'Inventário', 3);

insert into proTipoEquipamento (idTipoEquipamento, nmTipoEquipamento) values (1, 'Impressora'), (2, 'Ar-condicionado');
insert into proEquipamento (idEquipamento, nnTombamentoVORUX, nmMarca, dsModelo, dsEquipamento, idTipoEquipamento) values
    (1, '004512', 'Imprimax', 'L-320', 'Impressora da recepção', 1),
    (2, '003877', 'Brisa Fria', 'Split 24000', 'Ar-condicionado da sala 2', 2);

create table demo.ticket as
select *, getdate()::date - age + time '09:15' as opened
from (values (1, 1, 40, 2, 4, 5, null, 'Acesso para a nova atendente', 'Criar o usuário da atendente que começa na segunda-feira.', 'Usuário criado.'),
             (2, 1, 15, 5, 3, 1, null, 'Troca dos pneus da van', 'Os pneus dianteiros parecem gastos.', 'Os pneus foram medidos e estão dentro do limite.'),
             (3, 1, 8, 1, 2, 6, 1, 'Impressora manchando as folhas', 'Os recibos saem com uma faixa preta na lateral.', 'Cilindro trocado.'),
             (4, 3, 6, 4, 2, 11, null, 'Lâmpadas do estacionamento', 'Três lâmpadas estão queimadas.', 'Lâmpadas trocadas.'),
             (5, 1, 3, 3, 2, 2, 2, 'Ar-condicionado da sala 2 pingando', 'Pinga sobre as cadeiras durante os velórios.', 'Peça encomendada.'),
             (6, 2, 1, 1, 1, 1, null, 'Teclado com defeito', 'A barra de espaço falha.', null))
     T(id, requester, age, subject, request, production, equipment, title, words, reply);

insert into proProtocolo (idProtocolo, dtProtocolo, dsTitulo, dsEmail, dsTelefone, dsSolicitacao, idSolicitante, idFilial,
                          idStatusSolicitacao, idStatusProducao, dtPrevisao, dtConclusao, nmResponsavel, idAssunto)
select id, opened, title, left(P.dsEmail, 50), P.cdFoneSMS, words, requester, U.idFilial, request, production,
       case when production > 1 then opened::date + 5 end, case when production >= 5 then opened + interval '1 day' end,
       case when production > 1 then 'Ronaldo Bezerra' end, subject
from demo.ticket
join segUsuario U on U.idPessoa = requester
join tbgPessoa P on P.idPessoa = requester
order by id;

insert into proHistorico (idProtocolo, dtHistorico, dsHistorico, idUsuario, idEquipamento)
select id, opened + interval '1 day', reply, 4, equipment from demo.ticket where reply is not null
union all
select id, opened + interval '2 days', 'Protocolo aprovado.', requester, null from demo.ticket where request = 4
order by 2;

insert into proArquivoProtocolo (idProtocolo, nmArquivo, dsTamanho)
select id, to_char(opened, 'YYMMDDHH24MISS') || '-Foto.jpg', '1,24 MB' from demo.ticket where equipment is not null;
