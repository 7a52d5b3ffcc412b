-- Stock -------------------------------------------------------------------------------------------

insert into estGrupo (idGrupo, nmGrupo) values (1, 'URNAS'), (2, 'PARAMENTOS E VESTUÁRIO'), (3, 'CONVALESCENÇA');

insert into estTipoItem (idTipoItem, nmTipoItem) values (1, 'URNAS'), (2, 'FLORES'), (3, 'ARTIGOS FUNERÁRIOS'), (4, 'EQUIPAMENTOS');

insert into estGrupoTipoItem (idTipoItem, idGrupo)
select idTipoItem, idGrupo from estTipoItem, segGrupo where idGrupo in (1, 3);

insert into estLocal (idLocal, nmLocal, idFilial)
select idFilial, 'ALMOXARIFADO', idFilial from tbgFilial;

insert into estUsuarioLocal (idUsuario, idLocal)
select idUsuario, idFilial from segVisibilidadeFilial;

-- Fleet: three vehicles a branch ------------------------------------------------------------------

insert into frtMarca (idMarca, nmMarca) values (1, 'CHEVROLET'), (2, 'FIAT'), (3, 'VOLKSWAGEN');
insert into frtModelo (idModelo, nmModelo) values (1, 'S10'), (2, 'DUCATO'), (3, 'SAVEIRO');

insert into frtVeiculo (idVeiculo, nnVeiculo, dsPlaca, idMarca, idModelo, idFilial, idCidadePlaca, flInativo, dtInativo)
select key, lpad(key::text, 3, '0'),
       'P' || chr(64 + demo.pick(key, 50, 26)) || chr(64 + demo.pick(key, 51, 26)) || key / 100
           || chr(64 + demo.pick(key, 52, 10)) || lpad((key % 100)::text, 2, '0'),
       n, n, idFilial, demo.city_of(idFilial), key % 18 = 0, case when key % 18 = 0 then demo.days_ago(45) end
from tbgFilial, generate_series(1, 3) n, lateral (select (idFilial - 1) * 3 + n as key) vehicle
where flFilialPrestadoraServico
order by key;

-- Advisory desk -----------------------------------------------------------------------------------

insert into comTipoAssessoriaCelvio (idTipoAssessoriaCelvio, nmTipoAssessiaCelvio) values
    (1, 'PENSÃO POR MORTE'), (2, 'APOSENTADORIA'), (3, 'BPC / LOAS'), (4, 'SEGURO DPVAT');

insert into comAssessoriaCelvio (idTipoAssessoriaCelvio, idUsuario, idFilial, dtRegistro, nmPessoa, dtNascimento, cdCPF,
                                 cdTelefone)
select demo.pick(n, 53, 4), U.idPessoa, U.idFilial, demo.days_ago((n - 1) * demo.scaled(3, 1)) + interval '8 hours',
       P.nmPessoa, P.dtNascimento, P.cdCPF, P.cdFoneSMS
from generate_series(1, demo.scaled(30, 3000)) n
join segUsuario U on U.idPessoa = (n - 1) % 11 + 1
join vwPessoa P on P.idPessoa = 20 + 7 * n
order by n;

-- Payroll: the users, then four people in the field at each branch. A career has its employee's key. ----------------

insert into dbFolha.folCargo (idCargo, nmCargo, flGerente) values
    (1, 'GERENTE', true), (2, 'ATENDENTE', false), (3, 'AGENTE FUNERÁRIO', false), (4, 'MOTORISTA', false),
    (5, 'TANATOPRAXISTA', false), (6, 'AUXILIAR FUNERÁRIO', false);

insert into dbFolha.folCargoNivel (idCargoNivel, idCargo) select idCargo, idCargo from dbFolha.folCargo;

insert into dbFolha.folEscalaPonto (idEscala, nmEscala) values (1, 'COMERCIAL'), (2, 'PLANTÃO 12x36');

with employee as (
    select idPessoa as key, nmPessoa as name, idPessoa as idUsuario, idFilial, idCargo from demo.staff
    union all
    select key, demo.full_name(2000000 + key, key), null, idFilial, 2 + n
    from tbgFilial, generate_series(1, 4) n, lateral (select 8 + 4 * idFilial + n as key) field
    where flFilialPrestadoraServico
), hired as (
    insert into dbFolha.folFuncionario (idFuncionario, nmFuncionario, idUsuario)
    select key, name, idUsuario from employee order by key
)
insert into dbFolha.folCarreira (idCarreira, idFuncionario, idCargoNivel, idUnidade, idEscala, dtInicio, dtFim,
                                 flPorHora, flTercoSalarioBase)
select key, key, idCargo, idFilial, case when U.idPessoa is null then 2 else 1 end,
       demo.days_ago(3700 + demo.pick(key, 54, 900)), U.dtInativo, idCargo = 4, idCargo = 5
from employee
left join (select idPessoa, dtInativo from segUsuario) U on U.idPessoa = idUsuario
order by key;

-- Finance -----------------------------------------------------------------------------------------

insert into dbTARVEL.gfnUNIDADENEGOCIO (idUNIDADENEGOCIO, idFilial) select idFilial, idFilial from tbgFilial;
insert into dbTARVEL.gfnLANCAMENTO (idCONTADEBITO) select idFilial from tbgFilial order by 1;

-- The files that follow may add rows of their own to these tables.
call advance_identities();
analyze;
