-- Every stored check runs and gives a "resultado".
do $$
declare
    variable audVariavel;
    found_value text;
begin
    for variable in select * from audVariavel loop
        execute format('select resultado from (%s) command', regexp_replace(variable.dsComando, '(?<!:):\w+', '1', 'g'))
        into found_value;
        assert found_value is not null, variable.nmVariavel;
    end loop;
end $$;

-- The demo has requests and claims in every status, and only the executed exemptions have waived invoices.
do $$
begin
    assert (select count(distinct idStatusDispensa) from audDispensa) = 3, 'exemptions';
    assert (select count(distinct idStatus) from funAnaliseOS) = 7, 'analysis requests';
    assert (select count(distinct idStatus) from funAnaliseSinistro) = 8, 'claims';
    assert (select bool_and((F.vlPago is not distinct from 0) = (D.idStatusDispensa = 2))
            from audDispensa D join audFaturaDispensa using (idDispensa) join cntFatura F using (idFatura)), 'waivers';
end $$;
