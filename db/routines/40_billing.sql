-- A plan reference "mm/yyyy" as the number yyyymm, by which references sort. Null for an instalment's "001".
create or replace function reference_month(cdReferencia text) returns integer
language sql immutable parallel safe
return case when cdReferencia ~ '^\d\d/\d{4}$'
            then (substr(cdReferencia, 4, 4) || substr(cdReferencia, 1, 2))::integer end;

-- Keeps the audit copy. Excluding an invoice counts as deleting it. A write that names no login, as those of
-- the group's other systems, goes under the name of the database user.
create or replace function audit_invoice() returns trigger
language plpgsql as $$
declare
    invoice cntFatura := coalesce(new, old);
begin
    insert into cntFaturaBAK (cdOperacao, nmUsuarioSeguranca, idFatura, idTipoFatura, idContrato, idAcordo,
                              cdReferencia, dtVencimento, vlFatura, vlDesconto, dtPago, vlPago,
                              idPessoaBaixa, idFilialBaixa, idUsuarioAudita)
    values (case when tg_op = 'UPDATE' and new.flExcluida and not old.flExcluida then 'D' else left(tg_op, 1) end,
            coalesce(nullif(invoice.nmLoginConectado, ''), session_user::text),
            invoice.idFatura, invoice.idTipoFatura, invoice.idContrato, invoice.idAcordo,
            invoice.cdReferencia, invoice.dtVencimento, invoice.vlFatura, invoice.vlDesconto,
            invoice.dtPago, invoice.vlPago, invoice.idPessoaBaixa, invoice.idFilialBaixa, invoice.idUsuarioAudita);
    invoice.nmLoginConectado := null;
    return invoice;
end $$;

create or replace trigger audit_invoice before insert or update or delete on cntFatura
for each row execute function audit_invoice();

-- The audit copy with the names of its users and branch.
create or replace view vwCntFaturaBAK as
select B.*, C.cdContrato, P.nmPessoa as nmUsuarioDoLogin, PB.nmPessoa as UsuarioBaixa,
       FB.nmFilial as FilialBaixa, PA.nmPessoa as UsuarioAudita
from cntFaturaBAK B
left join cntContrato C on C.idContrato = B.idContrato
left join segUsuario U on lower(U.nmLogin) = lower(B.nmUsuarioSeguranca)
left join tbgPessoa P on P.idPessoa = U.idPessoa
left join tbgPessoa PB on PB.idPessoa = B.idPessoaBaixa
left join tbgFilial FB on FB.idFilial = B.idFilialBaixa
left join tbgPessoa PA on PA.idPessoa = B.idUsuarioAudita;

-- What a slip collects: the due date and amount of any invoice, those of agreements included.
create or replace view vwFaturaComAcordo as
select idFatura, idTipoFatura, idContrato, idAcordo, cdReferencia, dtVencimento, vlFatura, dtPago, vlPago, flExcluida
from cntFatura;

-- The adhesion fees of a contract, by its number.
create or replace view vwFaturaAdesao as
select F.idFatura, C.idContrato, C.cdContrato, F.dtVencimento, F.vlFatura, F.dtPago, F.vlPago
from cntFatura F
join cntContrato C on C.idContrato = F.idContrato
where F.idTipoFatura = 1 and not F.flExcluida;

-- The latest month of its plan that a contract has paid, whatever the order in which the months were paid.
create or replace view vwUltimaFaturaPaga as
select C.idContrato, F.idFatura, F.cdReferencia, F.dtPago
from cntContrato C
cross join lateral (
    select idFatura, cdReferencia, dtPago
    from cntFatura
    where idContrato = C.idContrato and flPlano and dtPago is not null and not flExcluida
    order by reference_month(cdReferencia) desc nulls last, idFatura desc
    limit 1
) F;

-- What each contract owes, also when it owes nothing. An invoice is overdue from the day after its due date;
-- QtdVencidaCompetencia counts only those of months that have ended.
create or replace view vwQtdFaturaAbertaContrato as
select C.idContrato, coalesce(C.dtNovaAdesao, C.dtAdesao) as dtAdesao, F.*
from cntContrato C
left join lateral (
    select count(*)::integer as QtdVencidas,
           (count(*) filter (where dtVencimento < date_trunc('month', getdate())))::integer as QtdVencidaCompetencia,
           coalesce(sum(vlFatura), 0) as vlDivida,
           min(dtVencimento) as PrimeiraVencida,
           max(dtVencimento) as UltimaVencida
    from cntFatura
    where idContrato = C.idContrato and dtPago is null and not flExcluida
      and dtVencimento < date_trunc('day', getdate())
) F on true;

-- Only the contracts that have overdue invoices.
create or replace view vwFaturasVencidas as
select idContrato, QtdVencidas as qtVencidas, vlDivida as vlVencido,
       PrimeiraVencida as dtPrimeiroVencimento, UltimaVencida as dtUltimoVencimento
from vwQtdFaturaAbertaContrato
where QtdVencidas > 0;

-- What the banks' return files said of slips.
create or replace view vwBoleto as
select * from cntBoletoArquivoRetorno;

-- What the banks' return files said of direct debits.
create or replace view vwDebito as
select * from cntDebitoArquivoRetorno;

-- Recurring charges to a card.
create or replace view vwRecorrencia as
select T.idTransacao as idRecorrenciaTransacao, T.idFatura, T.flPago as flRecorrenciaPago, T.dtGerado,
       T.dtTransacao, T.vlTransacao as vlRecorrencia, U.nmLogin, P.nmPessoa as nmUsuario
from cntCartaoTransacao T
left join segUsuario U on U.idPessoa = T.idUsuario
left join tbgPessoa P on P.idPessoa = T.idUsuario
where T.flRecorrencia;

-- Single charges to a card.
create or replace view vwVendaDireta as
select T.idTransacao as idVendaDiretaTransacao, T.idFatura, T.flPago as flVendaDiretaPago, T.dtGerado,
       T.dtTransacao, T.vlTransacao as vlVendaDireta, U.nmLogin, P.nmPessoa as nmUsuario
from cntCartaoTransacao T
left join segUsuario U on U.idPessoa = T.idUsuario
left join tbgPessoa P on P.idPessoa = T.idUsuario
where not T.flRecorrencia;
