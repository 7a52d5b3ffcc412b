insert into audStatusDispensa (idStatusDispensa, nmStatusDispensa) values
    (1, 'Aberta'),
    (2, 'Realizada'),
    (3, 'Negada');

-- The motives that the program knows by key. A motive without checks is approved at once, so these stay
-- without validity dates, and are not offered, until the audit has set them up.
insert into audMotivo (idMotivo, nmMotivo, flComissiona, flAlteraCarencia) values
    (19, 'Recuperação pelo Representante', true, false),
    (27, 'Reativação com Nova Carência', false, true), -- these three halve the credit during the waiting period
    (28, 'Renegociação com Nova Carência', false, true),
    (30, 'PEA com Nova Carência', false, true),
    (37, 'Dispensa de Carência', false, false), -- gives the full credit
    (46, 'Negociação da Cobrança', true, false); -- leaves a line in the collection history

-- The special authorisations. The key tells who may give each; the command's result decides nothing.
insert into audVariavel (idVariavel, nmVariavel, flAutorizacaoEspecial, dsComando)
select id, 'Autorização do ' || who, true,
       'select cdContrato as resultado from cntContrato where idContrato = :idContrato'
from (values (14, 'Superintendente'),
             (15, 'Diretor Administrativo'),
             (16, 'Gerente Comercial'),
             (35, 'Gerente Administrativo'),
             (69, 'Coordenador de Cobrança')) A(id, who);

insert into funStatusAnalise (idStatusAnalise, nmStatusAnalise) values
    (1, 'Não Atendida'),
    (2, 'Deferido Serviço Correspondente'),
    (3, 'Deferido 12 Parcelas'),
    (4, 'Indeferido'),
    (5, 'Indeferido Sem Retorno'),
    (6, 'Auditada'),
    (7, 'Deferido Dispensa');

insert into funStatusFinanceiro (idStatusFinanceiroOS, nmStatusFinanceiro) values
    (1, 'Aguardando'),
    (2, 'Em Conferência'),
    (3, 'Pagamento Liberado');

insert into funSinistroStatus (idStatus, nmStatus) values
    (1, 'Não Atendida'),
    (2, 'Seguro Pago'),
    (3, 'Na Seguradora'),
    (4, 'Com Pendência'),
    (5, 'Finalizado'),
    (6, 'Cartão Enviado'),
    (7, 'Revisada'),
    (8, 'Encerrado');

insert into proStatusSolicitacao (idStatusSolicitacao, nmStatusSolicitacao) values
    (1, 'Aberto'),
    (2, 'Aceito'),
    (3, 'Rejeitado'),
    (4, 'Aprovado');

insert into proStatusProducao (idStatusProducao, nmStatusProducao) values
    (1, 'Na Fila'),
    (2, 'Em Andamento'),
    (5, 'Encerrado'),
    (6, 'Concluído'),
    (11, 'Concluído, em Conferência');

-- Never offered to users.
insert into proDestino (idDestino, nmDestino) values
    (3, 'Uso Interno');
