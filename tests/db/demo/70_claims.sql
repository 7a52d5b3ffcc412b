-- Every stored check gives a "resultado" on the demo's first contract, order and user.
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
