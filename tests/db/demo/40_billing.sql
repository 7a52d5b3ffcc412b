-- Every source of the invoice history has something to show on the demo.
do $$
begin
    assert exists (select from vwBoleto where flBoletoPago);
    assert exists (select from vwDebito where flDebitoPago);
    assert exists (select from vwRecorrencia where flRecorrenciaPago and nmLogin is not null);
    assert exists (select from vwVendaDireta where flVendaDiretaPago and nmLogin is not null);
    assert exists (select from cntBoletosRecebidos);
    assert exists (select from vwFaturaAdesao);
end $$;
