-- Every routine refers only to tables, columns and routines that exist.
create extension plpgsql_check;

do $$
declare
    faults text;
begin
    select string_agg(format('%s, line %s: %s', p.proname, fault.lineno, fault.message), E'\n') into faults
    from pg_proc p
    left join pg_trigger t on t.tgfoid = p.oid
    cross join lateral plpgsql_check_function_tb(p.oid, coalesce(t.tgrelid, 0), fatal_errors => false,
                                                 other_warnings => false, extra_warnings => false,
                                                 newtable => t.tgnewtable, oldtable => t.tgoldtable) fault
    where p.prolang = (select oid from pg_language where lanname = 'plpgsql')
      and p.pronamespace::regnamespace::text not in ('pg_catalog', 'information_schema')
      and p.proname not like 'plpgsql\_%'
      and (p.prorettype <> 'trigger'::regtype or t.oid is not null)
      and fault.level = 'error';
    assert faults is null, faults;
end $$;

-- No routine swallows the server's refusal to write outside a transaction, which makes the program run a lone call
-- again in a transaction of its own.
do $$
declare
    faults text;
begin
    select string_agg(p.oid::regprocedure::text, E'\n') into faults
    from pg_proc p
    where p.pronamespace = 'public'::regnamespace
      and p.prosrc ~* '\mwhen\s+(others|invalid_transaction_state|read_only_sql_transaction|sqlstate\s+''25)';
    assert faults is null, 'these catch the refusal to write: ' || faults;
end $$;
