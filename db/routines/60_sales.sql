-- Each seller's part in a sale: the commission base of their lines, and its share (0.5 is half) of all sellers'.
create or replace view vwFunPercentualComissaoVenda as
select idVenda, idUsuarioComissiona as idUsuario, sum(vlComissao) as vlTotal,
       sum(vlComissao) / sum(sum(vlComissao)) over (partition by idVenda) as vlPercentual
from funComponenteVenda
where idUsuarioComissiona is not null and vlComissao > 0
group by idVenda, idUsuarioComissiona;
