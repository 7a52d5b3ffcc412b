-- The demo's first branch has an agreement that nothing of was paid and an order in default, which the tests of
-- agreements start from.
do $$
begin
    assert exists (select from vwFaturaComAcordoOS where idFilialDestino = 1 and idAcordo is not null
                   group by idAcordo having count(dtPago) = 0), 'an agreement to delete';
    assert exists (select from vwFaturaComAcordoOS
                   where idFilialDestino = 1 and idAcordo is null and dtPago is null and not flExcluida
                     and days_between(dtVencimento, getdate())
                         > (select vlInteger from cntParametro where idParametro = 741)), 'an order in default';
end $$;
