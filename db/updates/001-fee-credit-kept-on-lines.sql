-- tables: 0e3e0c3a588994d66ce78d587a0b9e11 -> 2998d366731704c0248a503ee3ed2c26
-- A line of an order or a budget keeps what its adding raised the fee credit by, so that removing it gives back
-- just that. Older lines never kept it: each older order's stored fee credit is shared among its lines by the rule
-- by which each kind of line raised it (fee-credit-rules.sql), at the moment at which the order's history says that
-- the line came in (the order's date where it says nothing), in the order in which the lines came in, up to what is
-- stored. Whatever that rule no longer accounts for (a fee's credit that has changed since) stays with the last line
-- that a fee of the contract pays for, so that an order's lines add up to its fee credit.
-- An order that no line of which a fee pays for by now, as one made private after its fee line, keeps what it was
-- billed by: its credit stays, held by its last line that a fee service covers, or else by its last line, and the
-- update names it. A budget's fee credit also holds the contract's own part, which no line raised: its lines share
-- only what is stored beyond the most that that part can have been on the budget's date (its fees withdrawn from
-- sale since count too), and the rest stays with the budget.

alter table funComponenteOs
    add column vlCreditoTaxaConcedido numeric(14,2) not null default 0;
alter table funComponenteOrcamento
    add column vlCreditoTaxaConcedido numeric(14,2) not null default 0;

\ir fee-credit-rules.sql

-- What each line raised as it came in, by the rules of fee-credit-rules.sql.
create temp table order_line_grant on commit drop as select * from pg_temp.order_line_grants();
create temp table budget_line_grant on commit drop as select * from pg_temp.budget_line_grants();

-- Each line's share: what the rule grants it, while the lines before it have not taken all that is stored. With
-- keep_rest, what is left goes to the last line that the rule pays for; an owner with none keeps it all on its last
-- covered line, or else on its last line.
create function pg_temp.shares(grants regclass, keep_rest boolean)
returns table (line integer, share numeric) language plpgsql as $$
begin
    return query execute format($q$
        with shared as (
            select G.line, G.owner, G.stored,
                   greatest(0, least(coalesce(G.granted, 0),
                                     G.stored - coalesce(sum(coalesce(G.granted, 0))
                                                         over (partition by G.owner order by G.line
                                                               rows between unbounded preceding and 1 preceding), 0)))
                       as share,
                   coalesce(max(G.line) filter (where G.granted is not null) over (partition by G.owner),
                            max(G.line) filter (where G.covered) over (partition by G.owner),
                            max(G.line) over (partition by G.owner)) as keeper
            from %s G)
        select S.line, S.share + case when $1 and S.line = S.keeper
                                      then S.stored - sum(S.share) over (partition by S.owner) else 0 end
        from shared S$q$, grants)
    using keep_rest;
end $$;

update funComponenteOs L set vlCreditoTaxaConcedido = S.share
from pg_temp.shares('order_line_grant', true) S
where L.idComponenteOS = S.line and S.share <> 0;

update funComponenteOrcamento L set vlCreditoTaxaConcedido = S.share
from pg_temp.shares('budget_line_grant', false) S
where L.idComponenteOrcamento = S.line and S.share <> 0;

-- The orders whose credit no line of which a fee pays for holds now, and those with no line at all, whose credit
-- nothing can hold and so goes: their total was below nothing, and nothing of it was billed.
select string_agg(format('The fee credit of %s of order %s %s.', O.vlCreditoTaxaDoExequor, O.cdOS,
                         case when K.idComponenteOS is null
                              then 'is 0.00 now, since the order has no line to hold it'
                              else format('stays with the order as it was billed, held by its line %s (component %s), since %s',
                                          K.idComponenteOS, K.idComponente,
                                          case when O.idContrato is null then 'the order is under no contract now'
                                               else 'no fee of its contract pays for any of its lines by now' end)
                         end), e'\n' order by O.cdOS) as kept_fee_credits
from funOS O
left join lateral (
    select L.idComponenteOS, L.idComponente
    from funComponenteOs L
    where L.idOS = O.idOS and L.vlCreditoTaxaConcedido <> 0
    limit 1) K on true
where O.vlCreditoTaxaDoExequor > 0
  and not exists (select from order_line_grant G where G.owner = O.idOS and G.granted is not null)
\gset
update funOS O set vlCreditoTaxaDoExequor = 0
where O.vlCreditoTaxaDoExequor > 0 and not exists (select from funComponenteOs L where L.idOS = O.idOS);
\if :{?kept_fee_credits}
\echo :kept_fee_credits
\endif
