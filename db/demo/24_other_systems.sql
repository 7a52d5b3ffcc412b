-- Stock -------------------------------------------------------------------------------------------

insert into estGrupo (idGrupo, nmGrupo) values (1, 'URNAS'), (2, 'PARAMENTOS E VESTUÁRIO'), (3, 'CONVALESCENÇA');

insert into estTipoItem (idTipoItem, nmTipoItem) values
    (1, 'URNAS'), (2, 'FLORES'), (3, 'ARTIGOS FUNERÁRIOS'), (4, 'EQUIPAMENTOS');

-- Equipment is lent, not sold, and has no price.
insert into estItem (idItem, nmItem, idTipoItem, idGrupo, vlItem, vlItemAntigo, vlCompra, flDesativado)
select key, name, kind, stock_group, price, round(price * 0.94), round(price * 0.4, 2), key = 8
from (values (1, 'Urna Sextavada Lisa', 1, 1, 950),
             (2, 'Urna Sextavada com Visor', 1, 1, 1350),
             (3, 'Urna Entalhada Imbuia', 1, 1, 2100),
             (4, 'Urna Luxo Mogno', 1, 1, 3400),
             (5, 'Urna Presidencial', 1, 1, 5800),
             (6, 'Urna Infantil Branca', 1, 1, 520),
             (7, 'Urna para Cinzas', 1, 1, 380),
             (8, 'Urna Popular de Pinho', 1, 1, 700),
             (9, 'Coroa de Crisântemos', 2, 45, 220),
             (10, 'Coroa de Flores do Campo', 2, 45, 300),
             (11, 'Coroa de Rosas', 2, 45, 420),
             (12, 'Coroa de Lírios e Orquídeas', 2, 45, 650),
             (13, 'Buquê de Rosas Brancas', 2, 12, 90),
             (14, 'Manto de Flores Naturais', 2, 12, 340),
             (15, 'Vela de Velório', 3, 2, 12),
             (16, 'Véu Rendado', 3, 2, 45),
             (17, 'Terço de Madeira', 3, 2, 25),
             (18, 'Conjunto de Roupa', 3, 2, 180),
             (19, 'Livro de Presença', 3, 2, 35),
             (20, 'Cadeira de Rodas', 4, 3, 0),
             (21, 'Cama Hospitalar', 4, 3, 0)) item (key, name, kind, stock_group, price);

insert into estGrupoTipoItem (idTipoItem, idGrupo)
select idTipoItem, idGrupo from estTipoItem, segGrupo where idGrupo in (1, 3);

insert into estLocal (idLocal, nmLocal, idFilial)
select idFilial, 'ALMOXARIFADO', idFilial from tbgFilial;

insert into estUsuarioLocal (idUsuario, idLocal)
select idUsuario, idFilial from segVisibilidadeFilial;

insert into estItemLocal (idItem, idLocal)
select idItem, idLocal from estLocal, estItem order by idLocal, idItem;

-- Some holders have borrowed a wheelchair (movement type 5); every other one has given it back.
insert into estMovimento (idMovimento, idItemLocal, idTipoMovimento, dtMovimento)
select C.idContrato / 22, IL.idItemLocal, 5, demo.days_ago(80)
from cntContrato C
join estItemLocal IL on IL.idLocal = C.idFilial and IL.idItem = 20
where C.idContrato % 22 = 0;

insert into cnvLocacao (cdLocacao, idPessoaUtiliza, idMovimento, dtValidade, dtDevolucao)
select 7000 + M.idMovimento, C.idPessoa, M.idMovimento, M.dtMovimento + interval '90 days',
       case when M.idMovimento % 2 = 0 then M.dtMovimento + interval '40 days' end
from estMovimento M
join cntContrato C on C.idContrato = 22 * M.idMovimento
order by 1;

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

-- Payroll -----------------------------------------------------------------------------------------

insert into dbFolha.folCargo (idCargo, nmCargo, flGerente) values
    (1, 'GERENTE', true), (2, 'ATENDENTE', false), (3, 'AGENTE FUNERÁRIO', false), (4, 'MOTORISTA', false),
    (5, 'TANATOPRAXISTA', false), (6, 'AUXILIAR FUNERÁRIO', false);

insert into dbFolha.folCargoNivel (idCargoNivel, idCargo) select idCargo, idCargo from dbFolha.folCargo;

insert into dbFolha.folEscalaPonto (idEscala, nmEscala) values (1, 'COMERCIAL'), (2, 'PLANTÃO 12x36');

-- The users, then four people in the field at each branch. A career has its employee's key.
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

-- A driver paid a third of the base salary, at the first branch that provides services.
with driver as (
    select (select max(idFuncionario) + 1 from dbFolha.folFuncionario) as key, min(idFilial) as idFilial
    from tbgFilial
    where flFilialPrestadoraServico
), hired as (
    insert into dbFolha.folFuncionario (idFuncionario, nmFuncionario)
    select key, demo.full_name(3000000 + key, key) from driver
)
insert into dbFolha.folCarreira (idCarreira, idFuncionario, idCargoNivel, idUnidade, idEscala, dtInicio, flPorHora,
                                 flTercoSalarioBase)
select key, key, 4, idFilial, 2, demo.days_ago(2000), true, true
from driver;

-- Finance -----------------------------------------------------------------------------------------

insert into dbTARVEL.gfnUNIDADENEGOCIO (idUNIDADENEGOCIO, idFilial) select idFilial, idFilial from tbgFilial;
insert into dbTARVEL.gfnLANCAMENTO (idCONTADEBITO) select idFilial from tbgFilial order by 1;

-- The files that follow may add rows of their own to these tables.
call advance_identities();
analyze;
