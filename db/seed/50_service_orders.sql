insert into funTipoArquivo (idTipoArquivo, nmTipoArquivo) values
    (1, 'Certidão de Óbito'),
    (2, 'Imagem do Falecido'),
    (3, 'Arquivos Diversos');

insert into funStatusDocumentoSinistro (idStatusDocumentoSinistro, nmStatus) values
    (1, 'Anexado'),
    (2, 'Pendente'),
    (3, 'Reprovado'),
    (4, 'Aprovado');

-- A request is answered once, whether it is granted or refused.
insert into funStatusSolicitacao (idStatus, nmStatus) values
    (1, 'PENDENTE'),
    (2, 'ATENDIDA');

-- The orders of intermediary 1 are settled by exemption or receipt, never by a full analysis.
insert into funIntermediador (idIntermediador, nmIntermediador) values
    (1, 'FAMÍLIA');
