-- Contract n belongs to the family of people 18 + 3n (the holder), 19 + 3n and 20 + 3n. The last digits of n give it
-- its state: most are in order and long past their waiting period.
insert into cntContrato (idContrato, cdContrato, idCliente, idPessoa, idFilial, idStatus, idStatusAdimplencia,
                         idStatusAdimplenciaComercial, flInadimplencia, ddVencimento, dtAdesao, dtNovaAdesao,
                         dtAssinaturaContrato, dtCarencia, idLogradouroReside, nnEnderecoReside, dsComplementoReside,
                         dsPontoRefReside, idLogradouroCobra, nnEnderecoCobra, flCobraEmCasa)
select key, 100000 + key, 5000 + key, 18 + 3 * key, branch,
       case key % 50 when 49 then 6 when 39 then 2 else 1 end,
       case key % 10 when 7 then 2 when 9 then ('{3,4,5,7,3}'::integer[])[key % 50 / 10 + 1] else 1 end,
       case when key % 50 = 39 then 3 when key % 10 in (7, 9) then 2 else 1 end,
       key % 10 = 9, 5 * demo.pick(key, 40, 5), joined, rejoined,
       coalesce(rejoined, joined), coalesce(rejoined, joined) + interval '3 months', street, door,
       case when key % 4 = 0 then 'APTO ' || 100 + demo.pick(key, 41, 4) end,
       demo.one_of(key, 42, '{PERTO DA IGREJA,AO LADO DA PADARIA,EM FRENTE À PRAÇA,ATRÁS DA ESCOLA}'),
       street, door, key % 3 = 0
from generate_series(1, demo.scaled(150, 60000)) key,
     lateral (select case when key % demo.scaled(3, 20) = 1 then 1
                          else demo.pick(key, 43, demo.scaled(6, 100)) end as branch,
                     demo.days_ago(case when key % 25 = 23 then 10 + demo.pick(key, 44, 70)
                                        else demo.scaled(600, 3800) + demo.pick(key, 44, 3000) end) as joined,
                     case when key % 25 = 12 then demo.days_ago(450 + demo.pick(key, 45, 100)) end as rejoined,
                     demo.pick(key, 46, 1800) as door) terms,
     lateral (select demo.street(demo.city_of(branch), key) as street) home;

insert into cntDependente (idContrato, idPessoa, sqDependente, idParentesco, idLogradouroReside, dtInclusao, dtCarencia,
                           flAdicional)
select idContrato, idPessoa + n, n, case when n = 2 then 4 when idContrato % 8 = 0 then 10020 else 3 end,
       idLogradouroReside, included, greatest(dtCarencia, included + interval '3 months'), later
from cntContrato,
     generate_series(1, 2) n,
     lateral (select n = 2 and idContrato % 10 = 6 as later) child,
     lateral (select dtAdesao + case when later then interval '1 year' else '0' end as included) inclusion
order by 1, 3;

insert into comPromocaoVendaCarenciaValorAdesao (idPromocao, flCarenciaReduzida, nnQtdDias) values (1, true, 30);

insert into comPercentualCarenciaPromocao (idPromocao, idTipoOS, qtDiasCarenciaDe, qtDiasCarenciaAte) values
    (1, 3, 0, 30), (1, 6, 31, 99999);

-- Sales of type 122 are billed from the month of the adhesion.
insert into comVenda (cdContrato, idTipoVenda, idPromocao, dtRegistro)
select cdContrato, case when idContrato % 20 = 14 then 122 else 1 end,
       case when idContrato % 50 = 48 then 1 end, dtAdesao
from cntContrato
order by idContrato;

update cntContrato set dtCarencia = dtAdesao + interval '30 days' where idContrato % 50 = 48;
update cntDependente set dtCarencia = dtInclusao + interval '30 days' where idContrato % 50 = 48;

insert into cpdSolicitacao (idSolicitacao, dtAtendida)
select idContrato, case when idContrato % 60 = 0 then demo.days_ago(15) end from cntContrato where idContrato % 30 = 0;

insert into cpdAlteracaoContratual (idSolicitacao, idContrato)
select idSolicitacao, idSolicitacao from cpdSolicitacao;

insert into cntEventoContrato (idContrato, idPessoa, idTipoEvento, dtEvento, dsSuma, flAvisar)
select idContrato, 3, 1, demo.days_ago(demo.pick(idContrato, 47, 60)) + interval '10 hours',
       demo.one_of(idContrato, 48, array['O titular pediu que todo contato seja feito com o cônjuge.',
                                         'A família tem jazigo próprio no cemitério municipal.']), true
from cntContrato
where idContrato % 20 = 15
order by 1;
