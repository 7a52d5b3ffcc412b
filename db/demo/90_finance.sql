-- One order in six was buried in a grave of another branch, which the order's branch pays for.
insert into dbTARVEL.vwrateioCovaTumulo (cdOS, dtOS, vlPago, ValorLancamento, De, Para, FilialDe, FilialPara)
select O.cdOS, O.dtOS, paid, paid * 0.6, payer.nmFilial, owner.nmFilial, payer.idFilial, owner.idFilial
from funOS O
join tbgFilial payer on payer.idFilial = O.idFilialDestino
join tbgFilial owner on owner.idFilial = case payer.idFilial when 1 then 2 else 1 end
cross join lateral (select 250 + 50 * demo.pick(O.idOS, 61, 12) as paid) grave
where demo.pick(O.idOS, 62, 6) = 1
order by O.idOS;
