-- Every slip of every bank, with all that is printed on it.
create or replace view vwBoletoUnificado as
select B.*, B.idBanco as idBancoBoleto, BC.nmBanco as BancoBoleto, BC.cdBanco
from cntBoleto B
left join tbgBanco BC on BC.idBanco = B.idBanco;

-- The newest slip of each invoice that has one.
create or replace view vwUltimoBoletoUnificado as
select B.idFatura, B.idBoleto, B.nnNossoNumero, B.idBanco as idBancoBoleto,
       (select nmBanco from tbgBanco where idBanco = B.idBanco) as BancoBoleto
from cntBoleto B
where B.idBoleto = (select max(idBoleto) from cntBoleto where idFatura = B.idFatura);

-- The newest direct debit of each invoice that has one.
create or replace view vwUltimoDebitoUnificado as
select D.idFatura, D.idDebito, D.idBancoDebito
from cntDebito D
where D.idDebito = (select max(idDebito) from cntDebito where idFatura = D.idFatura);
