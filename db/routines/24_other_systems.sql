-- An item at a stock place, with the place's branch and the item's group.
create or replace view vwItemLocal as
select IL.idItemLocal, I.idItem, I.nmItem, I.idTipoItem, I.idGrupo,
       L.idLocal, L.idFilial, F.nmFilial || ' - ' || L.nmLocal as nmLocalCompleto
from estItemLocal IL
join estItem I on I.idItem = IL.idItem
join estLocal L on L.idLocal = IL.idLocal
join tbgFilial F on F.idFilial = L.idFilial;

-- The job title of each level of a post.
create or replace view dbFolha.vwCargoNivel as
select N.idCargoNivel, N.idCargo, C.nmCargo as Cargo, C.flGerente
from dbFolha.folCargoNivel N
join dbFolha.folCargo C on C.idCargo = N.idCargo;

-- One row per career, ended ones too.
create or replace view dbFolha.vwCarreira as
select C.idCarreira, C.idFuncionario, E.nmFuncionario, E.idUsuario, C.idUnidade as idFilial, F.nmFilial,
       N.idCargo, N.Cargo, N.flGerente, C.dtInicio, C.dtFim, C.flPorHora, C.flTercoSalarioBase
from dbFolha.folCarreira C
join dbFolha.folFuncionario E on E.idFuncionario = C.idFuncionario
join dbFolha.vwCargoNivel N on N.idCargoNivel = C.idCargoNivel
join tbgFilial F on F.idFilial = C.idUnidade;

-- The payroll system's other name for the same.
create or replace view dbFolha.vwCarreiraFuncionarioTodos as
select * from dbFolha.vwCarreira;

-- One row per active employee, and so at most one per user.
create or replace view dbFolha.vwCarreiraAtiva as
select * from dbFolha.vwCarreira where dtFim is null;

-- The active managers. An agreement names its manager by user, so one who has no user is left out.
create or replace view dbFolha.vwCarreiraAtivaGerente as
select idCarreira, idFuncionario, nmFuncionario, idUsuario, idFilial as idUnidadeFilial
from dbFolha.vwCarreiraAtiva
where flGerente and idUsuario is not null;
