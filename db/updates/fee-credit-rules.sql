-- The rules by which the order editor and the budget raised a fee credit when a line came in, as functions of plain
-- values for the updates that fill what older lines raised. The program works them out in
-- service_orders/rules/taxas.cpp (CreditoDaTaxa) and service_orders/budget/orcamento.cpp (CalculaCreditoTaxa), on the
-- moment of the adding; here the moment is given. The installation test holds both to the same answers, and holds
-- what the update reckons for each line (its moment, the line that it came in after, and its grant then) to what
-- this release's editor records as it adds lines over several days.

-- What a fee of the contract grants for a service on a day, as CreditoDaTaxa works it out: the first fee service of
-- the contract that covers the service, and of its credits the first whose order type's window holds the days from
-- three months before the end of the waiting period to that day (after a natural death), or the full one (type 6).
-- The waiting period is the deceased's own adhesion to the fee, which must be there, when the line is an order's
-- first line; the contract's, for a joined second line and for a budget's line. Null when no fee pays for it.
create function pg_temp.fee_grant(contract integer, deceased integer, from_adhesion boolean, natural_death boolean,
                                  service integer, day timestamp)
returns numeric language sql stable
return (select round(coalesce(STO.vlCredito, 0), 2)
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flTaxaDoExequor
        join cntServicoTaxaDoExequor ST on ST.idServicoTaxa = S.idServico
        join funServicoTipoOS STO on STO.idServico = S.idServico
        join funTipoOS T on T.idTipoOS = STO.idTipoOS and not T.flDesativado
        left join cntAdesoesServicoCliente A on from_adhesion and A.idServicoContrato = SC.idServicoContrato
                                             and A.idPessoa = deceased and not A.flExcluido
        where SC.idContrato = contract and ST.idServico = service
          and (A.idRegistro is not null or not from_adhesion)
          and case when natural_death
                   then day::date - (case when from_adhesion then A.dtCarencia else SC.dtCarencia end
                                     - interval '3 months')::date between T.qtDiasCarenciaDe and T.qtDiasCarenciaAte
                   else T.idTipoOS = 6 end
        order by SC.idServicoContrato, STO.idServicoTipoOS
        limit 1);

-- The contract's own fee credit that a budget takes when its deceased is picked, as CalculaCreditoTaxa works it out:
-- what its fee services on sale give, of those joined more than 30 days before the day.
create function pg_temp.contract_fee_credit(contract integer, day timestamp)
returns numeric language sql stable
return (select coalesce(sum(S.vlCreditoTaxaDoExequor), 0)
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flAtivo and S.flTaxaDoExequor
        where SC.idContrato = contract and day::date - SC.dtAdesao::date > 30);

-- The most that that part can have been in a budget made on a day: its deceased may have been picked again on any day
-- since, which nothing records, and whether a fee was on sale then is not kept either. So every fee service of the
-- contract counts that had been joined for more than 30 days by now, those withdrawn from sale since too, and those
-- that the contract held for more than 30 days and left on the budget's day or after.
create function pg_temp.most_contract_fee_credit(contract integer, day timestamp)
returns numeric language sql stable
return (select coalesce(sum(S.vlCreditoTaxaDoExequor), 0)
        from (select SC.idServico
              from cntServicoContrato SC
              where SC.idContrato = contract and getdate()::date - SC.dtAdesao::date > 30
              union all
              select H.idServico
              from cntHistoricoServicoContrato H
              where H.idContrato = contract
                and not exists (select from cntServicoContrato SC where SC.idServicoContrato = H.idServicoContrato)
                and (H.dtRemocao is null or H.dtRemocao::date >= day::date)
                and (H.dtInclusao is null or coalesce(H.dtRemocao, getdate())::date - H.dtInclusao::date > 30)) C
        join cntServico S on S.idServico = C.idServico and S.flTaxaDoExequor);

-- A component's name as the editor wrote it into the order's history: its stock item's or its service's, trimmed.
create function pg_temp.component_name(item text, service text)
returns text language sql immutable
return btrim(coalesce(item, service), e' \t\n\r\f' || chr(11));

