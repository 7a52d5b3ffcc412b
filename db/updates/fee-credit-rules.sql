-- The rules by which the order editor and the budget raised a fee credit when a line came in, as functions of plain
-- values for the updates that fill what older lines raised. The program works them out in
-- service_orders/rules/taxas.cpp (CreditoDaTaxa) and service_orders/budget/orcamento.cpp (CalculaCreditoTaxa), on the
-- moment of the adding; here the moment is given. The installation test holds both to the same answers.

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
-- what its active fee services give, of those joined more than 30 days before the day.
create function pg_temp.contract_fee_credit(contract integer, day timestamp)
returns numeric language sql stable
return (select coalesce(sum(S.vlCreditoTaxaDoExequor), 0)
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flAtivo and S.flTaxaDoExequor
        where SC.idContrato = contract and day::date - SC.dtAdesao::date > 30);
