-- The demo's embalming, with its old price and the fee that pays for it.
do $$
begin
    assert (select (nmComponente, vlComponente, vlAntigo, idGrupo, qtTaxasDoExequor)::text
            from vwComponente where idComponente = 41) = '(Tanatopraxia,850.00,799.00,1,1)';
end $$;
