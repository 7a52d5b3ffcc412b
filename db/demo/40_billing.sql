-- The invoices of the contracts, and the tools with which the later files bill orders, sales and agreements.

-- Who takes payments at each branch.
create table demo.cashier as
select F.idFilial, coalesce((select min(U.idPessoa) from segUsuario U
                             where U.idFilial = F.idFilial and U.dtInativo is null), 1) as idPessoa
from tbgFilial F;

-- An invoice with its story: who made it and when, who owes it, and how it is collected.
create unlogged table demo.invoice (
    idFatura integer not null default nextval(pg_get_serial_sequence('cntFatura', 'idfatura')),
    idTipoFatura integer not null,
    idContrato integer,
    idOS integer,
    idVenda integer,
    idAcordo integer,
    idResgate integer,
    cdReferencia text not null,
    dtVencimento timestamp not null,
    vlFatura numeric not null,
    dtPago timestamp,
    idFormaPagamento integer,
    nnDocumento bigint,
    idFilial integer not null,
    idPagador integer,
    idLogradouro integer,
    nnEndereco text,
    channel text not null check (channel in ('slip', 'debit', 'card', 'correspondent', 'desk')),
    created timestamp not null
);

-- When a payer who means to pay does so: within a few days of the due date. Null if that is still to come.
create function demo.payday(key bigint, due timestamp) returns timestamp
language sql stable
return nullif(least(due + make_interval(days => demo.pick(key, 401, 8) - 5, mins => 480 + demo.pick(key, 402, 540)),
                    getdate()),
              getdate());

-- Turns the new rows of demo.invoice into invoices. The audit copy is written here, to carry the story's dates.
create procedure demo.post_invoices()
language plpgsql as $$
declare
    posted constant integer := (select coalesce(max(idFatura), 0) from cntFatura);
begin
    analyze demo.invoice;
    alter table cntFatura disable trigger audit_invoice;
    insert into cntFatura (idFatura, idTipoFatura, idContrato, idAcordo, cdReferencia, dtVencimento, vlFatura, flPlano,
                           dtPago, vlPago, idPessoaBaixa, idFilialBaixa)
    select I.idFatura, I.idTipoFatura, I.idContrato, I.idAcordo, I.cdReferencia, I.dtVencimento, I.vlFatura,
           I.idTipoFatura = 2, I.dtPago, case when I.dtPago is not null then I.vlFatura end, C.idPessoa, C.idFilial
    from demo.invoice I
    left join demo.cashier C on C.idFilial = I.idFilial and I.dtPago is not null
    where I.idFatura > posted
    order by I.idFatura;
    alter table cntFatura enable trigger audit_invoice;
    analyze cntFatura;

    insert into cntFaturaBAK (cdOperacao, dtSeguranca, nmUsuarioSeguranca, idFatura, idTipoFatura, idContrato, idAcordo,
                              cdReferencia, dtVencimento, vlFatura, dtPago, vlPago, idPessoaBaixa, idFilialBaixa)
    select E.cdOperacao, E.moment, U.nmLogin, I.idFatura, I.idTipoFatura, I.idContrato, I.idAcordo,
           I.cdReferencia, I.dtVencimento, I.vlFatura, E.dtPago, E.vlPago, E.idPessoa, E.idFilial
    from demo.invoice I
    join demo.cashier C on C.idFilial = I.idFilial
    join segUsuario U on U.idPessoa = C.idPessoa
    cross join lateral (values ('I', I.created, null, null, null, null),
                               ('U', I.dtPago, I.dtPago, I.vlFatura, C.idPessoa, C.idFilial)
                       ) E(cdOperacao, moment, dtPago, vlPago, idPessoa, idFilial)
    where I.idFatura > posted and E.moment is not null
    order by I.idFatura, E.cdOperacao;
end $$;

-- What each service of a contract adds to its monthly fee.
create table demo.fee as
select SC.idContrato, S.idServico, S.vlServico,
       S.vlServico * case when S.flPorDependente then D.living else 1 end
           + D.additional * coalesce(S.vlDependenteAdicional, 0) as amount
