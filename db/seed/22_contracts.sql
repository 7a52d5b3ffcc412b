-- A contract in status 6 gives no credit.
insert into cntStatus (idStatus, nmStatus) values
    (1, 'ATIVO'), (2, 'SUSPENSO'), (3, 'QUITADO'), (6, 'CANCELADO');

-- Standings 3, 4, 5 and 7 count as default.
insert into cntStatusAdimplencia (idStatusAdimplencia, nmStatusAdimplencia) values
    (1, 'ADIMPLENTE'),
    (2, 'EM ATRASO'),
    (3, 'INADIMPLENTE'),
    (4, 'INADIMPLENTE HÁ MAIS DE 6 MESES'),
    (5, 'INADIMPLENTE HÁ MAIS DE 1 ANO'),
    (6, 'EM ACORDO'),
    (7, 'EM COBRANÇA EXTERNA');

insert into comStatusAdimplencia (idStatusAdimplencia, nmStatusAdimplencia, flBloqueiaOS, flNotificaOS) values
    (1, 'ADIMPLENTE', false, false),
    (2, 'EM ATRASO', false, true),
    (3, 'BLOQUEADO', true, false);

-- The notes on a contract are found by this name.
insert into cntEvento (idTipoEvento, dsEvento) values (1, 'Mensagem');
