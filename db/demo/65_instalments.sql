-- The instalments of orders and sales, and the collection of those in arrears.

-- Excludes invoices as a user did on that day.
create procedure demo.exclude(invoices integer[], moments timestamp[])
language sql as $$
    update cntFatura set flExcluida = true, nmLoginConectado = 'admin' where idFatura = any(invoices);

    update cntFaturaBAK B set dtSeguranca = E.moment
    from unnest(invoices, moments) E(idFatura, moment)
    where B.idFatura = E.idFatura and B.cdOperacao = 'D';
$$;

-- What is billed. Left for the user to bill: half of the open orders, the latest sales, and whatever
-- someone has asked to have deleted.
create table demo.debt as
select 4 as kind, O.idOS, null::integer as idVenda, O.cdOS as code, O.dtOS as created, O.idFilialDestino as idFilial,
       O.idPessoaSolicitante as idPagador, O.idLogradouroSolicitante as idLogradouro,
       O.nnEnderecoSolicitante::text as nnEndereco, false as prepaid,
       L.amount - O.vlCredito - O.vlCreditoTaxaDoExequor - O.vlDesconto as amount
from funOS O
join (select idOS, sum(qtComponente * vlComponente - vlDesconto) as amount
      from funComponenteOs group by idOS) L on L.idOS = O.idOS
where O.idTipoOS <> 7 and (O.idStatusOS <> 1 or O.idOS % 2 = 0)
  and not exists (select from funSolicitacao S where S.idOS = O.idOS and S.dtAtendida is null)
union all
select 7, null, V.idVenda, V.cdVenda, V.dtVenda, V.idFilialVende, V.idPessoa, V.idLogradouroReside,
       V.nnEnderecoReside, V.flVendaUsoFuturo, L.amount
from funVenda V
join (select idVenda, sum(qtComponente * vlComponente - vlDesconto) as amount
      from funComponenteVenda group by idVenda) L on L.idVenda = V.idVenda
where (V.flVendaUsoFuturo or V.dtVenda < getdate() - interval '10 days' or V.idVenda % 2 = 0)
  and not exists (select from funSolicitacaoVenda S where S.idVenda = V.idVenda and S.dtAtendida is null);

-- The payment plans, which each branch's debts take in turn. A payer who defaults pays only the first `pays`.
create table demo.plan (turn integer, idFormaPagamento integer, channel text, down_payment boolean,
                        instalments integer, pays integer);
insert into demo.plan values
    (0, 1, 'desk', false, 1, null),
    (1, 13, 'slip', true, 4, 1),
    (2, 18, 'card', false, 3, null),
    (3, 13, 'slip', false, 3, 0),
    (4, 22, 'desk', false, 1, null),
    (5, 13, 'slip', true, 3, null),
    (6, 13, 'slip', false, 4, 2),
    (7, 15, 'desk', false, 1, null),
    (8, 6, 'desk', false, 2, null),
    (9, 4, 'slip', false, 1, 0);

create table demo.billed as
select D.*, P.idFormaPagamento, P.channel, P.instalments,
       case when D.round % demo.scaled(1, 5) = 0 then P.pays end as pays,
       case when P.down_payment then round(D.amount / 50) * 10 else 0 end as down_payment
from (select D.*, row_number() over branch as turn, (row_number() over branch) / 10 as round,
             coalesce(nullif(PF.cdCPF, ''), nullif(PJ.cdCNPJ, '')) is not null and D.idLogradouro is not null
                 and D.amount >= 500 and not D.prepaid as on_credit
      from demo.debt D
      left join tbgPessoaFisica PF on PF.idPessoa = D.idPagador
      left join tbgPessoaJuridica PJ on PJ.idPessoa = D.idPagador
      where D.amount > 0
      window branch as (partition by D.kind, D.idFilial order by D.code)) D
join demo.plan P on P.turn = case when D.on_credit then D.turn % 10 else 0 end;

