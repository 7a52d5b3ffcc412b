-- What the contracts hold of the catalogue.

create table demo.contract_plan as
select idServico, row_number() over (order by vlServico, idServico) as place, count(*) over () as plans
from cntServico
where flUnico and flAdministrativo and flAtivo;

-- Every plan waits 90 days for members of up to 69, and 180 for older ones.
insert into cntCarencia (idServico, nrIdadeDe, nrIdadeAte, qtDiasCarencia)
select idServico, youngest, oldest, days
from cntServico, (values (0, 69, 90), (70, 130, 180)) band (youngest, oldest, days)
where flUnico and flAdministrativo
order by 1, 2;

insert into cntCarenciaTipoOS (idCarencia, idTipoOS, qtDiasCarenciaDe, qtDiasCarenciaAte)
select C.idCarencia, T.idTipoOS,
       case C.qtDiasCarencia when 90 then T.qtDiasCarenciaDe else T.qtDiasCarencia180De end,
       case C.qtDiasCarencia when 90 then T.qtDiasCarenciaAte else T.qtDiasCarencia180Ate end
from cntCarencia C, funTipoOS T
where T.qtDiasCarenciaDe is not null
order by 1, 3;

-- A contract's plan has the contract's key. One in twenty moved up from the next cheaper plan two months ago.
insert into cntServicoContrato (idServicoContrato, idContrato, idServico, dtAdesao, dtCarencia)
select C.idContrato, C.idContrato, P.idServico, coalesce(upgraded, C.dtAdesao),
       coalesce(upgraded + interval '3 months', C.dtCarencia)
from cntContrato C
cross join lateral (select case when C.idContrato % 20 = 10 then demo.days_ago(60) end as upgraded) change
join demo.contract_plan P
  on P.place = greatest(demo.pick(C.idContrato, 60, P.plans::integer), case when upgraded is null then 1 else 2 end)
order by 1;

call advance_identities();

-- Every fourth contract is insured, and some pay a monthly fee towards a service.
insert into cntServicoContrato (idContrato, idServico, dtAdesao, dtCarencia)
select C.idContrato, S.idServico, C.dtAdesao, C.dtCarencia
from cntContrato C
join cntServico S on S.flAtivo and not S.flUnico
 and (S.flSeguro and C.idContrato % 4 = 0 or S.flTaxaDoExequor and (C.idContrato + S.idServico) % 5 = 0)
order by 1, 2;

insert into cntHistoricoServicoContrato (idServicoContrato, idContrato, idServico, dtInclusao, dtRemocao)
select nextval(pg_get_serial_sequence('cntServicoContrato', 'idservicocontrato')), C.idContrato, cheaper.idServico,
       C.dtAdesao, SC.dtAdesao
from cntContrato C
join cntServicoContrato SC on SC.idServicoContrato = C.idContrato and SC.dtAdesao > C.dtAdesao
join demo.contract_plan P on P.idServico = SC.idServico
join demo.contract_plan cheaper on cheaper.place = P.place - 1
order by C.idContrato;

-- Every member adheres to every service that the contract holds or has held, in the class of the age at the time.
insert into cntAdesoesServicoCliente (idContrato, idServicoContrato, idPessoa, idCarencia, dtCarencia, flExcluido)
select S.idContrato, S.idServicoContrato, M.idPessoa, W.idCarencia,
       greatest(S.dtCarencia, M.dtCarencia) + make_interval(months => coalesce(W.qtDiasCarencia / 30 - 3, 0)), S.removed
from (select idContrato, idServicoContrato, idServico, dtAdesao, dtCarencia, false as removed from cntServicoContrato
      union all
      select idContrato, idServicoContrato, idServico, dtInclusao, dtInclusao + interval '3 months', true
      from cntHistoricoServicoContrato) S
join (select idContrato, idPessoa, dtCarencia from cntContrato
      union all
      select idContrato, idPessoa, dtCarencia from cntDependente) M on M.idContrato = S.idContrato
join tbgPessoaFisica F on F.idPessoa = M.idPessoa
left join cntCarencia W on W.idServico = S.idServico
 and fnCalculaIdade(F.dtNascimento, S.dtAdesao) between W.nrIdadeDe and W.nrIdadeAte
order by 1, 2, 3;
