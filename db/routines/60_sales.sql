-- Each seller's part in a sale: the commission base of their lines, and its share (0.5 is half) of all sellers'.
-- The seller's first line stands for the seller: unlike a "group by", that lets a report read only its own period.
create or replace view vwFunPercentualComissaoVenda as
select L.idVenda, L.idUsuarioComissiona as idUsuario, T.own as vlTotal, T.own / T.whole as vlPercentual
from funComponenteVenda L
cross join lateral (
    select sum(vlComissao) filter (where idUsuarioComissiona = L.idUsuarioComissiona) as own, sum(vlComissao) as whole,
           min(idComponenteVenda) filter (where idUsuarioComissiona = L.idUsuarioComissiona) as first_line
    from funComponenteVenda
    where idVenda = L.idVenda and idUsuarioComissiona is not null and vlComissao > 0
) T
where L.idComponenteVenda = T.first_line;