from (select distinct idContrato, idServico from cntServicoContrato) SC
join cntServico S on S.idServico = SC.idServico and not S.flTaxaTemporaria
cross join lateral (
    select count(*) as living, count(*) filter (where D.flAdicional) as additional
    from cntDependente D
    join tbgPessoaFisica P on P.idPessoa = D.idPessoa
    where D.idContrato = SC.idContrato and P.dtFalecimento is null
) D;

-- A contract's standing says how many of its latest monthly fees are overdue.
create table demo.account as
select C.*, coalesce(C.dtNovaAdesao, C.dtAdesao) as joined, F.amount,
       case C.idStatusAdimplencia when 1 then 0 when 2 then 1 when 3 then 2 + demo.pick(C.idContrato, 403, 3)
                                  when 4 then 8 else 14 end as arrears,
       (array['slip', 'slip', 'slip', 'debit', 'debit', 'card', 'correspondent', 'desk'])
           [demo.pick(C.idContrato, 404, 8)] as channel
from cntContrato C
join (select idContrato, sum(amount) as amount from demo.fee group by idContrato) F on F.idContrato = C.idContrato;

update cntContrato set flGeraBoleto = true where idContrato in (select idContrato from demo.account where channel = 'slip');

-- Monthly fees from the month after the adhesion, up to two months ahead.
insert into demo.invoice (idTipoFatura, idContrato, cdReferencia, dtVencimento, vlFatura, dtPago, idFilial,
                          idPagador, idLogradouro, nnEndereco, channel, created)
select 2, A.idContrato, to_char(month, 'MM/YYYY'), due, A.amount,
       case when A.arrears > 0 and due >= today - make_interval(months => A.arrears) then null
            when due < today then coalesce(demo.payday(A.idContrato * 100 + n, due), due + interval '10 hours')
            else demo.payday(A.idContrato * 100 + n, due) end,
       A.idFilial, A.idPessoa, A.idLogradouroReside, A.nnEnderecoReside, A.channel,
       greatest(month - interval '2 months', A.joined)
from demo.account A
cross join date_trunc('day', getdate()) today
cross join generate_series(-demo.scaled(16, 21), 2) n
cross join lateral (select date_trunc('month', today) + make_interval(months => n)) M(month)
cross join lateral (select least(month + make_interval(days => A.ddVencimento - 1),
                                 month + interval '1 month' - interval '1 day')) D(due)
where month > A.joined
order by month, A.idContrato;

-- The adhesion fee of the younger contracts, and a membership card now and then.
insert into demo.invoice (idTipoFatura, idContrato, cdReferencia, dtVencimento, vlFatura, dtPago, idFilial,
                          channel, created)
select K.kind, A.idContrato, to_char(K.day, 'MM/YYYY'), K.day, K.amount, least(K.day + interval '11 hours', getdate()),
       A.idFilial, 'desk', K.day
from demo.account A
cross join lateral (values (1, date_trunc('day', A.joined), 80.00),
                           (3, date_trunc('day', getdate()) - make_interval(days => demo.pick(A.idContrato, 405, 400)), 15.00)
                   ) K(kind, day, amount)
where case K.kind when 1 then A.joined > getdate() - interval '2 years'
                  else A.idContrato % 3 = 0 and K.day > A.joined end
order by K.day, A.idContrato, K.kind;

call demo.post_invoices();

insert into cntServicoFatura (idFatura, idServico, vlServico, vlPago)
select I.idFatura, F.idServico, F.vlServico, case when I.dtPago is not null then F.vlServico end
from demo.invoice I
join demo.fee F on F.idContrato = I.idContrato
where I.idTipoFatura = 2
  and (I.dtPago is null or I.dtVencimento > getdate() - make_interval(months => demo.scaled(24, 1)));

insert into comHistoricoCobranca (idContrato, dsHistoricoCobranca, dtHistoricoCobranca, idUsuario)
select A.idContrato, 'Titular avisado das mensalidades em atraso. Prometeu passar na filial.',
       date_trunc('day', getdate()) - make_interval(days => demo.pick(A.idContrato, 406, 20), hours => -10), C.idPessoa
from demo.account A
join demo.cashier C on C.idFilial = A.idFilial
where A.arrears > 2
order by A.idContrato;
