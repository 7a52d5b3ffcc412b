-- The stock movements of an order: a row for each line (no idSubComponenteOs) and for each of its sub-components.
create or replace view vwComponenteOS as
select CO.idOS, CO.idComponenteOS, null::integer as idSubComponenteOs, CO.idComponente, CO.qtComponente, CO.idMovimento
from funComponenteOs CO
union all
select CO.idOS, CO.idComponenteOS, S.idSubComponenteOs, S.idSubComponente, S.qtSubComponenteOs, S.idMovimento
from funComponenteOs CO
join funSubComponenteOs S on S.idComponenteOS = CO.idComponenteOS;

-- The sub-components taken for an order, with the order that their line belongs to.
create or replace view vwfunSubComponenteOs as
select S.idSubComponenteOs, S.idComponenteOS, CO.idOS, S.idSubComponente, S.qtSubComponenteOs, S.idMovimento
from funSubComponenteOs S
join funComponenteOs CO on CO.idComponenteOS = S.idComponenteOS;

-- An order's type and the plans of its contract: a row per plan, or one row without a plan.
create or replace view vwOsServico as
select OS.idOS, OS.idTipoOS, T.nmTipoOS, S.idServico, S.dsServico
from funOS OS
join funTipoOS T on T.idTipoOS = OS.idTipoOS
left join (cntServicoContrato SC
           join cntServico S on S.idServico = SC.idServico
                            and S.flUnico and S.flAdministrativo and not S.flTaxaDoExequor)
       on SC.idContrato = OS.idContrato;

-- An order's type and its one plan: the plan that it was opened under or, failing that, its contract's first.
create or replace view vwOsServicoUnico as
select OS.idOS, OS.idTipoOS, T.nmTipoOS, S.idServico, S.dsServico
from funOS OS
join funTipoOS T on T.idTipoOS = OS.idTipoOS
left join cntServico S on S.idServico = coalesce(OS.idServico, (
    select min(P.idServico)
    from cntServicoContrato SC
    join cntServico P on P.idServico = SC.idServico
    where SC.idContrato = OS.idContrato and P.flUnico and P.flAdministrativo and not P.flTaxaDoExequor));

-- Each seller's part in an order: the commission base of their lines, and its share (0.5 is half) of all sellers'.
-- The seller's first line stands for the seller: unlike a "group by", that lets a report read only its own period.
create or replace view vwFunPercentualComissao as
select L.idOS, L.idUsuarioComissiona as idUsuario, T.own as vlTotal, T.own / T.whole as vlPercentual
from funComponenteOs L
cross join lateral (
    select sum(vlComissao) filter (where idUsuarioComissiona = L.idUsuarioComissiona) as own, sum(vlComissao) as whole,
           min(idComponenteOS) filter (where idUsuarioComissiona = L.idUsuarioComissiona) as first_line
    from funComponenteOs
    where idOS = L.idOS and idUsuarioComissiona is not null and vlComissao > 0
) T
where L.idComponenteOS = T.first_line;
