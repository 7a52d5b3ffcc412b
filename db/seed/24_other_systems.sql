-- The flower groups, which are apportioned between branches apart from the rest of the stock.
insert into estGrupo (idGrupo, nmGrupo) values (12, 'FLORES NATURAIS'), (45, 'COROAS E ARRANJOS');

-- The posts that exemption requests name by key.
insert into dbFolha.folCargo (idCargo, nmCargo) values (153, 'COBRADOR'), (223, 'VENDEDOR');
