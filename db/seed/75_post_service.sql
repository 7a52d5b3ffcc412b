insert into funPosOSStatus (idPosOSStatus, nmStatus) values
    (1, 'Concluído'),
    (2, 'Pendente'),
    (3, 'Não Atende'),
    (4, 'Telefone Inválido'),
    (5, 'Caixa Postal'),
    (6, 'Rejeitado'),
    (7, 'Concluído sem Questionário'),
    (8, 'Reagendado');

insert into funTipoInclusao (idTipoInclusao, nmTipoInclusao, dsCor) values
    (1, 'Elogio', 'clGreen'),
    (2, 'Reclamação', 'clRed');

-- The subject of a call that raised no complaint.
insert into funTipoAssunto (idTipoAssunto, nmTipoAssunto) values
    (9, 'Sem Reclamação');

-- 14 to 17 are the slots of a follow-up script.
insert into tbgTopico (idTopico, nmTopico) values
    (1, 'Atendimento'),
    (2, 'Funeral'),
    (14, 'Apresentação'),
    (15, 'Diálogo'),
    (16, 'Questionário'),
    (17, 'Despedida');

insert into funDicionarioDados (dsVariavel, dsDescricao) values
    ('$Operador$', 'Nome de quem faz o atendimento (na apresentação)'),
    ('$Solicitante$', 'Nome do solicitante da OS (na apresentação e no diálogo)'),
    ('$DataOS$', 'Data da OS (no diálogo)'),
    ('$Falecido$', 'Nome do falecido (no diálogo)');

-- Script 1 is the questionnaire of the order's own window. Its answers are free text.
insert into tbgScript (idScript, nmScript, idTipoScript) values (1, 'Pesquisa de Pós-Serviço', 2);
insert into tbgTopicoScript (idTopicoScript, idTopico, idScript) values (1, 1, 1), (2, 2, 1);
insert into tbgPerguntas (idPergunta, nmPergunta, flAberta) values
    (1, 'Como a família foi recebida no primeiro contato?', true),
    (2, 'Os serviços e os valores foram explicados com clareza?', true),
    (3, 'O que a família achou do velório e do sepultamento?', true),
    (4, 'Há algo que poderíamos ter feito melhor?', true);
insert into tbgQuestionario (idPergunta, idTopicoScript, nnSequencia) values (1, 1, 1), (2, 1, 2), (3, 2, 3), (4, 2, 4);
