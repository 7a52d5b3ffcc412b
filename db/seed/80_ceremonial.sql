insert into funFuncaoCerimonial (idFuncaoCerimonial, nmFuncaoCerimonial) values
    (1, 'Supervisor de Serviço'),
    (2, 'Gerente Regional de Serviço'),
    (3, 'Coordenador de Serviço');

insert into funTipoComissaoCerimonial (idTipoComissao, nmTipoComissao) values
    (1, 'Piso da Filial'),
    (2, 'Piso da Regional');
