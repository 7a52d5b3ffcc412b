-- tables: 0e3e0c3a588994d66ce78d587a0b9e11 -> 2998d366731704c0248a503ee3ed2c26
-- A line of an order or a budget keeps what its adding raised the fee credit by, so that removing it gives back
-- just that. Older lines never kept it: each older order's stored fee credit is shared among its lines by the rule
-- that raised it, in the order in which the lines came in, up to what is stored. Whatever that rule no longer
-- accounts for (a fee's credit that has changed since) stays with the last line that a fee of the contract pays
-- for, so that an order's lines add up to its fee credit. A budget's fee credit also holds the contract's own fee
-- credit, which no line raised, so what the lines do not account for stays with the budget.

alter table funComponenteOs
    add column vlCreditoTaxaConcedido numeric(14,2) not null default 0;
alter table funComponenteOrcamento
    add column vlCreditoTaxaConcedido numeric(14,2) not null default 0;

-- What a fee of the contract grants for a service on a day: after a natural death, the credit of the order type that
-- the fee's age gives, counted from three months before the end of its waiting period (the deceased's own adhesion
-- to it, where there is one); after any other, the full one (order type 6). Null when no fee of the contract pays
-- for the service, 0 when one pays but grants nothing by then.
create function pg_temp.fee_grant(contract integer, deceased integer, natural_death boolean, service integer,
                                  day timestamp)
returns numeric language sql stable
return (select coalesce(round(max(G.vlCredito), 2), 0)
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flTaxaDoExequor
        join cntServicoTaxaDoExequor ST on ST.idServicoTaxa = S.idServico and ST.idServico = service
        left join cntAdesoesServicoCliente A on A.idServicoContrato = SC.idServicoContrato
                                             and A.idPessoa = deceased and not A.flExcluido
        left join lateral (
            select STO.vlCredito
            from funServicoTipoOS STO
            join funTipoOS T on T.idTipoOS = STO.idTipoOS and not T.flDesativado
            where STO.idServico = S.idServico
              and case when natural_death
                       then day::date - (coalesce(A.dtCarencia, SC.dtCarencia) - interval '3 months')::date
                                between T.qtDiasCarenciaDe and T.qtDiasCarenciaAte
                       else T.idTipoOS = 6 end
            order by STO.idServicoTipoOS
            limit 1) G on true
        where SC.idContrato = contract
        having count(*) > 0);

-- The lines of the orders of members, each with what the rule grants it.
create temp table order_line_grant on commit drop as
select L.idComponenteOS as line, L.idOS as owner, O.vlCreditoTaxaDoExequor as stored,
       pg_temp.fee_grant(O.idContrato, O.idPessoaFalecida, coalesce(CM.flNatural, false), C.idServico, O.dtOS) as granted
from funComponenteOs L
join funOS O on O.idOS = L.idOS
join funTipoOS T on T.idTipoOS = O.idTipoOS and T.flAssociado
join funComponente C on C.idComponente = L.idComponente
left join funCausaMorte CM on CM.idCausaMorte = O.idCausaMorte
where O.vlCreditoTaxaDoExequor > 0 and O.idContrato is not null;

create temp table budget_line_grant on commit drop as
select L.idComponenteOrcamento as line, L.idOrcamento as owner, B.vlCreditoTaxaDoExequor as stored,
       pg_temp.fee_grant(B.idContrato, B.idFalecido, true, C.idServico, B.dtOrcamento) as granted
from funComponenteOrcamento L
join funOrcamento B on B.idOrcamento = L.idOrcamento
join funComponente C on C.idComponente = L.idComponente
where B.vlCreditoTaxaDoExequor > 0 and B.idContrato is not null;

-- Each line's share: what the rule grants it, while the lines before it have not taken all that is stored.
create function pg_temp.shares(grants regclass, keep_rest boolean)
returns table (line integer, share numeric) language plpgsql as $$
begin
    return query execute format($q$
        with shared as (
            select G.line, G.owner, G.stored, G.granted is not null as paid,
                   greatest(0, least(coalesce(G.granted, 0),
                                     G.stored - coalesce(sum(coalesce(G.granted, 0))
                                                         over (partition by G.owner order by G.line
                                                               rows between unbounded preceding and 1 preceding), 0)))
                       as share
            from %s G)
        select S.line, S.share + case when $1 and S.paid
                                           and S.line = max(S.line) filter (where S.paid) over (partition by S.owner)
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
