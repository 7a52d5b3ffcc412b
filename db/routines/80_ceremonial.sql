-- Every component sold, on an order's line, inside an order's package or on a sale's line, with its
-- branch, its date, and its value before the discount. Inside a package it is worth its catalogue price.
create or replace view vwComponenteVendido as
select O.idOS, null::integer as idVenda, O.idFilialDestino as idFilial, O.dtOS as dtVendido, L.idComponente,
       L.qtComponente * L.vlComponente as vlBruto, L.vlDesconto
from funOS O
join funComponenteOs L on L.idOS = O.idOS
union all
select O.idOS, null, O.idFilialDestino, O.dtOS, S.idSubComponente, S.qtSubComponenteOs * C.vlComponente, 0
from funOS O
join funComponenteOs L on L.idOS = O.idOS
join funSubComponenteOs S on S.idComponenteOS = L.idComponenteOS
join vwComponente C on C.idComponente = S.idSubComponente
union all
select null, V.idVenda, V.idFilialVende, V.dtVenda, L.idComponente, L.qtComponente * L.vlComponente, L.vlDesconto
from funVenda V
join funComponenteVenda L on L.idVenda = V.idVenda;

-- One row per recorded ceremonial, with what its order or sale charged for it and what it cost.
-- total counts against the floors; prc, the part of it left out of the staff's base, is none.
create or replace view vwCerimonial as
select C.idCerimonial, C.idOS, C.idVenda, C.idComponente, C.dtCerimonial,
       case when C.idVenda is null then 'OS' else 'VENDA' end as tipo,
       coalesce(V.cdVenda, O.cdOS) as codigo,
       C.idFilial, F.nmFilial, F.idFilialAdministrativa, A.nmFilialAdministrativa, K.nmComponente,
       L.vlComponente, L.vlDesconto, L.vlComponente - L.vlDesconto as total, 0::numeric as prc,
       C.vlGrafica, C.vlRosalve, C.vlAdornos, C.vlDeslocamentoPadre, C.vlOutrosCustos,
       C.vlGrafica + C.vlRosalve + C.vlAdornos + C.vlDeslocamentoPadre + C.vlOutrosCustos as vlCustos
from cerCerimonial C
join tbgFilial F on F.idFilial = C.idFilial
join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa
join vwComponente K on K.idComponente = C.idComponente
left join funOS O on O.idOS = C.idOS
left join funVenda V on V.idVenda = C.idVenda
cross join lateral (
    select coalesce(sum(vlBruto), 0)::numeric(14,2), coalesce(sum(vlDesconto), 0)::numeric(14,2)
    from (select vlBruto, vlDesconto from vwComponenteVendido where idOS = C.idOS and idComponente = C.idComponente
          union all
          select vlBruto, vlDesconto from vwComponenteVendido where idVenda = C.idVenda and idComponente = C.idComponente
          union all
          select S.qtSubComponenteVenda * K.vlComponente, 0
          from funComponenteVenda P
          join funSubComponenteVenda S on S.idComponenteVenda = P.idComponenteVenda
          where P.idVenda = C.idVenda and S.idSubComponente = C.idComponente) sold) L(vlComponente, vlDesconto);

-- The monthly ceremonial floor of an administrative branch within a service regional: the sum of the
-- floors of those of its branches that the regional serves.
create or replace function fnRetornaPisoCerimonial(regional integer, filialAdministrativa integer) returns numeric
language sql stable as $$
    select coalesce(sum(F.vlPisoCerimonial), 0)
    from cerGerenteServico G
    join cerGerenteServicoFilial GF on GF.idGerenteServico = G.idGerenteServico
    join tbgFilial F on F.idFilial = GF.idFilial
    where G.idRegional = regional and F.idFilialAdministrativa = filialAdministrativa
$$;

-- The ceremonials that each branch sold from dtInicio until the day before dtDepois, in all and by
-- calendar quarter. Service 1393 comes with the plan, so on an order it is no sale.
create or replace function fnTabelaVendidoCerimonialPeriodoFilial(dtInicio timestamp, dtDepois timestamp)
returns table (idFilial integer, vlTotal numeric, PrimeiroTrimestre numeric, SegundoTrimestre numeric,
               TerceiroTrimestre numeric, QuartoTrimestre numeric)
language sql stable as $$
    select F.idFilial,
           coalesce(sum(S.sold), 0),
           coalesce(sum(S.sold) filter (where S.quarter = 1), 0),
           coalesce(sum(S.sold) filter (where S.quarter = 2), 0),
           coalesce(sum(S.sold) filter (where S.quarter = 3), 0),
           coalesce(sum(S.sold) filter (where S.quarter = 4), 0)
    from tbgFilial F
    left join (select L.idFilial, L.vlBruto - L.vlDesconto as sold, extract(quarter from L.dtVendido) as quarter
               from vwComponenteVendido L
               join vwComponente C on C.idComponente = L.idComponente
               where L.dtVendido >= dtInicio and L.dtVendido < dtDepois
                 and C.flCerimonial and (L.idVenda is not null or C.idServico <> 1393)) S on S.idFilial = F.idFilial
    group by F.idFilial
$$;