-- How each line of an order came in, as the order's history tells it: each adding left "INCLUSÃO DE COMPONENTE: "
-- and the component's name, at its moment, and each removal "EXCLUSÃO DE COMPONENTE: " and the name. A removal took
-- a line of that name that was there; which one the history does not say, so it is taken to be the last that came
-- in, which leaves each line that stays the earliest inclusion that it can be, when the fee's band was the lowest. The
-- lines of a name that stay, in the order of their keys, are then the inclusions that stay, in the order in which
-- they were written. Where a name has more lines than inclusions that stay, its first lines came in under another
-- name (the component renamed since) or before the history was kept, and so before those inclusions: the inclusions
-- are its last lines'. A line came in as a joined second line when it is joined and the inclusion right before its own
-- is of a component that takes a second one, as the line of it, where that is still there, was joined. Where the
-- history names no inclusion for a line, it came in at the order's date, after the line before it.
create function pg_temp.order_lines_as_they_came()
returns table (line integer, owner integer, moment timestamp, second boolean)
language sql stable
as $$
    with named as (
        select L.idComponenteOS, L.idOS, L.idComponente, L.flUnirComponente,
               pg_temp.component_name(I.nmItem, S.dsServico) as name
        from funComponenteOs L
        join funComponente C on C.idComponente = L.idComponente
        left join estItem I on I.idItem = C.idItem
        left join cntServico S on S.idServico = C.idServico),
    lines as (
        select N.*, row_number() over (partition by N.idOS, N.name order by N.idComponenteOS) as rank,
               count(*) over (partition by N.idOS, N.name) as lines_of_name
        from named N),
    events as (
        select H.idOS, H.idHistoricoOs as event, H.dtHistorico as moment,
               starts_with(H.dsHistorico, 'INCLUSÃO') as added, pg_temp.component_name(null, H.name) as name
        from (select *, regexp_replace(dsHistorico, '^(INCLUSÃO|EXCLUSÃO) DE COMPONENTE: ', '') as name
              from funHistoricoOS
              where dsHistorico ~ '^(INCLUSÃO|EXCLUSÃO) DE COMPONENTE: ') H),
    balances as (
        select E.*, sum(case when E.added then 1 else -1 end)
                        over (partition by E.idOS, E.name order by E.event) as balance
        from events E),
    lasting as (
        select B.*, B.balance <= min(B.balance) over (partition by B.idOS, B.name order by B.event
                                                       rows between current row and unbounded following) as kept
        from balances B),
    inclusions as (
        select K.idOS, K.event, K.moment, K.name,
               lag(K.event) over (partition by K.idOS order by K.event) as event_before,
               case when K.kept
                    then count(*) filter (where K.kept) over (partition by K.idOS, K.name order by K.event) end as rank,
               count(*) filter (where K.kept) over (partition by K.idOS, K.name) as kept_of_name
        from lasting K
        where K.added),
    matched as (
        select E.*, L.idComponenteOS, L.idComponente, L.flUnirComponente
        from inclusions E
        left join lines L on L.idOS = E.idOS and L.name = E.name
                         and L.rank - greatest(L.lines_of_name - E.kept_of_name, 0) = E.rank)
    select L.idComponenteOS, L.idOS, coalesce(E.moment, O.dtOS),
           L.flUnirComponente
           and case when E.event is null
                    then coalesce(P.flUnirComponente and P.flPossuiSegundoComponente, false)
                    when B.idComponenteOS is not null
                    then B.flUnirComponente and coalesce(BC.flPossuiSegundoComponente, false)
                    else exists (select from funComponente FC
                                 left join estItem I on I.idItem = FC.idItem
                                 left join cntServico S on S.idServico = FC.idServico
                                 where FC.flPossuiSegundoComponente
                                   and pg_temp.component_name(I.nmItem, S.dsServico) = B.name)
               end
    from lines L
    join funOS O on O.idOS = L.idOS
    left join matched E on E.idComponenteOS = L.idComponenteOS
    left join matched B on B.event = E.event_before
    left join funComponente BC on BC.idComponente = B.idComponente
    left join lateral (
        select PL.flUnirComponente, PC.flPossuiSegundoComponente
        from funComponenteOs PL
        join funComponente PC on PC.idComponente = PL.idComponente
        where PL.idOS = L.idOS and PL.idComponenteOS < L.idComponenteOS
        order by PL.idComponenteOS desc
        limit 1) P on true
$$;

-- What each line of an order that holds a fee credit raised as it came in. Only a member's order under a contract
-- raised it. A joined second line was paid from the contract's waiting period; any other line from the deceased's own
-- adhesion to the fee. Null where no fee paid for it; covered where a fee service covers its service now; member where
-- the order is a member's under a contract now, and so its lines may have raised it whatever its fees grant by now.
create function pg_temp.order_line_grants()
returns table (line integer, owner integer, stored numeric, granted numeric, covered boolean, member boolean)
language sql stable
as $$
    select L.idComponenteOS, L.idOS, O.vlCreditoTaxaDoExequor,
           case when T.flAssociado and O.idContrato is not null
                then pg_temp.fee_grant(O.idContrato, O.idPessoaFalecida, not W.second, coalesce(CM.flNatural, false),
                                       C.idServico, W.moment) end,
           exists (select from cntServicoTaxaDoExequor ST where ST.idServico = C.idServico),
           coalesce(T.flAssociado, false) and O.idContrato is not null
    from funComponenteOs L
    join pg_temp.order_lines_as_they_came() W on W.line = L.idComponenteOS
    join funOS O on O.idOS = L.idOS
    left join funTipoOS T on T.idTipoOS = O.idTipoOS
    join funComponente C on C.idComponente = L.idComponente
    left join funCausaMorte CM on CM.idCausaMorte = O.idCausaMorte
    where O.vlCreditoTaxaDoExequor > 0
$$;

-- A budget raised it only for the deceased picked in the window, and from the contract's waiting period, on the
-- budget's day; what is stored beyond the most that the contract's own part can have been since is all that its
-- lines can hold, so that none of them gives back more than it raised.
create function pg_temp.budget_line_grants()
returns table (line integer, owner integer, stored numeric, granted numeric, covered boolean, member boolean)
language sql stable
as $$
    select L.idComponenteOrcamento, L.idOrcamento,
           greatest(0, B.vlCreditoTaxaDoExequor - pg_temp.most_contract_fee_credit(B.idContrato, B.dtOrcamento)),
           pg_temp.fee_grant(B.idContrato, null, false, true, C.idServico, B.dtOrcamento), false, true
    from funComponenteOrcamento L
    join funOrcamento B on B.idOrcamento = L.idOrcamento
    join funComponente C on C.idComponente = L.idComponente
    where B.vlCreditoTaxaDoExequor > 0 and B.idContrato is not null
$$;
