-- Every slip of every bank, with all that is printed on it. A row of tbgBanco may stand for one account of a bank
-- ("Santander Cemitério"), so the slip's header prints the bank's own name, found by its national code.
create or replace view vwBoletoUnificado as
select B.*, B.idBanco as idBancoBoleto, BC.nmBanco as BancoBoleto, BC.cdBanco,
       coalesce(N.nmBanco, BC.nmBanco) as nmBancoEmissor
from cntBoleto B
left join tbgBanco BC on BC.idBanco = B.idBanco
left join (values ('001', 'Banco do Brasil'), ('033', 'Santander'), ('104', 'Caixa'), ('237', 'Bradesco'),
                  ('274', 'BMP'), ('329', 'QI Tech'), ('336', 'C6 Bank'), ('341', 'Itaú'), ('422', 'Safra'),
                  ('637', 'Sofisa'), ('655', 'Banco BV')) N (cdBanco, nmBanco)
       on N.cdBanco = left(BC.cdBanco, 3);

-- The queue of the table that holds a slip. Each bank's table keys only its own slips, and slips that other systems
-- write bring keys of their own, so a key names a slip's movements only together with its queue.
create or replace function slip_queue(slip_table oid) returns oid
language sql stable parallel safe
return (slip_table::regclass::text || 'arquivoremessa')::regclass::oid;

-- Whether a slip has a movement of this kind in its own queue.
create or replace function slip_has_movement(bank integer, slip integer, movement text) returns boolean
language sql stable parallel safe
return exists (select from cntBoleto B
               join cntBoletoArquivoRemessa M on M.idBoleto = B.idBoleto and M.tableoid = slip_queue(B.tableoid)
               where B.idBanco = bank and B.idBoleto = slip and M.cdMovimento = movement);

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
