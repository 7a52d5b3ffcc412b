insert into funStatusAcordo (idStatusAcordo, dsStatus) values (1, 'Ativo'), (2, 'Quebrado');

-- Each bonus report reads the reducer of its own group.
insert into funGrupoComissao (idGrupoComissao, nmGrupoComissao, vlRedutor) values
    (1, 'Ajudantes', 0),
    (2, 'Executantes', 0),
    (3, 'Atendentes', 0),
    (4, 'Tanatopraxistas', 0);
