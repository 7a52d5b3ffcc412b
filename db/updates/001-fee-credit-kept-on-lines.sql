-- tables: 0e3e0c3a588994d66ce78d587a0b9e11 -> 2998d366731704c0248a503ee3ed2c26
-- A line of an order or a budget keeps what its adding raised the fee credit by, so that removing it gives back
-- just that. Older lines never kept it: each older order's stored fee credit is shared among its lines by the rule
-- by which each kind of line raised it (fee-credit-rules.sql), at the moment at which the order's history says that
-- the line came in (the order's date where it says nothing), in the order in which the lines came in, up to what is
-- stored. Whatever that rule no longer accounts for (a fee's credit that has changed or been withdrawn since) stays
-- with the line that a fee of the contract covers, where a fee covers that line alone; else with the order, held by
-- none of its lines, so that none gives back more than it raised. The update names each such order.
-- An order that is no member's under a contract by now, as one made private after its fee line, keeps what it was
-- billed by: its credit stays, held by its last line that a fee service covers, or else by its last line, and the
-- update names it. A budget's fee credit also holds the contract's own part, which no line raised: its lines share
-- only what is stored beyond the most that that part can have been from the budget's date to now (its deceased may
-- have been picked again; its fees withdrawn from sale or left by the contract since count too), and the rest stays
-- with the budget.

alter table funComponenteOs
    add column vlCreditoTaxaConcedido numeric(14,2) not null default 0;
alter table funComponenteOrcamento
    add column vlCreditoTaxaConcedido numeric(14,2) not null default 0;

\ir fee-credit-rules.sql

-- What each line raised as it came in, by the rules of fee-credit-rules.sql.
create temp table order_line_grant on commit drop as select * from pg_temp.order_line_grants();
create temp table budget_line_grant on commit drop as select * from pg_temp.budget_line_grants();

-- Each line's share: what the rule grants it, while the lines before it have not taken all that is stored. With
-- keep_rest, what is left goes to the line that a fee covers where it is the one such line, and so raised all that
-- the fees paid; an order that is no member's now, whose lines the rule pays for none of, keeps it all on its last
-- covered line, or else on its last line. Where fees cover several lines of a member's order, or none, which of them
-- raised what is left the records cannot tell (a fee's grant lowered or withdrawn since, an adhesion excluded since),
-- and giving it to any one would make that line give back more than it raised: it stays with the owner, held by no
-- line.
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
                   bool_or(G.member) over (partition by G.owner) as member,
                   count(*) filter (where G.covered) over (partition by G.owner) as covered,
                   coalesce(max(G.line) filter (where G.granted is not null) over (partition by G.owner),
                            max(G.line) filter (where G.covered) over (partition by G.owner),
                            max(G.line) over (partition by G.owner)) as keeper
            from %s G),
        placed as (
            select S.*, sum(S.share) over (partition by S.owner) as held
            from shared S)
        select P.line, P.share + case when $1 and P.line = P.keeper and (not P.member or P.covered = 1)
                                      then P.stored - P.held else 0 end
        from placed P$q$, grants)
    using keep_rest;
end $$;

update funComponenteOs L set vlCreditoTaxaConcedido = S.share
from pg_temp.shares('order_line_grant', true) S
where L.idComponenteOS = S.line and S.share <> 0;

update funComponenteOrcamento L set vlCreditoTaxaConcedido = S.share
from pg_temp.shares('budget_line_grant', false) S
where L.idComponenteOrcamento = S.line and S.share <> 0;

-- The members' orders, of which what none of the lines holds stays with the order.
select string_agg(format('Of the fee credit of %s of order %s, %s stays with the order, held by none of its lines, '
                         'since more than one of them may have raised what their fees grant now does not account for.',
                         O.vlCreditoTaxaDoExequor, O.cdOS, O.vlCreditoTaxaDoExequor - H.held), e'\n' order by O.cdOS)
           as unheld_fee_credits
from funOS O
cross join lateral (select sum(L.vlCreditoTaxaConcedido) as held from funComponenteOs L where L.idOS = O.idOS) H
where O.vlCreditoTaxaDoExequor > H.held
  and exists (select from order_line_grant G where G.owner = O.idOS and G.member)
\gset
\if :{?unheld_fee_credits}
\echo :unheld_fee_credits
\endif

-- The orders that are no member's now, whose credit no line of which a fee pays for holds, and those with no line at
-- all, whose credit nothing can hold and so goes: their total was below nothing, and nothing of it was billed.
select string_agg(format('The fee credit of %s of order %s %s.', O.vlCreditoTaxaDoExequor, O.cdOS,
                         case when K.idComponenteOS is null
                              then 'is 0.00 now, since the order has no line to hold it'
                              else format('stays with the order as it was billed, held by its line %s (component %s), since %s',
                                          K.idComponenteOS, K.idComponente,
                                          case when O.idContrato is null then 'the order is under no contract now'
                                               else 'the order is no member''s now' end)
                         end), e'\n' order by O.cdOS) as kept_fee_credits
from funOS O
left join lateral (
    select L.idComponenteOS, L.idComponente
    from funComponenteOs L
    where L.idOS = O.idOS and L.vlCreditoTaxaConcedido <> 0
    limit 1) K on true
where O.vlCreditoTaxaDoExequor > 0
  and not exists (select from order_line_grant G where G.owner = O.idOS and G.member)
\gset
update funOS O set vlCreditoTaxaDoExequor = 0
where O.vlCreditoTaxaDoExequor > 0 and not exists (select from funComponenteOs L where L.idOS = O.idOS);
\if :{?kept_fee_credits}
\echo :kept_fee_credits
\endif