-- Instalment 0 is the down payment. Slips begin a month after the debt; the odd cents go to the first instalment.
insert into demo.invoice (idTipoFatura, idOS, idVenda, cdReferencia, dtVencimento, vlFatura, dtPago, idFormaPagamento,
                          nnDocumento, idFilial, idPagador, idLogradouro, nnEndereco, channel, created)
select B.kind, B.idOS, B.idVenda, to_char(n + sign(B.down_payment), 'FM000'), due,
       case n when 0 then B.down_payment when 1 then rest - share * (B.instalments - 1) else share end,
       case when n > B.pays then null
            when due <= B.created then least(B.created + interval '40 minutes', getdate())
            else demo.payday(B.code * 10 + n, due) end,
       FP.idFormaPagamento, case when FP.flGeraNumeroDocumento then B.code * 1000::bigint + n end,
       B.idFilial, B.idPagador, B.idLogradouro, B.nnEndereco, case n when 0 then 'desk' else B.channel end, B.created
from demo.billed B
cross join generate_series(case when B.down_payment > 0 then 0 else 1 end, B.instalments) n
cross join lateral (select B.amount - B.down_payment, trunc((B.amount - B.down_payment) / B.instalments, 2),
                           date_trunc('day', B.created)
                               + make_interval(months => case when n = 0 or B.channel = 'slip' then n else n - 1 end)
                   ) I(rest, share, due)
join tbgFormaPagamento FP on FP.idFormaPagamento = case n when 0 then 1 else B.idFormaPagamento end
order by B.created, B.kind, B.code, n;

-- Now and then an order was billed at the wrong value first, and that instalment was deleted.
insert into demo.invoice (idTipoFatura, idOS, cdReferencia, dtVencimento, vlFatura, idFormaPagamento, idFilial,
                          channel, created)
select 4, idOS, '001', date_trunc('day', created), round(amount / 2), 1, idFilial, 'desk', created
from demo.billed
where kind = 4 and turn % 10 = 4
order by code;

call demo.post_invoices();

insert into funFaturaOS (idFatura, idOS, idFormaPagamento, nnDocumento)
select idFatura, idOS, idFormaPagamento, nnDocumento from demo.invoice where idOS is not null order by idFatura;

insert into funFaturaVenda (idFatura, idVenda, idFormaPagamento, nnDocumento)
select idFatura, idVenda, idFormaPagamento, nnDocumento from demo.invoice where idVenda is not null order by idFatura;

analyze funFaturaOS, funFaturaVenda;

do $$
declare
    wrong record;
begin
    select array_agg(idFatura) as invoices, array_agg(created) as moments into wrong
    from demo.invoice
    where idOS is not null and idPagador is null;
    call demo.exclude(wrong.invoices, wrong.moments);
end $$;

-- Two calls about each order in arrears: one soon after it fell behind, one in the last days.
insert into funHistoricoCobrancaOS (idOS, dsHistoricoCobranca, dtHistoricoCobranca, idUsuario)
select A.idOS,
       (array['Ligação não atendida. Deixado recado na caixa postal.',
              'Solicitante pediu a segunda via do boleto por e-mail.',
              'Falei com a filha, que vai avisar o solicitante do atraso.',
              'Solicitante aguarda a liberação do seguro para quitar as parcelas.',
              'Prometeu pagar até o dia 10 do próximo mês.'])[demo.pick(A.idOS, 410 + N.call, 5)],
       N.moment, C.idPessoa
from (select I.idOS, I.idFilial, min(I.dtVencimento) as since
      from demo.invoice I
      where I.idOS is not null and I.channel = 'slip' and I.dtPago is null
        and I.dtVencimento < getdate() - interval '20 days'
      group by I.idOS, I.idFilial) A
join demo.cashier C on C.idFilial = A.idFilial
cross join lateral (values (1, A.since + interval '7 days 14 hours'),
                           (2, getdate() - make_interval(days => A.idOS % demo.scaled(4, 365)))) N(call, moment)
where N.moment > A.since
order by N.moment, A.idOS;
